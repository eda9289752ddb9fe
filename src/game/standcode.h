#pragma once
// The digest of a game that two linked computers compare after every move
// (standcode: position code): the board, the undo snapshot, the side to
// move, the castling flags, the piece captured last and the counters. Two
// games with equal codes play on alike, undo included.
#include <cstdint>

#include "game/spel.h"

namespace ruitbord {

std::uint64_t standcode(const Spel& s);

}  // namespace ruitbord
