#pragma once
// A position of standard chess: the pieces as bitboards and as a square
// array, the side to move, castling rights, the en passant square, the two
// clocks and the hash. Moves are played by copying: `after(move)`.
//
// The en passant square is kept only when the side to move can really take
// en passant; so two positions that allow the same moves hash alike.
#include <array>

#include "chess/attacks.h"
#include "chess/types.h"

namespace ruitbord::chess {

constexpr Square no_square = -1;

class Position {
 public:
  // The empty board, White to move, no rights. Build on it with put().
  Position();
  static Position start();

  Piece piece_on(Square s) const { return board_[s]; }
  Bitboard occupied() const { return by_color_[white] | by_color_[black]; }
  Bitboard pieces(Color c) const { return by_color_[c]; }
  Bitboard pieces(PieceType t) const { return by_type_[t]; }
  Bitboard pieces(Color c, PieceType t) const { return by_color_[c] & by_type_[t]; }
  Square king_square(Color c) const { return lowest(pieces(c, king)); }
  Color side_to_move() const { return side_; }
  std::uint8_t castling_rights() const { return castling_; }
  Square en_passant() const { return en_passant_; }
  int halfmove_clock() const { return halfmove_; }
  int fullmove_number() const { return fullmove_; }
  std::uint64_t key() const { return key_; }

  // The pieces of `by` that attack `s` when `occupied` holds the pieces.
  Bitboard attackers(Square s, Color by, Bitboard occupied) const;
  bool attacked(Square s, Color by) const { return attackers(s, by, occupied()) != 0; }
  Bitboard checkers() const { return attackers(king_square(side_), ~side_, occupied()); }
  bool in_check() const { return checkers() != 0; }

  // Plays a legal move.
  void play(Move m);
  Position after(Move m) const {
    Position p = *this;
    p.play(m);
    return p;
  }

  // The builders of the FEN reader; they keep the hash up to date. The en
  // passant square is kept only where the side to move can take, a castling
  // right only where its king and rook stand at home.
  void put(Piece p, Square s);
  void set_side_to_move(Color c);
  void set_castling_rights(std::uint8_t rights);
  void set_en_passant(Square s);
  void set_clocks(int halfmove, int fullmove);

  friend bool operator==(const Position& a, const Position& b);

 private:
  void remove(Square s);
  void move_piece(Square from, Square to);
  bool can_take_en_passant(Square target) const;

  std::array<Bitboard, 6> by_type_{};
  std::array<Bitboard, 2> by_color_{};
  std::array<Piece, 64> board_;
  std::uint64_t key_ = 0;
  Square en_passant_ = no_square;
  int halfmove_ = 0;
  int fullmove_ = 1;
  Color side_ = white;
  std::uint8_t castling_ = 0;
};

}  // namespace ruitbord::chess
