#pragma once
// Long algebraic notation as engines speak it: "e2e4", "e7e8q", "e1g1".
#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace ruitbord::chess {

std::string write_uci(Move m);
// The legal move of `pos` that the text names, if there is one.
std::optional<Move> read_uci(const Position& pos, std::string_view text);

}  // namespace ruitbord::chess
