#pragma once
// The two rule sets the program plays: Ruitbord's own (the default) and
// standard chess.
#include <optional>
#include <string_view>

namespace ruitbord {

enum class Regelset { ruitbord, standaard };

// As the settings and the command line write it: "ruitbord", "standard".
constexpr std::string_view regelset_naam(Regelset r) { return r == Regelset::standaard ? "standard" : "ruitbord"; }
inline std::optional<Regelset> regelset_van_naam(std::string_view naam) {
  if (naam == "standard") return Regelset::standaard;
  if (naam == "ruitbord") return Regelset::ruitbord;
  return std::nullopt;
}

}  // namespace ruitbord
