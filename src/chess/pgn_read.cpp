#include <cstddef>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "chess/san.h"

namespace ruitbord::chess {

namespace {

constexpr std::size_t kMaxToken = 255;
constexpr std::size_t kMaxTagValue = 4096;
constexpr std::size_t kMaxTags = 1024;
constexpr int kMaxVariationDepth = 64;

bool is_result(std::string_view t) { return t == "1-0" || t == "0-1" || t == "1/2-1/2" || t == "*"; }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_symbol_char(char c) {
  return !(is_space(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == '[' || c == ']' || c == ';' ||
           c == '"' || c == '$' || c == '%');
}

bool is_tag_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
         c == '#' || c == '=' || c == ':' || c == '-';
}

// What annotators write beside a move: "!?", "+/-", "=", "+-", "N", and the
// same glyphs in Unicode.
bool is_annotation(std::string_view t) {
  if (t == "N" || t == "D" || t == "e.p." || t == "ep") return true;
  for (char c : t) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && c != '!' && c != '?' && c != '+' && c != '-' && c != '=' && c != '/' && c != '~') return false;
  }
  return true;
}

// A move that passes the turn, as some programs write one.
bool is_null_move(std::string_view t) { return t == "--" || t == "Z0" || t == "0000" || t == "@@@@"; }

// Bytes that text files do not hold (a tab, the line ends and the old
// end-of-file mark 0x1A aside).
bool has_control_bytes(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && !is_space(c) && u != 0x1A) return true;
  }
  return false;
}

// A word of the file in a reason: what cannot be shown is written in hex.
std::string quoted(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s = "'";
  for (char c : word) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      s += "\\x";
      s += kHex[u >> 4];
      s += kHex[u & 15];
    } else {
      s += c;
    }
  }
  return s + "'";
}

class Reader {
 public:
  Reader(std::string_view text, const PgnLimits& limits) : text_(text), limits_(limits) {
    // The byte order mark that some programs put at the start of a file.
    if (text_.starts_with("\xEF\xBB\xBF")) i_ = start_ = 3;
  }

  PgnRead run() {
    if (text_.size() > limits_.max_bytes) {
      constexpr std::size_t mb = std::size_t{1} << 20;
      refuse(PgnError::Kind::too_large,
             "it holds more than " + (limits_.max_bytes % mb == 0 ? std::to_string(limits_.max_bytes / mb) + " MB"
                                                                   : std::to_string(limits_.max_bytes) + " bytes"));
    }
    while (!refused_) {
      skip_space();
      if (at_end()) break;
      token_ = i_;
      token_line_ = line_;
      const char c = text_[i_];
      if (c == '%' && at_line_start()) {
        skip_line();
        continue;
      }
      if (c == '[') {
        if (in_movetext_ && (depth_ == 0 || at_line_start())) {
          // The next game's tags; a variation left open ends with its game.
          if (depth_ > 0) fail("a variation is not closed");
          finish_game(result_from_tag(), last_end_);
          if (refused_) break;
        }
        if (in_movetext_) {
          fail("a tag inside a variation");
          ++i_;
        } else {
          read_tag();
        }
      } else if (c == '{') {
        if (in_game_) game_.passed_over = true;
        skip_comment();
      } else if (c == ';') {
        if (in_game_) game_.passed_over = true;
        skip_line();
      } else if (c == '(') {
        begin_game_if_needed();
        game_.passed_over = true;
        if (++depth_ > kMaxVariationDepth) fail("variations nested too deeply");
        ++i_;
      } else if (c == ')' || c == '}') {
        // Closes a variation; a stray one, as other programs do, is passed over.
        if (c == ')' && depth_ > 0) --depth_;
        ++i_;
      } else if (c == '$') {
        if (in_game_) game_.passed_over = true;
        ++i_;
        std::size_t digits = 0;
        while (!at_end() && text_[i_] >= '0' && text_[i_] <= '9' && digits++ < 4) ++i_;
        if (digits == 0) fail("'$' without a number");
      } else if (is_symbol_char(c)) {
        read_symbol();
      } else {
        fail("unexpected " + quoted(text_.substr(i_, 1)));
        ++i_;
      }
      if (in_game_) last_end_ = i_;
    }
    if (!refused_ && in_game_) {
      if (depth_ > 0) fail("a variation is not closed");
      finish_game(result_from_tag(), last_end_);
    }
    PgnRead read;
    if (refused_) {
      read.error = std::move(refused_);
      return read;
    }
    if (games_.empty() && !entries_.empty() && (!recognized_ || has_control_bytes(text_))) {
      read.error = PgnError{0, entries_.front().error->line, "nothing in it reads as PGN", PgnError::Kind::not_pgn};
      return read;
    }
    for (const PgnEntry& e : entries_)
      if (e.error) {
        read.error = e.error;
        break;
      }
    read.games = std::move(games_);
    read.entries = std::move(entries_);
    return read;
  }

