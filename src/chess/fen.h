#pragma once
// Forsyth-Edwards Notation: a position as one line of text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"

namespace ruitbord::chess {

// A read position, or why the text is not one. The notes say, one plain
// sentence each, what the text held that the position leaves out: a
// castling right without its king and rook at home.
struct FenRead {
  std::optional<Position> position;
  std::string error;
  std::vector<std::string> notes;
};

// The clocks may be left out, or the move number alone (they are then 0
// and 1); a move number of 0 reads as 1. Castling rights may be KQkq or the
// rooks' files (HAha). A position that cannot arise in a game of chess is
// refused with the reason.
FenRead read_fen(std::string_view text);
std::string write_fen(const Position& pos);

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

}  // namespace ruitbord::chess
