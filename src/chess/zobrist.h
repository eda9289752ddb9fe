#pragma once
// The random numbers of the position's hash, made at compile time: the same
// position hashes alike in every run.
#include <array>

#include "chess/types.h"

namespace ruitbord::chess::zobrist {

struct Keys {
  std::uint64_t piece_square[12][64];
  std::uint64_t castling[16];
  std::uint64_t en_passant_file[8];
  std::uint64_t black_to_move;
};

constexpr Keys make_keys() {
  Keys k{};
  std::uint64_t s = 0x2545F4914F6CDD1Dull;
  auto next = [&s] {
    // splitmix64
    s += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  for (auto& piece : k.piece_square)
    for (auto& v : piece) v = next();
  for (auto& v : k.castling) v = next();
  for (auto& v : k.en_passant_file) v = next();
  k.black_to_move = next();
  return k;
}

inline constexpr Keys keys = make_keys();

}  // namespace ruitbord::chess::zobrist