 private:
  bool at_end() const { return i_ >= text_.size(); }
  bool at_line_start() const {
    for (std::size_t j = i_; j > start_; --j) {
      const char c = text_[j - 1];
      if (c == '\n' || c == '\r') return true;
      if (c != ' ' && c != '\t') return false;
    }
    return true;
  }

  void refuse(PgnError::Kind kind, std::string reason) {
    refused_ = PgnError{0, line_, std::move(reason), kind};
    games_.clear();
    entries_.clear();
  }

  // The game begins at the word being read.
  void open_game() {
    if (in_game_) return;
    if (entries_.size() >= limits_.max_games) {
      refuse(PgnError::Kind::too_large, "it holds more than " + std::to_string(limits_.max_games) + " games");
      return;
    }
    in_game_ = true;
    entry_ = PgnEntry{};
    entry_.begin = token_;
    entry_.line = token_line_;
    last_end_ = token_;
  }

  // The game's first fault; the rest of it is passed over up to its end.
  void fail(std::string reason) {
    open_game();
    if (!refused_ && !entry_.error)
      entry_.error = PgnError{int(entries_.size()) + 1, line_, std::move(reason), PgnError::Kind::game};
  }

  bool skipping() const { return entry_.error.has_value() || after_null_move_; }

  void advance() {
    const char c = text_[i_++];
    // A line ends with "\n", "\r\n" or, in old files, "\r" alone.
    if (c == '\n' || (c == '\r' && (at_end() || text_[i_] != '\n'))) ++line_;
  }

  void skip_space() {
    while (!at_end() && is_space(text_[i_])) advance();
  }

  void skip_line() {
    while (!at_end() && text_[i_] != '\n' && text_[i_] != '\r') ++i_;
  }

  void skip_comment() {
    const int start = line_;
    while (!at_end() && text_[i_] != '}') advance();
    if (at_end()) {
      line_ = start;
      fail("a comment '{' is not closed");
      return;
    }
    ++i_;
  }

  // One tag, on its line: [Name "value"]. A quote inside the value is
  // taken as part of it when the value goes on after it, as other programs
  // read it. A broken tag marks its game, and the rest of its line is
  // passed over.
  void read_tag() {
    open_game();
    if (refused_) return;
    ++i_;  // '['
    while (!at_end() && (text_[i_] == ' ' || text_[i_] == '\t')) ++i_;
    const std::size_t name_start = i_;
    while (!at_end() && is_tag_name_char(text_[i_])) ++i_;
    const std::string_view name_view = text_.substr(name_start, i_ - name_start);
    if (name_view.size() > kMaxToken) return broken_tag("a tag name too long");
    const std::string name(name_view);
    if (name.empty()) return broken_tag("a tag without a name");
    while (!at_end() && (text_[i_] == ' ' || text_[i_] == '\t')) ++i_;
    if (at_end() || text_[i_] != '"') return broken_tag("tag " + name + " has no value in quotes");
    ++i_;
    std::string value;
    for (;;) {
      if (at_end() || text_[i_] == '\n' || text_[i_] == '\r') return broken_tag("tag " + name + " has no closing quote");
      char c = text_[i_];
      if (c == '"') {
        std::size_t j = i_ + 1;
        while (j < text_.size() && (text_[j] == ' ' || text_[j] == '\t')) ++j;
        if (j < text_.size() && text_[j] == ']') {
          i_ = j + 1;
          break;
        }
        if (j >= text_.size() || text_[j] == '\n' || text_[j] == '\r') {
          i_ = j;
          return broken_tag("tag " + name + " has no closing ']'");
        }
      } else if (c == '\\' && i_ + 1 < text_.size() && (text_[i_ + 1] == '"' || text_[i_ + 1] == '\\')) {
        c = text_[++i_];
      }
      if (value.size() >= kMaxTagValue) return broken_tag("the value of tag " + name + " is too long");
      value += c;
      ++i_;
    }
    recognized_ = true;
    if (game_.tags.size() >= kMaxTags) return fail("too many tags");
    if (++tags_ > limits_.max_tags) {
      refuse(PgnError::Kind::too_large, "it holds more than " + std::to_string(limits_.max_tags) + " tags");
      return;
    }
    if (name == "FEN") fen_line_ = token_line_;
    game_.tags.emplace_back(name, std::move(value));
  }

