#pragma once
// Whether one position follows from another by a single move of one side,
// as this program would have made it: a move that the click handler's rule
// and placing's second check both allow, onto an empty square or a piece of
// the other colour; or a castle of that side. A move that takes the other
// side's king is followed by a new game, so the starting position follows
// from any position in which that side could take the king.
#include "board/board.h"
#include "board/stukken.h"

namespace ruitbord {

bool volgt_op(const Bord& voor, const Bord& na, Kleur kant);

}  // namespace ruitbord
