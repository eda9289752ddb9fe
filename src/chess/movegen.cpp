/*
 * Writes legal moves straight into an array. generate picks Generator<white> or Generator<black>
 * by the side to move. run writes the king's moves first and stops after them in double check. It
 * then finds the pinned pieces and writes pawn, en passant, knight, slider and castling moves,
 * each limited to the squares that answer a check. only_from limits which pieces are looked at, so
 * legal_destinations runs the same code for a single square.
 */
#include "chess/movegen.h"

#include <algorithm>

namespace ruitbord::chess {

namespace {

constexpr Bitboard rank_3 = rank_1 << 16;
constexpr Bitboard rank_6 = rank_1 << 40;

template <Color us>
struct Generator {
  static constexpr Color them = ~us;
  static constexpr int up = us == white ? 8 : -8;
  static constexpr Bitboard double_rank = us == white ? rank_3 : rank_6;
  static constexpr Bitboard last_rank = us == white ? rank_8 : rank_1;

  const Position& pos;
  Move* out;
  Bitboard only_from;  // the pieces whose moves are wanted

  static Move* add_promotions(Move* out, Square from, Square to) {
    *out++ = Move(from, to, Move::promotion, queen);
    *out++ = Move(from, to, Move::promotion, rook);
    *out++ = Move(from, to, Move::promotion, bishop);
    *out++ = Move(from, to, Move::promotion, knight);
    return out;
  }

  // Pawn moves ending on `ends`, each from the square `shift` behind.
  void pawn_moves(Bitboard ends, int shift) {
    // shift is the distance from origin to destination, so the origin is to - shift: White's push
    // to e4 (28) with shift 8 comes from e3 (20), and with Black's negative up the same
    // subtraction points the other way.
    Bitboard promo = ends & last_rank;
    Bitboard rest = ends & ~last_rank;
    while (promo) {
      const Square to = pop_lowest(promo);
      out = add_promotions(out, to - shift, to);
    }
    while (rest) {
      const Square to = pop_lowest(rest);
      *out++ = Move(to - shift, to);
    }
  }

  static Bitboard shift_up(Bitboard b) { return pawns_forward<us>(b); }
  // The captures towards the a-file and towards the h-file.
  static Bitboard west(Bitboard b) { return shift_up(b & ~file_a) >> 1; }
  static Bitboard east(Bitboard b) { return shift_up(b & ~file_h) << 1; }

