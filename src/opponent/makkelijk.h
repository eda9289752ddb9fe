#pragma once
// The Easy level: a random allowed Black move, a capture half of the time
// when there is one.
#include <cstdint>
#include <optional>
#include <random>

#include "opponent/toegestaan.h"

namespace ruitbord {

class Makkelijk {
 public:
  Makkelijk();

  // Fixes the random sequence: the same seed on the same board gives the
  // same moves.
  void zaai(std::uint32_t zaad) { toeval_.seed(zaad); }

  // Black's move on this board, or nothing when Black has no allowed move.
  std::optional<Zetkeuze> kies(const Bord& bord);

 private:
  std::size_t trek(std::size_t aantal) { return toeval_() % aantal; }

  std::mt19937 toeval_;
};

}  // namespace ruitbord
