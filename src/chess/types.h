#pragma once
// The vocabulary of standard chess: colours, piece types, squares and moves.
// Squares count a1 = 0, b1 = 1 ... h8 = 63.
#include <cstdint>

namespace ruitbord::chess {

using Bitboard = std::uint64_t;

enum Color : std::uint8_t { white = 0, black = 1 };
constexpr Color operator~(Color c) { return Color(c ^ 1); }

enum PieceType : std::uint8_t { pawn = 0, knight, bishop, rook, queen, king, no_piece_type };

// A piece is its type and colour in one byte; `no_piece` marks an empty square.
enum Piece : std::uint8_t { no_piece = 12 };
constexpr Piece make_piece(Color c, PieceType t) { return Piece(c * 6 + t); }
constexpr Color color_of(Piece p) { return Color(p >= 6); }
constexpr PieceType type_of(Piece p) { return PieceType(p % 6); }

using Square = int;
constexpr Square make_square(int file, int rank) { return rank * 8 + file; }
constexpr int file_of(Square s) { return s & 7; }
constexpr int rank_of(Square s) { return s >> 3; }
constexpr Bitboard bit(Square s) { return Bitboard{1} << s; }

// Castling rights, one bit each.
enum CastlingRight : std::uint8_t {
  white_king_side = 1,
  white_queen_side = 2,
  black_king_side = 4,
  black_queen_side = 8,
};

// A move in 16 bits: from, to and what kind of move it is.
class Move {
 public:
  enum Kind : std::uint8_t { normal = 0, promotion = 1, en_passant = 2, castling = 3 };

  constexpr Move() = default;
  constexpr Move(Square from, Square to, Kind kind = normal, PieceType promoted = knight)
      : data_(std::uint16_t(from | (to << 6) | (kind << 12) | ((promoted - knight) << 14))) {}

  constexpr Square from() const { return data_ & 63; }
  constexpr Square to() const { return (data_ >> 6) & 63; }
  constexpr Kind kind() const { return Kind((data_ >> 12) & 3); }
  constexpr PieceType promoted() const { return PieceType(((data_ >> 14) & 3) + knight); }
  constexpr bool is_null() const { return data_ == 0; }
  constexpr std::uint16_t raw() const { return data_; }
  friend constexpr bool operator==(Move, Move) = default;

 private:
  std::uint16_t data_ = 0;
};

}  // namespace ruitbord::chess
