#pragma once
// Whether a position can arise in a game of chess, as far as can be told for
// certain from the position alone.
#include <string>

#include "chess/position.h"

namespace ruitbord::chess {

// The reason a position with one king a side cannot arise, or empty when it
// may. `passed` is the square a pawn of the side not to move has just
// passed over in a double step, or no_square.
//
// Refused: more than 16 pieces or 8 pawns a side; more pieces beyond the
// first set (bishops counted by the colour of their squares) than pawns gone
// to promote; the side not to move in check; more than two checkers; two
// checkers of which neither can have been uncovered, or on one line through
// the king; a check that a pawn's double step cannot have given.
std::string why_it_cannot_arise(const Position& pos, Square passed);

}  // namespace ruitbord::chess
