#pragma once
// The lines the program sends to a UCI engine, each ending in a line feed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"

namespace ruitbord::engine::uci {

inline constexpr std::string_view kUci = "uci\n";
inline constexpr std::string_view kIsReady = "isready\n";
inline constexpr std::string_view kNewGame = "ucinewgame\n";
inline constexpr std::string_view kGoInfinite = "go infinite\n";
inline constexpr std::string_view kStop = "stop\n";
inline constexpr std::string_view kQuit = "quit\n";

// "setoption name Skill Level value 5"; without a value for a button.
// Nothing for a name or value that would not stay one line or read back as
// itself: empty name, control characters, a word "value" in the name.
std::optional<std::string> set_option(std::string_view name, std::optional<std::string_view> value = std::nullopt);

// "position startpos moves e2e4 e7e5", or "position fen FEN moves ...".
std::string position(const chess::Position& start, const std::vector<chess::Move>& moves);

// The clocks in milliseconds; a clock below zero is sent as 0.
struct Clocks {
  std::int64_t white_ms = 0, black_ms = 0;
  std::int64_t white_increment_ms = 0, black_increment_ms = 0;
};
std::string go(const Clocks& clocks);
std::string go_nodes(std::uint64_t nodes);
std::string go_movetime(std::int64_t ms);
std::string go_depth(int plies);

}  // namespace ruitbord::engine::uci
