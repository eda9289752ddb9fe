/*
 * Routes a standard-chess position to its level: Easy draws one seeded move, and Medium and Hard
 * run the same search under different limits.
 */
#include "opponent/schaakantwoord.h"

#include "opponent/schaakmakkelijk.h"
#include "opponent/schaakzoeker.h"

namespace ruitbord {

std::optional<chess::Move> schaakantwoord(const chess::Position& pos, std::span<const std::uint64_t> keys,
                                          Schaakniveau niveau, std::uint32_t seed) {
  if (niveau == Schaakniveau::makkelijk) return schaak::makkelijke_zet(pos, seed);
  // Only the limits differ: 3 or 64 plies, stopping at 200,000 or 500,000 positions.
  const auto grenzen = niveau == Schaakniveau::gemiddeld ? schaak::kGemiddeldGrenzen : schaak::kMoeilijkGrenzen;
  const auto uitkomst = schaak::zoek_beste_zet(pos, keys, grenzen, seed);
  if (!uitkomst) return std::nullopt;
  return uitkomst->zet;
}

}  // namespace ruitbord
