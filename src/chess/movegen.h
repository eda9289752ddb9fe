#pragma once
// The legal moves of a position, made directly: pins and checks are worked
// out first, so no move needs to be tried and taken back.
#include <cstddef>

#include "chess/position.h"

namespace ruitbord::chess {

// No position has more than 218 legal moves.
struct MoveList {
  Move moves[256];
  int size = 0;

  const Move* begin() const { return moves; }
  const Move* end() const { return moves + size; }
  bool contains(Move m) const;
};

MoveList legal_moves(const Position& pos);
// Writes the legal moves to `out` (room for 256) and returns their number.
int generate_legal(const Position& pos, Move* out);

// The squares the piece on `from` may move to; empty when it is not a
// piece of the side to move. A promotion counts its square once.
Bitboard legal_destinations(const Position& pos, Square from);

}  // namespace ruitbord::chess
