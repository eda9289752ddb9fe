#pragma once
// The captured-piece counters: kept in the game state within their range
// 0..maximum, and shown in the captured pieces window.
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

void zet_teller(Spel& s, Scherm& scherm, int index, int waarde);
inline void teller_op(Spel& s, Scherm& scherm, int index) {
  zet_teller(s, scherm, index, s.tellers()[static_cast<unsigned>(index)] + 1);
}
inline void teller_af(Spel& s, Scherm& scherm, int index) {
  zet_teller(s, scherm, index, s.tellers()[static_cast<unsigned>(index)] - 1);
}

}  // namespace ruitbord
