#pragma once
// The game core: new game and starting position, placing a piece with
// capture and game end, the move list, and the square information panel
// with its banner.
#include <string>

#include "core/spel.h"
#include "rules/regels.h"

namespace ruitbord {

class Kern {
 public:
  Kern(Spel& spel, Regels& regels) : s(spel), r(regels) {}

  // The New command ("new" is a C++ keyword, hence the underscore).
  void new_();
  void opstelling();

  // Carries out van -> naar. On return fout is 1 when the move was refused;
  // s.partij_uit tells that the move took a king and a new game started.
  void plaatsstuk();
  void sla();
  void movelist(int vanzet, int nr, const std::string& moetzet);

  // Square panel for naar, and the banner timer tick.
  void status();
  void Timer2_Timer();

 private:
  Spel& s;
  Regels& r;
};

}  // namespace ruitbord
