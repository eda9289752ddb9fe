#pragma once
// A new game: the New command, and the starting position.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Spelregels;

class Opstelling {
 public:
  Opstelling(Spel& spel, Scherm& scherm, const Spelregels& regels, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), regels_(regels), wacht_(wacht) {}

  // The New command: asks the other side first (linked, an offer to the
  // other computer; the new game follows when it accepts).
  void nieuw_spel();
  // The new game itself: blanks the board, then sets up the starting
  // position. A game-ending capture, the demo and Open start one this way.
  void nieuw();
  // The rules' starting position (Ruitbord's: the 32 pieces, White to
  // move, counters at 0 and both sides free to castle) and empty move lists.
  void opstelling();

 private:
  Spel& s;
  Scherm& scherm_;
  const Spelregels& regels_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
