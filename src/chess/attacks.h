#pragma once
// The squares each piece attacks. Sliding pieces look their attacks up in
// tables indexed by the blockers on their lines: with the PEXT instruction
// where the compiler may use it, otherwise by magic multiplication.
#include <bit>

#if defined(__BMI2__)
#include <immintrin.h>
#endif

#include "chess/types.h"

namespace ruitbord::chess {

namespace detail {

struct SliderTable {
  Bitboard mask;
  Bitboard magic;
  const Bitboard* attacks;
  unsigned shift;

  unsigned index(Bitboard occupied) const {
#if defined(__BMI2__)
    return unsigned(_pext_u64(occupied, mask));
#else
    return unsigned(((occupied & mask) * magic) >> shift);
#endif
  }
};

struct AttackTables {
  Bitboard pawn[2][64];
  Bitboard knight[64];
  Bitboard king[64];
  SliderTable bishop[64];
  SliderTable rook[64];
  // Every square strictly between two squares on a line, else empty.
  Bitboard between[64][64];
  // The whole line through two squares on a line, else empty.
  Bitboard line[64][64];
  Bitboard bishop_storage[5248];
  Bitboard rook_storage[102400];
};

// Filled before main, and at the latest by init_attacks().
extern AttackTables tables;

}  // namespace detail

// Fills the tables once; every way to make a position calls it, so that a
// position made during another file's static start-up finds them ready.
void init_attacks();

namespace detail {

}  // namespace detail

constexpr Bitboard rank_1 = 0xFFull;
constexpr Bitboard rank_8 = rank_1 << 56;
constexpr Bitboard file_a = 0x0101010101010101ull;
constexpr Bitboard file_h = file_a << 7;

inline Bitboard pawn_attacks(Color c, Square s) { return detail::tables.pawn[c][s]; }
inline Bitboard knight_attacks(Square s) { return detail::tables.knight[s]; }
inline Bitboard king_attacks(Square s) { return detail::tables.king[s]; }
inline Bitboard bishop_attacks(Square s, Bitboard occupied) {
  const auto& t = detail::tables.bishop[s];
  return t.attacks[t.index(occupied)];
}
inline Bitboard rook_attacks(Square s, Bitboard occupied) {
  const auto& t = detail::tables.rook[s];
  return t.attacks[t.index(occupied)];
}
inline Bitboard queen_attacks(Square s, Bitboard occupied) {
  return bishop_attacks(s, occupied) | rook_attacks(s, occupied);
}
inline Bitboard between(Square a, Square b) { return detail::tables.between[a][b]; }
inline Bitboard line_through(Square a, Square b) { return detail::tables.line[a][b]; }

// The lowest square of a non-empty set, and the same while taking it out.
inline Square lowest(Bitboard b) { return std::countr_zero(b); }
inline Square pop_lowest(Bitboard& b) {
  const Square s = std::countr_zero(b);
  b &= b - 1;
  return s;
}

template <Color c>
constexpr Bitboard pawns_forward(Bitboard b) {
  return c == white ? b << 8 : b >> 8;
}

}  // namespace ruitbord::chess
