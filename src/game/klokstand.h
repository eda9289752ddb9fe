#pragma once
// What the chess clocks show: the time each side has left and whose clock
// runs.
#include <cstdint>
#include <optional>

#include "board/stukken.h"

namespace ruitbord {

struct Klokstand {
  std::int64_t wit_ms = 0;
  std::int64_t zwart_ms = 0;
  std::optional<Kleur> loopt;  // nothing while both stand still
  friend bool operator==(const Klokstand&, const Klokstand&) = default;
};

}  // namespace ruitbord
