#pragma once
// The search behind the Medium and Hard levels of standard chess:
// alpha-beta by iterative deepening, a search over captures at the end of
// each line, the moves ordered by the table's best move, captures (most
// valuable victim, least valuable attacker), killer moves and history.
// It stops at a number of positions, not at a time, so that the same
// position and seed give the same move on every machine.
#include <cstdint>
#include <optional>
#include <span>

#include "chess/position.h"

namespace ruitbord::schaak {

struct Zoekgrenzen {
  int diepte;         // full plies, the captures after them not counted
  long long knopen;   // positions visited before the search stops
};

inline constexpr Zoekgrenzen kGemiddeldGrenzen{3, 200'000};
inline constexpr Zoekgrenzen kMoeilijkGrenzen{64, 500'000};

// A score this far from zero or further means a mate.
inline constexpr int kMatGrens = 30'000;

struct Zoekuitkomst {
  chess::Move zet;
  int score = 0;   // for the side to move, in hundredths of a pawn
  int diepte = 0;  // the last depth searched to the end
  long long knopen = 0;
};

// The best move of `pos` within the limits, or nothing when it has no
// legal move. keys: Position::key() of the game's positions, the current
// one last; a position met again counts as a draw. The seed orders the
// root's moves among equals, so that it picks among equally good moves.
std::optional<Zoekuitkomst> zoek_beste_zet(const chess::Position& pos,
                                           std::span<const std::uint64_t> keys,
                                           Zoekgrenzen grenzen, std::uint32_t zaad);

}  // namespace ruitbord::schaak
