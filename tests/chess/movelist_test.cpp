// The move list has room for every move of any board a Position can hold,
// also of boards no game reaches and the FEN reader refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "chess/movegen.h"

namespace ruitbord::chess {
namespace {

// A board laid out as a FEN's placement, built piece by piece, unchecked.
Position board_of(std::string_view placement, Color to_move) {
  Position pos;
  int rank = 7, file = 0;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      const auto i = std::string_view("PNBRQKpnbrqk").find(c);
      pos.put(make_piece(Color(i / 6), PieceType(i % 6)), make_square(file++, rank));
    }
  }
  pos.set_side_to_move(to_move);
  return pos;
}

// The moves of White's queens and king on a board where Black has a king
// alone, counted square by square: no pins, no castling, no pawns.
int queen_and_king_moves(const Position& pos) {
  int n = 0;
  const Bitboard ours = pos.pieces(white);
  for (Square from = 0; from < 64; ++from) {
    if (pos.piece_on(from) != make_piece(white, queen)) continue;
    for (int df = -1; df <= 1; ++df)
      for (int dr = -1; dr <= 1; ++dr) {
        if (!df && !dr) continue;
        for (int f = file_of(from) + df, r = rank_of(from) + dr; f >= 0 && f < 8 && r >= 0 && r < 8; f += df, r += dr) {
          const Square to = make_square(f, r);
          if (ours & bit(to)) break;
          ++n;
          if (pos.piece_on(to) != no_piece) break;
        }
      }
  }
  const Square k = pos.king_square(white), their_king = pos.king_square(black);
  for (Square to = 0; to < 64; ++to) {
    const bool step = to != k && std::abs(file_of(to) - file_of(k)) <= 1 && std::abs(rank_of(to) - rank_of(k)) <= 1;
    const bool near_theirs = std::abs(file_of(to) - file_of(their_king)) <= 1 && std::abs(rank_of(to) - rank_of(their_king)) <= 1;
    if (step && !(ours & bit(to)) && !near_theirs) ++n;
  }
  return n;
}

TEST(MoveList, HoldsEveryMoveOfBoardsNoGameReaches) {
  const struct {
    const char* placement;
    int moves;
  } kCases[] = {
      // 263 legal moves: more than any position a game reaches.
      {"QQQQQQnk/Q4Qnn/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ", 263},
      // More than 270 moves of the queens alone.
      {"QQQQQQ1k/Q5Q1/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ", -1},
  };
  for (const auto& c : kCases) {
    const Position pos = board_of(c.placement, white);
    const int expected = c.moves >= 0 ? c.moves : queen_and_king_moves(pos);
    const MoveList moves = legal_moves(pos);
    EXPECT_EQ(moves.size, expected) << c.placement;
    EXPECT_LE(moves.size, kMaxMoves);
  }
}

TEST(MoveList, AKinglessBoardHasNoMoves) {
  EXPECT_EQ(legal_moves(Position()).size, 0);
  EXPECT_EQ(legal_destinations(board_of("8/8/8/8/8/8/8/Q7", white), 0), 0u);
}

}  // namespace
}  // namespace ruitbord::chess
