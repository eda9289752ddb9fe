/*
 * Keeps a position's bitboards, square array and hash key in step: put, remove and move_piece
 * update all three together. The side, castling and en passant setters XOR the old key part out
 * before XORing the new one in. play applies a legal move in place: it clears the en passant
 * square, moves king and rook for castling, and handles captures, promotions and double pushes. It
 * then narrows the castling rights by the masks of the from and to squares. An en passant square
 * is recorded only when a capture there is legal.
 */
#include "chess/position.h"

#include "chess/zobrist.h"

namespace ruitbord::chess {

namespace {

using zobrist::keys;

// The castling rights that survive a move from or to each square.
constexpr std::array<std::uint8_t, 64> make_castling_masks() {
  std::array<std::uint8_t, 64> m{};
  // Every square keeps all four rights except the king and rook home squares; a move from or to h8
  // (63) clears Black's king side, so capturing that rook does too.
  for (auto& v : m) v = 15;
  m[0] = 15 & ~white_queen_side;
  m[4] = 15 & ~(white_king_side | white_queen_side);
  m[7] = 15 & ~white_king_side;
  m[56] = 15 & ~black_queen_side;
  m[60] = 15 & ~(black_king_side | black_queen_side);
  m[63] = 15 & ~black_king_side;
  return m;
}
constexpr auto kCastlingMask = make_castling_masks();

}  // namespace

// board_ has no initializer and must be filled. The key starts with castling[0] because castling_
// is 0, so later swaps of the castling part stay right.
Position::Position() {
  init_attacks();
  board_.fill(no_piece);
  key_ = keys.castling[0];
}

// Pieces go on before the rights, since set_castling_rights drops any right whose king and rook
// are not at home; setting 15 first would leave 0.
Position Position::start() {
  Position p;
  constexpr PieceType kBack[8] = {rook, knight, bishop, queen, king, bishop, knight, rook};
  for (int f = 0; f < 8; ++f) {
    p.put(make_piece(white, kBack[f]), make_square(f, 0));
    p.put(make_piece(white, pawn), make_square(f, 1));
    p.put(make_piece(black, pawn), make_square(f, 6));
    p.put(make_piece(black, kBack[f]), make_square(f, 7));
  }
  p.set_castling_rights(15);
  return p;
}

// A pawn of `by` attacks s exactly where a pawn of the other colour on s would attack, hence
// pawn_attacks(~by, s). Sliders use `occ`, so callers can test with pieces moved or removed.
Bitboard Position::attackers(Square s, Color by, Bitboard occ) const {
  const Bitboard them = by_color_[by];
  return ((pawn_attacks(~by, s) & by_type_[pawn]) | (knight_attacks(s) & by_type_[knight]) |
          (king_attacks(s) & by_type_[king]) |
          (bishop_attacks(s, occ) & (by_type_[bishop] | by_type_[queen])) |
          (rook_attacks(s, occ) & (by_type_[rook] | by_type_[queen]))) &
         them;
}

void Position::put(Piece p, Square s) {
  // Putting on an occupied square removes the old piece first, so its bits and key part do not
  // linger.
  if (board_[s] != no_piece) remove(s);
  board_[s] = p;
  by_type_[type_of(p)] |= bit(s);
  by_color_[color_of(p)] |= bit(s);
  key_ ^= keys.piece_square[p][s];
}

// Precondition: s holds a piece, whose bits are then cleared by the XOR.
void Position::remove(Square s) {
  const Piece p = board_[s];
  by_type_[type_of(p)] ^= bit(s);
  by_color_[color_of(p)] ^= bit(s);
  board_[s] = no_piece;
  key_ ^= keys.piece_square[p][s];
}

// Precondition: `to` is empty; play removes any captured piece before calling this.
void Position::move_piece(Square from, Square to) {
  const Piece p = board_[from];
  const Bitboard both = bit(from) | bit(to);
  by_type_[type_of(p)] ^= both;
  by_color_[color_of(p)] ^= both;
  board_[from] = no_piece;
  board_[to] = p;
  key_ ^= keys.piece_square[p][from] ^ keys.piece_square[p][to];
}

void Position::set_side_to_move(Color c) {
  // The black_to_move key part is present exactly when Black is to move, so it is toggled only on
  // a change.
  if (c != side_) key_ ^= keys.black_to_move;
  side_ = c;
}

void Position::set_castling_rights(std::uint8_t rights) {
  // A right stays only with its king and rook at home: castling moves them.
  const auto at_home = [this](Color c, Square rook_square) {
    const int back = c == white ? 0 : 56;
    return board_[back + 4] == make_piece(c, king) && board_[back + rook_square] == make_piece(c, rook);
  };
  if (!at_home(white, 7)) rights &= ~white_king_side;
  if (!at_home(white, 0)) rights &= ~white_queen_side;
  if (!at_home(black, 7)) rights &= ~black_king_side;
  if (!at_home(black, 0)) rights &= ~black_queen_side;
  // E.g. rights 15 with no black rook on a8 become 15 & ~8 = 7, and castling[15] in the key is
  // swapped for castling[7].
  key_ ^= keys.castling[castling_] ^ keys.castling[rights & 15];
  castling_ = rights & 15;
}

// The new square is checked with the current side and pieces, so those must be set before this
// call.
void Position::set_en_passant(Square s) {
  if (en_passant_ != no_square) key_ ^= keys.en_passant_file[file_of(en_passant_)];
  en_passant_ = no_square;
  if (s != no_square && can_take_en_passant(s)) {
    en_passant_ = s;
    key_ ^= keys.en_passant_file[file_of(s)];
  }
}

void Position::set_clocks(int halfmove, int fullmove) {
  halfmove_ = halfmove;
  fullmove_ = fullmove;
}

// Whether a pawn of the side to move may take en passant on `target`
// without leaving its own king in check.
bool Position::can_take_en_passant(Square target) const {
  const Color us = side_, them = ~side_;
  // The victim is the pawn that just pushed, one rank past the target from the taker's view: for
  // White taking on e6 (44), it stands on e5 (36).
  const Square victim = us == white ? target - 8 : target + 8;
  if (victim < 0 || victim > 63 || board_[victim] != make_piece(them, pawn)) return false;
  Bitboard takers = pawn_attacks(them, target) & pieces(us, pawn);
  if (!takers || !pieces(us, king)) return false;
  const Square k = king_square(us);
  while (takers) {
    const Square from = pop_lowest(takers);
    // This is the occupancy after the capture: the taker leaves from, the victim vanishes and the
    // target fills. This catches a rank pin where both pawns stood between the king and a rook.
    const Bitboard occ = (occupied() ^ bit(from) ^ bit(victim)) | bit(target);
    // The victim is still in the bitboards, so it is masked out of the attackers.
    if (!(attackers(k, them, occ) & ~bit(victim))) return true;
  }
  return false;
}

void Position::play(Move m) {
  const Color us = side_;
  const Square from = m.from(), to = m.to();
  const Piece moving = board_[from];
  // The side changes every move, so this part always flips.
  key_ ^= keys.black_to_move;
  if (en_passant_ != no_square) {
    key_ ^= keys.en_passant_file[file_of(en_passant_)];
    en_passant_ = no_square;
  }
  ++halfmove_;
  if (m.kind() == Move::castling) {
    // Castling is encoded as the king's own step. For e1g1 the rook goes from h1 (from + 3) to f1
    // (from + 1); for e1c1 it goes from a1 (from - 4) to d1.
    const bool king_side = to > from;
    const Square rook_from = king_side ? from + 3 : from - 4;
    const Square rook_to = king_side ? from + 1 : from - 1;
    move_piece(from, to);
    move_piece(rook_from, rook_to);
  } else {
    if (m.kind() == Move::en_passant) {
      // The en passant victim stands behind the target square, not on it; the pawn branch below
      // resets the clock.
      remove(us == white ? to - 8 : to + 8);
    } else if (board_[to] != no_piece) {
      remove(to);
      halfmove_ = 0;
    }
    move_piece(from, to);
    if (type_of(moving) == pawn) {
      halfmove_ = 0;
      if (m.kind() == Move::promotion) {
        // The pawn moved first is swapped for the promoted piece, keeping bitboards and key right.
        remove(to);
        put(make_piece(us, m.promoted()), to);
      } else if ((from ^ to) == 16) {
        const Square passed = (from + to) / 2;
        // side_ is switched early because can_take_en_passant reads it. en_passant_ was cleared
        // above, so only the new file's key is added.
        if (pawn_attacks(us, passed) & pieces(~us, pawn)) {
          side_ = ~us;
          if (can_take_en_passant(passed)) {
            en_passant_ = passed;
            key_ ^= keys.en_passant_file[file_of(passed)];
          }
        }
      }
    }
  }
  // Moving the king or a rook, or capturing a rook on its home square, removes the matching
  // rights; the key changes only when the rights do.
  const std::uint8_t rights = castling_ & kCastlingMask[from] & kCastlingMask[to];
  if (rights != castling_) {
    key_ ^= keys.castling[castling_] ^ keys.castling[rights];
    castling_ = rights;
  }
  if (us == black) ++fullmove_;
  side_ = ~us;
}

// key_ and board_ are not compared; they are kept in step with the fields that are.
bool operator==(const Position& a, const Position& b) {
  return a.by_type_ == b.by_type_ && a.by_color_ == b.by_color_ && a.side_ == b.side_ &&
         a.castling_ == b.castling_ && a.en_passant_ == b.en_passant_ && a.halfmove_ == b.halfmove_ &&
         a.fullmove_ == b.fullmove_;
}

}  // namespace ruitbord::chess
