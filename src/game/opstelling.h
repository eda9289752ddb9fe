#pragma once
// A new game: the New command, and the starting position.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Opstelling {
 public:
  Opstelling(Spel& spel, Scherm& scherm, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), wacht_(wacht) {}

  // The New command ("new" is a C++ keyword, hence the underscore). Linked,
  // an offer to the other computer; the new game follows when it accepts.
  void new_();
  // The new game itself: blanks the board, then sets up the starting
  // position. A game-ending capture, the demo and Open start one this way.
  void nieuw();
  // The 32 pieces, White to move, empty move lists, counters at 0 and both
  // sides free to castle.
  void opstelling();

 private:
  Spel& s;
  Scherm& scherm_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
