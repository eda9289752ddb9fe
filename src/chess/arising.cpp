#include "chess/arising.h"

#include <algorithm>

namespace ruitbord::chess {

namespace {

constexpr Bitboard kLightSquares = 0x55AA55AA55AA55AAull;

std::string side_name(Color c) { return c == white ? "White" : "Black"; }

int count(Bitboard b) { return std::popcount(b); }

// The pieces beyond those a side starts with: each needs a promotion.
int promoted(const Position& pos, Color c) {
  const auto beyond = [](Bitboard b, int first) { return std::max(0, count(b) - first); };
  const Bitboard bishops = pos.pieces(c, bishop);
  return beyond(pos.pieces(c, queen), 1) + beyond(pos.pieces(c, rook), 2) + beyond(pos.pieces(c, knight), 2) +
         beyond(bishops & kLightSquares, 1) + beyond(bishops & ~kLightSquares, 1);
}

bool slides(Piece p) {
  const PieceType t = type_of(p);
  return t == bishop || t == rook || t == queen;
}

// A double check has one checker the last move uncovered; only a bishop,
// rook or queen can be uncovered. The piece that moved away left the line
// between that checker and the king, so it does not check along that line
// from beyond the king.
bool double_check_can_arise(const Position& pos, Square king_square, Bitboard checkers) {
  const Square a = lowest(checkers), b = lowest(checkers & (checkers - 1));
  if (!slides(pos.piece_on(a)) && !slides(pos.piece_on(b))) return false;
  return !(line_through(a, b) & bit(king_square));
}

}  // namespace

std::string why_it_cannot_arise(const Position& pos, Square passed) {
  for (Color c : {white, black}) {
    if (count(pos.pieces(c)) > 16) return side_name(c) + " has more than 16 pieces";
    const int pawns = count(pos.pieces(c, pawn));
    if (pawns > 8) return side_name(c) + " has more than 8 pawns";
    if (promoted(pos, c) > 8 - pawns) return side_name(c) + " has more promoted pieces than missing pawns";
  }
  const Color us = pos.side_to_move(), them = ~us;
  if (pos.attacked(pos.king_square(them), us)) return "the side not to move is in check";
  const Square king_square = pos.king_square(us);
  const Bitboard checkers = pos.checkers();
  const int n = count(checkers);
  if (n > 2) return "more than two pieces give check";
  if (n == 2 && !double_check_can_arise(pos, king_square, checkers)) return "a double check no move can give";
  if (n > 0 && passed != no_square) {
    // The last move was the double step: the pawn checks, or it uncovered
    // the check by leaving its first square.
    const Square from = us == white ? passed + 8 : passed - 8;
    const Square to = us == white ? passed - 8 : passed + 8;
    if (n > 1) return "a double check after a pawn's double step";
    const Bitboard before = (pos.occupied() ^ bit(to)) | bit(from);
    if (checkers != bit(to) && (pos.attackers(king_square, them, before) & ~bit(to)))
      return "a check a pawn's double step cannot give";
  }
  return {};
}

}  // namespace ruitbord::chess
