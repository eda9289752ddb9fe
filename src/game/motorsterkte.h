#pragma once
// How strong an engine plays (motorsterkte: engine strength): from the
// player's choice, 1 a beginner to kVolleSterkte all the engine has, to
// what the engine is told. A UCI engine is held back by its own Elo limit
// where it offers one, else by its skill level, else by a node limit; a
// CECP engine by its search depth. Every move has a time limit besides,
// which a running clock replaces.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/uci_write.h"
#include "motor/engine_process.h"

namespace ruitbord {

struct Motorinstelling {
  // The UCI options to set once the engine is ready, in this order.
  std::vector<std::pair<std::string, std::string>> opties;
  // The limits of each search.
  motor::Limits limieten;
  friend bool operator==(const Motorinstelling&, const Motorinstelling&) = default;
};

// The time a move may take when no clock runs.
inline constexpr std::int64_t kDenktijdMs = 500;
inline constexpr std::int64_t kVolleDenktijdMs = 1000;

Motorinstelling motorsterkte(int sterkte, motor::Protocol protocol, const motor::StrengthOptions& opties);

// The limits of one search with the clocks running: the clocks decide the
// time, a node or depth limit of the strength stays.
motor::Limits met_klokken(motor::Limits limieten, const engine::uci::Clocks& klokken);

}  // namespace ruitbord
