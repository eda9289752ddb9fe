#pragma once
// The Easy level of standard chess: it looks one move ahead at the material
// alone, with much chance mixed in, and sees a mate in one half of the time.
#include <cstdint>
#include <optional>

#include "chess/position.h"

namespace ruitbord::schaak {

// A legal move of `pos`, or nothing when it has none. The same seed gives
// the same move.
std::optional<chess::Move> makkelijke_zet(const chess::Position& pos, std::uint32_t zaad);

}  // namespace ruitbord::schaak
