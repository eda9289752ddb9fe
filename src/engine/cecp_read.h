#pragma once
// The reader of a CECP ("xboard", protocol version 2) engine's lines: one
// line and what the engine declared so far in, one typed event out. Pure;
// moves are checked for their syntax only, never against a position.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/line_text.h"

namespace ruitbord::engine {

// feature myname="Fairy-Max 5.0b" setboard=0 ping=1 done=0: the pairs in
// their order, a quoted value without its quotes.
struct Feature {
  std::vector<std::pair<std::string, std::string>> pairs;
  friend bool operator==(const Feature&, const Feature&) = default;
};

// "move e2e4", or the old forms "My move is: e2e4" and "12. ... e2e4". A
// coordinate move is kept in long algebraic form ("e7e8q"); with san=1 the
// move is kept as the engine wrote it.
struct CecpMove {
  std::string move;
  friend bool operator==(const CecpMove&, const CecpMove&) = default;
};

// "Illegal move: e2e5", "Illegal move (not your turn): e2e5".
struct IllegalMove {
  std::string move, reason;
  friend bool operator==(const IllegalMove&, const IllegalMove&) = default;
};

// "Error (unknown command): usermove".
struct CecpError {
  std::string kind, command;
  friend bool operator==(const CecpError&, const CecpError&) = default;
};

struct Resign {
  friend bool operator==(Resign, Resign) = default;
};
struct OfferDraw {
  friend bool operator==(OfferDraw, OfferDraw) = default;
};

// "1-0 {White mates}", "0-1", "1/2-1/2 {...}", "* {...}".
struct GameResult {
  enum Outcome { white_wins, black_wins, draw, unfinished } outcome;
  std::string comment;
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

// tellics, tellicsnoalias, telluser, tellusererror, tellopponent,
// tellothers, tellall, askuser: the command and its text.
struct Tell {
  std::string command, text;
  friend bool operator==(const Tell&, const Tell&) = default;
};

// Thinking output: "ply score time nodes pv...", time in centiseconds;
// after a tab, up to three more numbers may stand before it (selective
// depth, speed, table base hits). The pv is free text, kept word by word:
// its first kMaxPvWords words, room for kMaxPvMoves moves and their numbers.
struct Thinking {
  int ply = 0;
  int score = 0;  // centipawns; 100000 + N and -100000 - N are mates by custom
  std::int64_t time_cs = 0, nodes = 0;
  std::optional<std::int64_t> seldepth, nps, tbhits;
  std::vector<std::string> pv;
  friend bool operator==(const Thinking&, const Thinking&) = default;
};

// "# anything": a line the engine means for a log.
struct Comment {
  std::string text;
  friend bool operator==(const Comment&, const Comment&) = default;
};

struct Pong {
  std::int64_t number;
  friend bool operator==(const Pong&, const Pong&) = default;
};

using CecpEvent = std::variant<Feature, CecpMove, IllegalMove, CecpError, Resign, OfferDraw, GameResult, Tell,
                               Thinking, Comment, Pong, Unknown, Malformed>;

// What the engine declared in its feature lines, with protocol version 2's
// defaults.
struct CecpState {
  bool done = false;      // done=1: the features are all told
  bool san = false;       // moves in SAN both ways
  bool usermove = false;  // moves sent as "usermove e2e4"
  bool setboard = false;  // positions by setboard, else by edit
  bool ping = false;
  bool sigint = true, sigterm = true;
  bool reuse = true, colors = true, time = true, draw = true, analyze = true;
  std::string myname;
  friend bool operator==(const CecpState&, const CecpState&) = default;
};

inline constexpr int kMaxCecpScore = 10'000'000;
inline constexpr std::size_t kMaxPvWords = 2 * kMaxPvMoves;

CecpEvent read_cecp_line(std::string_view line, const CecpState& state);

// The state after a feature line: the features it knows with a value it
// knows (0 or 1, a name) taken, the rest left alone.
CecpState after_features(CecpState state, const Feature& feature);

}  // namespace ruitbord::engine
