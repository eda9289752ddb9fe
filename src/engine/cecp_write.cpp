/*
 * Builds the text lines sent to a CECP engine, each ending in a newline: feature answers, a
 * position by setboard or by edit, a move, and time and depth controls.
 */
#include "engine/cecp_write.h"

#include <algorithm>
#include <cctype>

#include "chess/fen.h"
#include "chess/square_names.h"
#include "chess/uci.h"

namespace ruitbord::engine::cecp {

namespace {

// Only a feature name of 1 to 64 letters, digits or underscores gets an answer, so the reply is
// one line of two words; anything else gives nullopt.
std::optional<std::string> answer(std::string_view word, std::string_view feature) {
  if (feature.empty() || feature.size() > 64 ||
      !std::all_of(feature.begin(), feature.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
    return std::nullopt;
  return std::string(word) + ' ' + std::string(feature) + '\n';
}

// Negative values are sent as 0.
std::string number_line(std::string_view command, std::int64_t v) {
  return std::string(command) + ' ' + std::to_string(std::max<std::int64_t>(v, 0)) + '\n';
}

}  // namespace

std::optional<std::string> accepted(std::string_view feature) { return answer("accepted", feature); }
std::optional<std::string> rejected(std::string_view feature) { return answer("rejected", feature); }

std::string setboard(const chess::Position& pos) { return "setboard " + chess::write_fen(pos) + '\n'; }

// In edit mode "#" clears the board, the white pieces are sent first, "c" switches to black, and
// "." leaves edit mode; each piece line is its letter followed by the square name.
std::vector<std::string> edit(const chess::Position& pos) {
  std::vector<std::string> lines = {"edit\n", "#\n"};
  for (chess::Color c : {chess::white, chess::black}) {
    if (c == chess::black) lines.push_back("c\n");
    for (chess::Square s = 0; s < 64; ++s) {
      const chess::Piece p = pos.piece_on(s);
      if (p == chess::no_piece || chess::color_of(p) != c) continue;
      lines.push_back(std::string(1, "PNBRQK"[chess::type_of(p)]) + chess::square_name(s) + '\n');
    }
  }
  lines.push_back(".\n");
  return lines;
}

std::string user_move(chess::Move m, bool usermove) {
  return (usermove ? "usermove " : "") + chess::write_uci(m) + '\n';
}

// Base time is in minutes, with :SS added only when seconds remain: 90 gives "1:30", 65 gives
// "1:05" and 120 gives "2". Negative arguments become 0.
std::string level(int moves_per_session, std::int64_t base_seconds, std::int64_t increment_seconds) {
  base_seconds = std::max<std::int64_t>(base_seconds, 0);
  std::string base = std::to_string(base_seconds / 60);
  if (base_seconds % 60 != 0) {
    const std::int64_t s = base_seconds % 60;
    base += (s < 10 ? ":0" : ":") + std::to_string(s);
  }
  return "level " + std::to_string(std::max(moves_per_session, 0)) + ' ' + base + ' ' +
         std::to_string(std::max<std::int64_t>(increment_seconds, 0)) + '\n';
}

std::string st(std::int64_t seconds) { return number_line("st", seconds); }
// Depth is always at least one ply.
std::string sd(int plies) { return number_line("sd", std::max(plies, 1)); }
std::string time(std::int64_t centiseconds) { return number_line("time", centiseconds); }
std::string otim(std::int64_t centiseconds) { return number_line("otim", centiseconds); }
std::string ping(std::int64_t number) { return number_line("ping", number); }

}  // namespace ruitbord::engine::cecp
