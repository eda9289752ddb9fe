/*
 * Sets one captured-piece counter in the game and shows its stored value on screen.
 */
#include "game/tellers.h"

namespace ruitbord {

void zet_teller(Spel& s, Scherm& scherm, int index, int waarde) {
  // An index outside the counters is ignored: nothing changes and nothing is shown.
  if (index < 0 || index >= kAantalTellers) return;
  s.zet_teller(index, waarde);
  scherm.teller(index, s.tellers()[static_cast<unsigned>(index)]);
}

}  // namespace ruitbord
