#pragma once
// The computer's side in a game of standard chess, at three levels. It only
// answers a move; the game plays it. Ruitbord's own rules have their own
// opponent (tegenstander.h, makkelijk.h, moeilijk.h).
#include <cstdint>
#include <optional>
#include <span>

#include "chess/position.h"

namespace ruitbord {

enum class Schaakniveau { makkelijk, gemiddeld, moeilijk };

// The computer's move in a game of standard chess, or nothing when the side
// to move has no legal move. keys: Position::key() of every position of the
// game from the start, the current one last (for repetitions).
// seed: makes the choice repeatable; the same position, keys, level and
// seed give the same move on every machine.
//   makkelijk  one move ahead, material only, with much chance mixed in
//   gemiddeld  three plies and the captures after them
//   moeilijk   as deep as a fixed number of positions allows
std::optional<chess::Move> schaakantwoord(const chess::Position& pos, std::span<const std::uint64_t> keys,
                                          Schaakniveau niveau, std::uint32_t seed);

}  // namespace ruitbord