  void run() {
    if (!pos.pieces(us, king)) return;  // no king, no moves: only a built board can lack one
    const Bitboard occ = pos.occupied();
    const Bitboard ours = pos.pieces(us), theirs = pos.pieces(them);
    const Square ksq = pos.king_square(us);
    const Bitboard checkers = pos.attackers(ksq, them, occ);

    if (only_from & bit(ksq)) {
      // The king is lifted off the board while its destinations are tested, so a square further
      // along a checking slider's line still shows as attacked.
      const Bitboard without_king = occ ^ bit(ksq);
      Bitboard dests = king_attacks(ksq) & ~ours;
      while (dests) {
        const Square to = pop_lowest(dests);
        if (!pos.attackers(to, them, without_king)) *out++ = Move(ksq, to);
      }
    }
    // With two checkers only a king move helps, and those are already written.
    if (checkers & (checkers - 1)) return;

    // In single check a move must take the checker or land between it and the king; for a knight
    // or pawn checker `between` is empty and only the capture is left. Out of check the target is
    // any square not holding one of our pieces.
    const Bitboard target = checkers ? between(ksq, lowest(checkers)) | checkers : ~ours;

    // The pieces pinned to our king.
    Bitboard pinned = 0;
    // Enemy sliders that would see the king if our pieces were gone; one of ours alone between the
    // king and such a slider is pinned.
    Bitboard snipers = ((rook_attacks(ksq, theirs) & (pos.pieces(rook) | pos.pieces(queen))) |
                        (bishop_attacks(ksq, theirs) & (pos.pieces(bishop) | pos.pieces(queen)))) &
                       theirs;
    while (snipers) {
      const Bitboard b = between(ksq, pop_lowest(snipers)) & occ;
      if (b && !(b & (b - 1))) pinned |= b & ours;
    }

    // Pawns, the unpinned ones in bulk.
    const Bitboard pawns = pos.pieces(us, pawn) & only_from;
    const Bitboard free_pawns = pawns & ~pinned;
    const Bitboard empty = ~occ;
    const Bitboard single = shift_up(free_pawns) & empty;
    pawn_moves(single & target, up);
    // Double pushes are built from single pushes that land on the third rank (the sixth for
    // Black), so both squares are known to be empty.
    pawn_moves(shift_up(single & double_rank) & empty & target, 2 * up);
    pawn_moves(west(free_pawns) & theirs & target, up - 1);
    pawn_moves(east(free_pawns) & theirs & target, up + 1);
    // Pinned pawns are tried only out of check and keep to the line through king and pawn; the
    // pinner stands on that line, so taking it stays allowed.
    if (!checkers) {
      Bitboard pinned_pawns = pawns & pinned;
      while (pinned_pawns) {
        const Square from = pop_lowest(pinned_pawns);
        const Bitboard line = line_through(ksq, from);
        const Bitboard one = shift_up(bit(from)) & empty;
        const Bitboard two = shift_up(one & double_rank) & empty;
        Bitboard ends = ((one | two) | (pawn_attacks(us, from) & theirs)) & line;
        while (ends) {
          const Square to = pop_lowest(ends);
          if (bit(to) & last_rank)
            out = add_promotions(out, from, to);
          else
            *out++ = Move(from, to);
        }
      }
    }
    const Square ep = pos.en_passant();
    if (ep != no_square) {
      const Square victim = ep - up;
      // Our pawns that can take en passant sit on the squares an enemy pawn on the target square
      // would attack.
      Bitboard takers = pawn_attacks(them, ep) & pawns;
      while (takers) {
        const Square from = pop_lowest(takers);
        // The board after the capture is rebuilt: both pawns gone, ours on the target square. The
        // victim is masked out because the position still lists it. This catches a rank pin where
        // both pawns leave and still allows taking a pawn that gives check.
        const Bitboard after = (occ ^ bit(from) ^ bit(victim)) | bit(ep);
        if (!(pos.attackers(ksq, them, after) & ~bit(victim))) *out++ = Move(from, ep, Move::en_passant);
      }
    }

    // Knights never move when pinned.
    Bitboard knights = pos.pieces(us, knight) & ~pinned & only_from;
    while (knights) {
      const Square from = pop_lowest(knights);
      add_all(from, knight_attacks(from) & target);
    }
    // Queens are in both slider loops, and the two loops together give all their moves.
    Bitboard diagonal = (pos.pieces(us, bishop) | pos.pieces(us, queen)) & only_from;
    while (diagonal) {
      const Square from = pop_lowest(diagonal);
      Bitboard ends = bishop_attacks(from, occ) & target;
      if (bit(from) & pinned) ends &= line_through(ksq, from);
      add_all(from, ends);
    }
    Bitboard straight = (pos.pieces(us, rook) | pos.pieces(us, queen)) & only_from;
    while (straight) {
      const Square from = pop_lowest(straight);
      Bitboard ends = rook_attacks(from, occ) & target;
      if (bit(from) & pinned) ends &= line_through(ksq, from);
      add_all(from, ends);
    }

    if (!checkers && (only_from & bit(ksq))) castles(occ);
  }

  void add_all(Square from, Bitboard ends) {
    while (ends) *out++ = Move(from, pop_lowest(ends));
  }

  void castles(Bitboard occ) {
    constexpr Square home = us == white ? 4 : 60;
    constexpr std::uint8_t short_right = us == white ? white_king_side : black_king_side;
    constexpr std::uint8_t long_right = us == white ? white_queen_side : black_queen_side;
    const std::uint8_t rights = pos.castling_rights();
    // Short castling needs both squares beside the king empty and unattacked; long castling needs
    // three empty squares, but only the two the king crosses or lands on must be unattacked.
    if ((rights & short_right) && !(occ & (bit(home + 1) | bit(home + 2))) &&
        !pos.attackers(home + 1, them, occ) && !pos.attackers(home + 2, them, occ))
      *out++ = Move(home, home + 2, Move::castling);
    if ((rights & long_right) && !(occ & (bit(home - 1) | bit(home - 2) | bit(home - 3))) &&
        !pos.attackers(home - 1, them, occ) && !pos.attackers(home - 2, them, occ))
      *out++ = Move(home, home - 2, Move::castling);
  }
};

int generate(const Position& pos, Move* out, Bitboard only_from) {
  Move* end;
  if (pos.side_to_move() == white) {
    Generator<white> g{pos, out, only_from};
    g.run();
    end = g.out;
  } else {
    Generator<black> g{pos, out, only_from};
    g.run();
    end = g.out;
  }
  // The count is how far the generator moved the output pointer.
  return int(end - out);
}

}  // namespace

bool MoveList::contains(Move m) const { return std::find(begin(), end(), m) != end(); }

MoveList legal_moves(const Position& pos) {
  MoveList list;
  list.size = generate(pos, list.moves, ~Bitboard{0});
  return list;
}

Bitboard legal_destinations(const Position& pos, Square from) {
  // A square off the board, or one without a piece of the side to move, gives no destinations.
  if (from < 0 || from > 63 || !(pos.pieces(pos.side_to_move()) & bit(from))) return 0;
  MoveList list;
  list.size = generate(pos, list.moves, bit(from));
  Bitboard b = 0;
  // A promotion writes four moves to one square, and the OR keeps that square once.
  for (Move m : list) b |= bit(m.to());
  return b;
}

}  // namespace ruitbord::chess
