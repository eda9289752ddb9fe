#include "game/motorsterkte.h"

#include <algorithm>
#include <cmath>

#include "game/motorkeuze.h"

namespace ruitbord {

namespace {

// Sterkte 1..kVolleSterkte - 1 spread over [laag, hoog], both ends reached.
std::int64_t op_schaal(int sterkte, std::int64_t laag, std::int64_t hoog) {
  const int stappen = kVolleSterkte - 2;
  return laag + (hoog - laag) * (sterkte - 1) / stappen;
}

}  // namespace

Motorinstelling motorsterkte(int sterkte, motor::Protocol protocol, const motor::StrengthOptions& opties) {
  sterkte = std::clamp(sterkte, 1, kVolleSterkte);
  const bool vol = sterkte == kVolleSterkte;
  Motorinstelling m;
  m.limieten.movetime_ms = vol ? kVolleDenktijdMs : kDenktijdMs;

  if (protocol == motor::Protocol::cecp) {
    // Depth 1 plays like a beginner; at full strength only the time holds.
    if (!vol) m.limieten.depth = 1 + (sterkte - 1) / 2;
    return m;
  }
  // UCI. What an earlier game set is set back at full strength.
  if (opties.limit_strength && opties.elo) {
    m.opties.emplace_back("UCI_LimitStrength", vol ? "false" : "true");
    if (!vol) m.opties.emplace_back("UCI_Elo", std::to_string(op_schaal(sterkte, opties.elo->first, opties.elo->second)));
    // A skill level would hold it back beyond its Elo.
    if (opties.skill_level) m.opties.emplace_back("Skill Level", std::to_string(opties.skill_level->second));
  } else if (opties.skill_level) {
    const auto [laag, hoog] = *opties.skill_level;
    m.opties.emplace_back("Skill Level", std::to_string(vol ? hoog : op_schaal(sterkte, laag, hoog)));
  } else if (!vol) {
    // Nodes from 50 to some 70 000, each step half as many again.
    m.limieten.nodes = static_cast<std::uint64_t>(std::llround(50 * std::pow(1.5, sterkte - 1) / 10) * 10);
  }
  return m;
}

motor::Limits met_klokken(motor::Limits limieten, const engine::uci::Clocks& klokken) {
  limieten.movetime_ms.reset();
  limieten.clocks = klokken;
  return limieten;
}

}  // namespace ruitbord
