#pragma once
// Perft: the number of move paths of a given depth, the check of a move
// generator. The last level is counted in bulk, without playing its moves.
#include <cstdint>
#include <utility>
#include <vector>

#include "chess/position.h"

namespace ruitbord::chess {

std::uint64_t perft(const Position& pos, int depth);
// The count below each legal move, in the generator's order.
std::vector<std::pair<Move, std::uint64_t>> perft_divide(const Position& pos, int depth);

}  // namespace ruitbord::chess
