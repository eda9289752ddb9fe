/*
 * Writes a game as PGN text: the seven roster tags in fixed order, SetUp and FEN when the game
 * does not begin from the start position, the game's other tags, a blank line, then the movetext.
 * The movetext comes from replaying each move on a copy of the start position, so write_san always
 * sees the position before its move. Lines wraps the words, and the result token ends the
 * movetext.
 */
#include <array>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "chess/san.h"

namespace ruitbord::chess {

namespace {

// The export format keeps lines shorter than 80 characters.
constexpr std::size_t kLineWidth = 79;

// Roster tags are written in this order, each with the value used when the game has none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSevenTagRoster = {{
    {"Event", "?"},
    {"Site", "?"},
    {"Date", "????.??.??"},
    {"Round", "?"},
    {"White", "?"},
    {"Black", "?"},
    {"Result", "*"},
}};

bool in_roster(std::string_view name) {
  for (const auto& [n, _] : kSevenTagRoster)
    if (n == name) return true;
  return false;
}

// Quotes and backslashes get a backslash before them, so the value a"b is written as "a\"b".
std::string tag_line(std::string_view name, std::string_view value) {
  std::string s = "[" + std::string(name) + " \"";
  for (char c : value) {
    if (c == '"' || c == '\\') s += '\\';
    // A tag stays on its line.
    s += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return s + "\"]\n";
}

// Joins the movetext's words into lines of at most 79 characters.
class Lines {
 public:
  void add(const std::string& word) {
    // A word that would push the line past 79 starts a new line, e.g. a 77-character line plus "
    // Nf3" makes 81. A word is never put on a new line while the current line is empty, so no line
    // is left empty.
    if (!line_.empty() && line_.size() + 1 + word.size() > kLineWidth) {
      text_ += line_ + '\n';
      line_.clear();
    }
    if (!line_.empty()) line_ += ' ';
    line_ += word;
  }
  std::string finish() { return text_ + line_ + '\n'; }

 private:
  std::string text_, line_;
};

}  // namespace

std::string write_pgn(const PgnGame& game) {
  std::string out;
  for (const auto& [name, fallback] : kSevenTagRoster) {
    // Result comes from game.result, and a Result tag in the tags is skipped below; an empty value
    // takes the roster's fallback.
    std::string value = name == "Result" ? game.result : game.tag(name);
    out += tag_line(name, value.empty() ? fallback : std::string_view(value));
  }
  // Any difference from the start position, clocks or side to move included, adds SetUp and FEN,
  // and the loop below skips those names in the tags so they are not written twice.
  const bool set_up = !(game.start == Position::start());
  if (set_up) {
    out += tag_line("SetUp", "1");
    out += tag_line("FEN", write_fen(game.start));
  }
  for (const auto& [name, value] : game.tags)
    if (!in_roster(name) && name != "SetUp" && name != "FEN") out += tag_line(name, value);
  out += '\n';

  Lines lines;
  Position pos = game.start;
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    // Each White move gets its number; a game whose first move is Black's opens with, e.g.,
    // "12...".
    if (pos.side_to_move() == white)
      lines.add(std::to_string(pos.fullmove_number()) + ".");
    else if (i == 0)
      lines.add(std::to_string(pos.fullmove_number()) + "...");
    lines.add(write_san(pos, game.moves[i]));
    pos.play(game.moves[i]);
  }
  lines.add(game.result);
  // The last newline leaves a blank line after the game.
  return out + lines.finish() + '\n';
}

}  // namespace ruitbord::chess
