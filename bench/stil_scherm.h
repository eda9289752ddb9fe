#pragma once
// The benchmarks and the match program run the game without windows, on
// the game's screen that shows nothing.
#include "game/partij.h"
#include "game/stil_scherm.h"

namespace ruitbord {

// The board as a new game sets it up.
inline Bord beginstelling() {
  StilScherm scherm;
  Partij p(scherm, "");
  p.opstelling.opstelling();
  return p.spel.bord();
}

}  // namespace ruitbord
