#pragma once
// The reader of a UCI engine's lines: one line in, one typed event out.
// A pure function of the line; it checks every number against its bounds
// and every move against long algebraic syntax, never against a position.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/line_text.h"

namespace ruitbord::engine {

// "id name Stockfish 15.1", "id author the Stockfish developers".
struct UciId {
  enum Field { name, author } field;
  std::string value;
  friend bool operator==(const UciId&, const UciId&) = default;
};

// "option name Hash type spin default 16 min 1 max 33554432". A string's
// "<empty>" default reads as the empty string.
struct UciOption {
  enum Type { check, spin, combo, button, string } type;
  std::string name;
  std::string default_value;
  std::int64_t min = 0, max = 0;    // spin only
  std::vector<std::string> choices;  // combo only
  friend bool operator==(const UciOption&, const UciOption&) = default;
};

struct UciOk {
  friend bool operator==(UciOk, UciOk) = default;
};
struct ReadyOk {
  friend bool operator==(ReadyOk, ReadyOk) = default;
};

// "bestmove e2e4 ponder e7e5". An empty move is "(none)" or "0000": the
// engine has no move (mate or stalemate on its board).
struct BestMove {
  std::string move;
  std::string ponder;
  friend bool operator==(const BestMove&, const BestMove&) = default;
};

struct Score {
  enum Kind { centipawns, mate } kind = centipawns;
  int value = 0;  // mate: moves, negative when the engine is mated
  enum Bound { exact, lower, upper } bound = exact;
  friend bool operator==(const Score&, const Score&) = default;
};

// An "info" line: what it says, each part only when said.
struct Info {
  std::optional<int> depth, seldepth, multipv, hashfull, currmove_number;
  std::optional<std::int64_t> time_ms, nodes, nps, tbhits;
  std::optional<Score> score;
  std::optional<std::array<int, 3>> wdl;  // per mille: win, draw, loss
  std::string currmove;
  std::vector<std::string> pv;  // its first kMaxPvMoves moves; all are checked
  std::optional<std::string> text;  // "info string ..."
  friend bool operator==(const Info&, const Info&) = default;
};

using UciEvent = std::variant<UciId, UciOption, UciOk, ReadyOk, BestMove, Info, Unknown, Malformed>;

// The bounds the reader holds numbers to.
inline constexpr int kMaxDepth = 1000;
inline constexpr int kMaxMultiPv = 1000;
inline constexpr int kMaxCentipawns = 100000;
inline constexpr int kMaxMateMoves = 1000;

// Reads one line (without its line end; a trailing CR is dropped). The
// first word decides: a known command with a broken form is Malformed,
// any other line is Unknown. Unknown words inside an "info" line are
// skipped up to the next known one, as the protocol asks.
UciEvent read_uci_line(std::string_view line);

}  // namespace ruitbord::engine