  void broken_tag(std::string reason) {
    fail(std::move(reason));
    skip_line();
  }

  void read_symbol() {
    const std::size_t start = i_;
    while (!at_end() && is_symbol_char(text_[i_])) ++i_;
    begin_game_if_needed();
    if (refused_) return;
    if (i_ - start > kMaxToken) return fail("a word too long in the moves");
    std::string_view token = text_.substr(start, i_ - start);
    if (depth_ > 0) return;
    // A move number: "12." or "12...", perhaps with the move glued on.
    std::size_t digits = 0;
    while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
    if (digits > 0 && digits < token.size() && token[digits] == '.') {
      recognized_ = true;
      token.remove_prefix(digits);
      while (!token.empty() && token.front() == '.') token.remove_prefix(1);
      if (token.empty()) return;
    } else if (digits == token.size()) {
      recognized_ = true;
      return;  // a bare move number
    }
    while (!token.empty() && token.front() == '.') token.remove_prefix(1);
    if (token.empty()) return;
    if (is_result(token)) {
      recognized_ = true;
      return finish_game(std::string(token), i_);
    }
    if (skipping()) return;
    if (is_null_move(token)) {
      // Only the moves before it are read: a position has no null move.
      after_null_move_ = game_.passed_over = true;
      return;
    }
    if (is_annotation(token)) {
      game_.passed_over = true;
      return;
    }
    if (game_.moves.size() >= limits_.max_plies)
      return fail("more than " + std::to_string(limits_.max_plies) + " moves");
    const auto move = read_san(position_, token);
    if (!move) return fail("illegal or unknown move " + quoted(token));
    recognized_ = true;
    game_.moves.push_back(*move);
    position_.play(*move);
  }

  void begin_game_if_needed() {
    open_game();
    if (in_movetext_ || refused_) return;
    in_movetext_ = true;
    const std::string fen = game_.tag("FEN");
    if (!fen.empty()) {
      const FenRead read = read_fen(fen);
      if (!read.position) {
        // Named at the tag's line, where the fault is.
        const int line = line_;
        line_ = fen_line_;
        fail("the FEN tag is not a legal position: " + read.error);
        line_ = line;
        return;
      }
      game_.start = *read.position;
    }
    position_ = game_.start;
  }

  std::string result_from_tag() const {
    const std::string r = game_.tag("Result");
    return is_result(r) ? r : "*";
  }

  void finish_game(std::string result, std::size_t end) {
    begin_game_if_needed();
    if (refused_) return;
    entry_.end = end;
    if (!entry_.error) {
      game_.result = std::move(result);
      entry_.game = games_.size();
      games_.push_back(std::move(game_));
    }
    entries_.push_back(std::move(entry_));
    game_ = PgnGame{};
    entry_ = PgnEntry{};
    in_game_ = in_movetext_ = after_null_move_ = false;
    depth_ = 0;
  }

  std::string_view text_;
  const PgnLimits& limits_;
  std::size_t i_ = 0;
  std::size_t start_ = 0;
  std::size_t token_ = 0;     // where the word being read begins
  int token_line_ = 1;
  std::size_t last_end_ = 0;  // the end of the game's last word so far
  int line_ = 1;
  int fen_line_ = 1;  // the line of the game's FEN tag
  int depth_ = 0;
  std::size_t tags_ = 0;
  bool in_game_ = false;
  bool in_movetext_ = false;
  bool after_null_move_ = false;
  bool recognized_ = false;  // a tag, a move number, a move or a result
  PgnGame game_;
  PgnEntry entry_;
  Position position_;
  std::vector<PgnGame> games_;
  std::vector<PgnEntry> entries_;
  std::optional<PgnError> refused_;
};

}  // namespace

std::string PgnGame::tag(std::string_view name) const {
  for (const auto& [n, v] : tags)
    if (n == name) return v;
  return {};
}

PgnRead read_pgn(std::string_view text, const PgnLimits& limits) { return Reader(text, limits).run(); }

}  // namespace ruitbord::chess
