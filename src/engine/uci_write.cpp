/*
 * Builds the command lines sent to a UCI engine, each ending in a line feed. set_option is the
 * only one that can refuse, giving nothing rather than a line the engine would read differently.
 * The others always give a line: times below zero are sent as 0 and depths below 1 as 1.
 */
#include "engine/uci_write.h"

#include <algorithm>

#include "chess/fen.h"
#include "chess/uci.h"
#include "engine/line_text.h"

namespace ruitbord::engine::uci {

namespace {

// -250 is sent as "0".
std::string ms(std::int64_t v) { return std::to_string(std::max<std::int64_t>(v, 0)); }

}  // namespace

std::optional<std::string> set_option(std::string_view name, std::optional<std::string_view> value) {
  const std::vector<std::string_view> words = split_words(name);
  if (words.empty() || line_fault(name) || (value && line_fault(*value))) return std::nullopt;
  // The engine reads the name up to the word "value".
  if (std::find(words.begin(), words.end(), "value") != words.end()) return std::nullopt;
  std::string line = "setoption name " + std::string(name);
  if (value) line += " value " + std::string(*value);
  // The length is counted without the LF, so a line of exactly kMaxLineLength bytes is refused
  // too.
  if (line.size() >= kMaxLineLength) return std::nullopt;
  return line + '\n';
}

std::string position(const chess::Position& start, const std::vector<chess::Move>& moves) {
  // The standard start is sent as startpos, and any other position as its FEN.
  std::string line = start == chess::Position::start() ? "position startpos" : "position fen " + chess::write_fen(start);
  if (!moves.empty()) {
    line += " moves";
    for (chess::Move m : moves) line += ' ' + chess::write_uci(m);
  }
  return line + '\n';
}

std::string go(const Clocks& c) {
  return "go wtime " + ms(c.white_ms) + " btime " + ms(c.black_ms) + " winc " + ms(c.white_increment_ms) + " binc " +
         ms(c.black_increment_ms) + '\n';
}

std::string go_nodes(std::uint64_t nodes) { return "go nodes " + std::to_string(nodes) + '\n'; }
std::string go_movetime(std::int64_t v) { return "go movetime " + ms(v) + '\n'; }
// A depth of 0 or less is sent as "go depth 1".
std::string go_depth(int plies) { return "go depth " + std::to_string(std::max(plies, 1)) + '\n'; }

}  // namespace ruitbord::engine::uci
