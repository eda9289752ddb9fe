#pragma once
// Ruitbord's squares and those of standard chess. Ruitbord's starting
// position is the standard one with the files named from the other side:
// its column A is file h, its D1 is e1, its E8 is d8. So one board and one
// set of pictures serve both rule sets; only the names differ.
#include "board/board.h"
#include "chess/types.h"

namespace ruitbord {

// The square of standard chess that board square veld (11..88) is.
constexpr chess::Square schaakveld(int veld) { return chess::make_square(8 - kolom(veld), rij(veld) - 1); }
// The board square of a square of standard chess.
constexpr int bordveld(chess::Square sq) { return (8 - chess::file_of(sq)) * 10 + chess::rank_of(sq) + 1; }

static_assert(schaakveld(41) == chess::make_square(4, 0));  // D1 is e1
static_assert(schaakveld(11) == chess::make_square(7, 0));  // A1 is h1
static_assert(schaakveld(58) == chess::make_square(3, 7));  // E8 is d8
static_assert(bordveld(schaakveld(27)) == 27);

}  // namespace ruitbord
