#pragma once
// The legal moves of a position, made directly: pins and checks are worked
// out first, so no move needs to be tried and taken back.
#include <algorithm>

#include "chess/position.h"

namespace ruitbord::chess {

// The most moves the side to move can have on any board at all, whether or
// not its position can arise in a game. Every move goes from the square of
// one piece to a square a queen or a knight could reach from there on an
// empty board, and no two moves share both squares, except that a pawn
// reaching the last rank makes four moves of one pair. (A position that
// can arise has at most 218.)
constexpr int max_moves_on_any_board() {
  constexpr int kLines[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  constexpr int kJumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  const auto on_board = [](int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; };
  int pairs = 0;
  for (int file = 0; file < 8; ++file)
    for (int rank = 0; rank < 8; ++rank) {
      for (const auto& d : kLines)
        for (int f = file + d[0], r = rank + d[1]; on_board(f, r); f += d[0], r += d[1]) ++pairs;
      for (const auto& j : kJumps) pairs += on_board(file + j[0], rank + j[1]);
    }
  // From the last rank but one to the last: 8 pushes and 14 captures, each
  // three moves more than its pair of squares.
  return pairs + 3 * (8 + 14);
}
inline constexpr int kMaxMoves = max_moves_on_any_board();
static_assert(kMaxMoves == 1858);

// Room for every move of a position. The moves are left unset until the
// generator writes them; only the first `size` are ever read.
struct MoveList {
  MoveList() {}
  MoveList(const MoveList& other) : size(other.size) { std::copy(other.begin(), other.end(), moves); }
  MoveList& operator=(const MoveList& other) {
    size = other.size;
    std::copy(other.begin(), other.end(), moves);
    return *this;
  }

  union {
    Move moves[kMaxMoves];
  };
  int size = 0;

  const Move* begin() const { return moves; }
  const Move* end() const { return moves + size; }
  bool contains(Move m) const;
};

MoveList legal_moves(const Position& pos);

// The squares the piece on `from` may move to; empty when it is not a
// piece of the side to move. A promotion counts its square once.
Bitboard legal_destinations(const Position& pos, Square from);

}  // namespace ruitbord::chess
