#pragma once
// A new game: the New command, and the starting position.
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Opstelling {
 public:
  Opstelling(Spel& spel, Scherm& scherm) : s(spel), scherm_(scherm) {}

  // The New command ("new" is a C++ keyword, hence the underscore): blanks
  // the board, then sets up the starting position.
  void new_();
  // The 32 pieces, White to move, empty move lists, counters at 0 and both
  // sides free to castle.
  void opstelling();

 private:
  Spel& s;
  Scherm& scherm_;
};

}  // namespace ruitbord
