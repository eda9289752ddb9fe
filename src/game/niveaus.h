#pragma once
// The opponent's levels of play. Ruitbord's rules call opponent() here for
// the computer's reply: Medium is the fixed sequence of board scans, Easy
// and Hard choose one Black move their own way. Every level's move is
// placed by the rules (plaatsstuk).
#include "game/scherm.h"
#include "game/spel.h"
#include "opponent/makkelijk.h"
#include "opponent/moeilijk.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

// Easy plays a random allowed move; Medium is the fixed sequence of board
// scans; Hard searches.
enum class Niveau { Easy, Medium, Hard };

class Spelregels;

class Niveaus : private Zethand {
 public:
  Niveaus(Spel& spel, Scherm& scherm, Spelregels& regels)
      : s(spel), scherm_(scherm), regels_(regels), tegenstander_(spel.bord(), *this) {}

  // Black's move at the chosen level. On return fout is 0.
  void opponent();

  Niveau niveau() const { return niveau_; }
  void zet_niveau(Niveau niveau) { niveau_ = niveau; }

  Tegenstander& tegenstander() { return tegenstander_; }
  Makkelijk& makkelijk() { return makkelijk_; }
  Moeilijk& moeilijk() { return moeilijk_; }

 private:
  // The opponent's hand on the game: van and naar, then the rules place
  // the move.
  Zetuitslag speel(int van, int naar) override;
  void piep() override { scherm_.piep(); }
  void spoor(const std::string& tekst) override { scherm_.spoor(tekst); }

  Spel& s;
  Scherm& scherm_;
  Spelregels& regels_;
  Tegenstander tegenstander_;
  Makkelijk makkelijk_;
  Moeilijk moeilijk_;
  Niveau niveau_ = Niveau::Medium;  // at every start of the program
};

}  // namespace ruitbord
