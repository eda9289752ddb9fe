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
  Makkelijk(Spel& spel, Regels& regels);

  // Fixes the random sequence: the same seed on the same board gives the
  // same moves.
  void zaai(std::uint32_t zaad) { toeval_.seed(zaad); }

  // Black's move, or nothing when Black has no allowed move. Leaves the
  // game as it was.
  std::optional<Zetkeuze> kies();

 private:
  std::size_t trek(std::size_t aantal) { return toeval_() % aantal; }

  Spel& s;
  Regels& r;
  std::mt19937 toeval_;
};

}  // namespace ruitbord
