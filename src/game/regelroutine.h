#pragma once
// The rule routines as the game calls them: on van, naar and bord, setting
// fout to 1 when the move is not allowed and never clearing it.
#include "game/spel.h"
#include "rules/regels.h"

namespace ruitbord {

inline void regelroutine(Spel& s, Regel regel) {
  if (!regels::mag(regel, s.bord(), s.van(), s.naar())) s.weiger();
}

}  // namespace ruitbord
