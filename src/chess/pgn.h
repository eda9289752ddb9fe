#pragma once
// Portable Game Notation: the games of a file as other chess programs write
// them, and one game in the standard's export format.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chess/position.h"

namespace ruitbord::chess {

struct PgnGame {
  // The tags in the order of the file.
  std::vector<std::pair<std::string, std::string>> tags;
  // From the FEN tag, else the usual start.
  Position start = Position::start();
  // The main line, every move legal.
  std::vector<Move> moves;
  // "1-0", "0-1", "1/2-1/2" or "*".
  std::string result = "*";

  // The value of a tag, or empty.
  std::string tag(std::string_view name) const;
};

struct PgnError {
  int game = 0;  // counted from 1
  int line = 0;  // counted from 1
  std::string reason;
};

struct PgnRead {
  // The games read; when there is an error, those before it.
  std::vector<PgnGame> games;
  std::optional<PgnError> error;
};

// Reads every game of a file's text. Comments, NAGs, variations (the main
// line is played), escape lines and move numbers are passed over; each move
// must be legal. Bounded: hostile text cannot exhaust the stack or memory.
PgnRead read_pgn(std::string_view text);

// Writes one game in the export format: the Seven Tag Roster in order,
// the other tags (one a line, however long its value), a blank line, the
// movetext in SAN with move numbers in lines of at most 80 characters, the
// result, a blank line.
std::string write_pgn(const PgnGame& game);

}  // namespace ruitbord::chess
