/*
 * Tests whether the side to move's piece on `from` can go to `to` by its movement alone, with
 * blockers counted but checks ignored. Pawns split into diagonal captures, which need an enemy
 * piece or the en passant square, and pushes onto empty squares.
 */
#include "chess/reach.h"

namespace ruitbord::chess {

bool reaches(const Position& pos, Square from, Square to) {
  const Piece p = pos.piece_on(from);
  const Color us = pos.side_to_move();
  if (p == no_piece || color_of(p) != us || from == to) return false;
  if (pos.pieces(us) & bit(to)) return false;
  const Bitboard occ = pos.occupied();
  switch (type_of(p)) {
    case knight: return (knight_attacks(from) & bit(to)) != 0;
    case bishop: return (bishop_attacks(from, occ) & bit(to)) != 0;
    case rook: return (rook_attacks(from, occ) & bit(to)) != 0;
    case queen: return (queen_attacks(from, occ) & bit(to)) != 0;
    case king: return (king_attacks(from) & bit(to)) != 0;
    case pawn: {
      // en_passant() is no_square (-1) when there is none, so it matches no real target.
      if (pawn_attacks(us, from) & bit(to)) return (pos.pieces(~us) & bit(to)) || to == pos.en_passant();
      const int step = us == white ? 8 : -8;
      if (to == from + step) return !(occ & bit(to));
      const int home = us == white ? 1 : 6;
      // A double push needs both squares ahead empty, e.g. e2 (12) to e4 (28) needs e3 (20) and e4
      // free.
      return rank_of(from) == home && to == from + 2 * step && !(occ & bit(from + step)) && !(occ & bit(to));
    }
    default: return false;
  }
}

}  // namespace ruitbord::chess
