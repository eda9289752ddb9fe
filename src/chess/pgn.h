#pragma once
// Portable Game Notation: the games of a file as other chess programs write
// them, and one game in the standard's export format.
#include <cstddef>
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
  // The main line, every move legal; up to a null move, when there is one.
  std::vector<Move> moves;
  // "1-0", "0-1", "1/2-1/2" or "*".
  std::string result = "*";
  // The game's text held more than its main line: comments, NAGs,
  // variations or moves after a null move, which `moves` leaves out.
  bool passed_over = false;

  // The value of a tag, or empty.
  std::string tag(std::string_view name) const;
};

// Why a game, or a whole file, cannot be read.
struct PgnError {
  enum class Kind {
    game,       // this game; the others of the file read on
    too_large,  // the file is beyond what a reader may cost (PgnLimits)
    not_pgn,    // nothing in the file reads as PGN
  };
  int game = 0;  // counted from 1; 0 for the file as a whole
  int line = 0;  // counted from 1, as the file's lines
  std::string reason;
  Kind kind = Kind::game;
};

// One game of a file, read or not.
struct PgnEntry {
  // Its text: from its first tag (or move) up to the end of its last word,
  // in bytes of the file; what lies between games belongs to none.
  std::size_t begin = 0, end = 0;
  int line = 0;  // its first line
  // The game, counted in PgnRead::games; or why it cannot be read.
  std::optional<std::size_t> game;
  std::optional<PgnError> error;
};

// What reading a file may cost at most. A file beyond a bound is refused
// as a whole, with the bound in the reason.
struct PgnLimits {
  std::size_t max_bytes = std::size_t{64} << 20;
  std::size_t max_games = 100'000;
  std::size_t max_tags = 1'000'000;  // over all games
  std::size_t max_plies = 10'000;    // in one game; a longer game is a bad game
};

struct PgnRead {
  // The games that read, in the file's order.
  std::vector<PgnGame> games;
  // Every game of the file in its order, read or not.
  std::vector<PgnEntry> entries;
  // The first fault: of a game (the others are read all the same), or of
  // the whole file (then there are no games and no entries).
  std::optional<PgnError> error;
};

// Reads every game of a file's text. Comments, NAGs, annotation glyphs,
// variations (the main line is played), escape lines and move numbers are
// passed over, and so are a stray ')' or '}'; each move must be legal. A
// game with a fault is listed with it, and reading goes on with the next.
// Bounded by `limits`: hostile text cannot exhaust the stack, memory or time.
PgnRead read_pgn(std::string_view text, const PgnLimits& limits = {});

// Writes one game in the export format: the Seven Tag Roster in order,
// the other tags (one a line, however long its value), a blank line, the
// movetext in SAN with move numbers in lines shorter than 80 characters,
// the result, a blank line.
std::string write_pgn(const PgnGame& game);

}  // namespace ruitbord::chess
