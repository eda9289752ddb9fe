#pragma once
// Whether a piece could go to a square if its own king's safety did not
// count: the difference between a move the rules of movement forbid and one
// that is illegal only because it leaves the king in check.
#include "chess/position.h"

namespace ruitbord::chess {

// The piece of the side to move on `from` reaches `to` by its own way of
// moving (castling not included), onto an empty square or a piece of the
// other side.
bool reaches(const Position& pos, Square from, Square to);

}  // namespace ruitbord::chess
