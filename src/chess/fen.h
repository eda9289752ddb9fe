#pragma once
// Forsyth-Edwards Notation: a position as one line of text.
#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace ruitbord::chess {

// A read position, or why the text is not one.
struct FenRead {
  std::optional<Position> position;
  std::string error;
};

// The clocks may be left out (they are then 0 and 1). A position that
// cannot arise in a game of chess is refused with the reason.
FenRead read_fen(std::string_view text);
std::string write_fen(const Position& pos);

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

}  // namespace ruitbord::chess
