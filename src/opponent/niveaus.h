#pragma once
// The opponent's levels of play. The click handler calls opponent() here:
// Medium is the fixed sequence of board scans, Easy and Hard choose one
// Black move their own way and play it through plaatsstuk.
#include <cstdint>

#include "core/kern.h"
#include "opponent/makkelijk.h"
#include "opponent/moeilijk.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

class Niveaus {
 public:
  Niveaus(Spel& spel, Regels& regels, Kern& kern, Tegenstander& tegenstander)
      : s(spel), k(kern), t(tegenstander), easy(spel, regels) {}

  // Black's move at the level s.niveau. On return fout is 0.
  void opponent();

  Makkelijk& makkelijk() { return easy; }
  Moeilijk& moeilijk() { return hard; }

 private:
  // Plays one move like the scans do: van and naar, then plaatsstuk.
  void speel(const Zetkeuze& zet);

  Spel& s;
  Kern& k;
  Tegenstander& t;
  Makkelijk easy;
  Moeilijk hard;
};

}  // namespace ruitbord
