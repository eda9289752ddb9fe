#include <cctype>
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

bool is_symbol_char(char c) {
  return !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '{' || c == '}' ||
           c == '(' || c == ')' || c == '[' || c == ']' || c == ';' || c == '"' || c == '$' || c == '%');
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {
    // The byte order mark that some programs put at the start of a file.
    if (text_.starts_with("\xEF\xBB\xBF")) i_ = start_ = 3;
  }

  PgnRead run() {
    while (!error_) {
      skip_space();
      if (at_end()) break;
      const char c = text_[i_];
      if (c == '%' && at_line_start()) {
        skip_line();
      } else if (c == '[') {
        if (depth_ == 0 && in_movetext_) finish_game(result_from_tag());
        read_tag();
      } else if (c == '{') {
        skip_comment();
      } else if (c == ';') {
        skip_line();
      } else if (c == '(') {
        begin_game_if_needed();
        if (++depth_ > kMaxVariationDepth) fail("variations nested too deeply");
        ++i_;
      } else if (c == ')') {
        if (depth_ == 0) fail("')' without '('");
        --depth_;
        ++i_;
      } else if (c == '$') {
        ++i_;
        std::size_t digits = 0;
        while (!at_end() && text_[i_] >= '0' && text_[i_] <= '9' && digits++ < 4) ++i_;
        if (digits == 0) fail("'$' without a number");
      } else if (is_symbol_char(c)) {
        read_symbol();
      } else {
        fail(std::string("unexpected '") + c + "'");
      }
    }
    if (!error_ && (in_game_ || in_movetext_)) {
      if (depth_ > 0)
        fail("a variation is not closed");
      else
        finish_game(result_from_tag());
    }
    return {std::move(games_), std::move(error_)};
  }

 private:
  bool at_end() const { return i_ >= text_.size(); }
  bool at_line_start() const { return i_ == start_ || text_[i_ - 1] == '\n'; }

  void fail(std::string reason) {
    if (!error_) error_ = PgnError{int(games_.size()) + 1, line_, std::move(reason)};
  }

  void advance() {
    if (text_[i_] == '\n') ++line_;
    ++i_;
  }

  void skip_space() {
    while (!at_end() && (text_[i_] == ' ' || text_[i_] == '\t' || text_[i_] == '\n' || text_[i_] == '\r' ||
            text_[i_] == '\f' || text_[i_] == '\v'))
      advance();
  }

  void skip_line() {
    while (!at_end() && text_[i_] != '\n') ++i_;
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

  void read_tag() {
    if (in_movetext_) {
      fail("a tag inside a variation");
      return;
    }
    in_game_ = true;
    ++i_;  // '['
    skip_space();
    std::string name;
    while (!at_end() && (isalnum(static_cast<unsigned char>(text_[i_])) || text_[i_] == '_')) {
      if (name.size() >= kMaxToken) return fail("a tag name too long");
      name += text_[i_++];
    }
    if (name.empty()) return fail("a tag without a name");
    skip_space();
    if (at_end() || text_[i_] != '"') return fail("tag " + name + " has no value in quotes");
    ++i_;
    std::string value;
    while (!at_end() && text_[i_] != '"') {
      if (text_[i_] == '\n') return fail("tag " + name + " has no closing quote");
      if (text_[i_] == '\\' && i_ + 1 < text_.size() && (text_[i_ + 1] == '"' || text_[i_ + 1] == '\\')) ++i_;
      if (value.size() >= kMaxTagValue) return fail("the value of tag " + name + " is too long");
      value += text_[i_++];
    }
    if (at_end()) return fail("tag " + name + " has no closing quote");
    ++i_;
    skip_space();
    if (at_end() || text_[i_] != ']') return fail("tag " + name + " has no closing ']'");
    ++i_;
    if (game_.tags.size() >= kMaxTags) return fail("too many tags");
    game_.tags.emplace_back(std::move(name), std::move(value));
  }

  void read_symbol() {
    const std::size_t start = i_;
    while (!at_end() && is_symbol_char(text_[i_])) ++i_;
    if (i_ - start > kMaxToken) return fail("a word too long in the moves");
    std::string_view token = text_.substr(start, i_ - start);
    begin_game_if_needed();
    if (error_ || depth_ > 0) return;
    // A move number: "12." or "12...", perhaps with the move glued on.
    std::size_t digits = 0;
    while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
    if (digits > 0 && digits < token.size() && token[digits] == '.') {
      token.remove_prefix(digits);
      while (!token.empty() && token.front() == '.') token.remove_prefix(1);
      if (token.empty()) return;
    } else if (digits == token.size()) {
      return;  // a bare move number
    }
    while (!token.empty() && token.front() == '.') token.remove_prefix(1);
    if (token.empty()) return;
    if (is_result(token)) return finish_game(std::string(token));
    // Annotations on their own, and "e.p." after an en passant capture.
    if (token.find_first_not_of("!?") == std::string_view::npos || token == "e.p.") return;
    const auto move = read_san(position_, token);
    if (!move) return fail("illegal or unknown move '" + std::string(token) + "'");
    game_.moves.push_back(*move);
    position_.play(*move);
  }

  void begin_game_if_needed() {
    in_game_ = true;
    if (in_movetext_) return;
    in_movetext_ = true;
    const std::string fen = game_.tag("FEN");
    if (!fen.empty()) {
      const FenRead read = read_fen(fen);
      if (!read.position) return fail("the FEN tag is not a legal position: " + read.error);
      game_.start = *read.position;
    }
    position_ = game_.start;
  }

  std::string result_from_tag() const {
    const std::string r = game_.tag("Result");
    return is_result(r) ? r : "*";
  }

  void finish_game(std::string result) {
    begin_game_if_needed();
    if (error_) return;
    game_.result = std::move(result);
    games_.push_back(std::move(game_));
    game_ = PgnGame{};
    in_game_ = in_movetext_ = false;
  }

  std::string_view text_;
  std::size_t i_ = 0;
  std::size_t start_ = 0;
  int line_ = 1;
  int depth_ = 0;
  bool in_game_ = false;
  bool in_movetext_ = false;
  PgnGame game_;
  Position position_;
  std::vector<PgnGame> games_;
  std::optional<PgnError> error_;
};

}  // namespace

std::string PgnGame::tag(std::string_view name) const {
  for (const auto& [n, v] : tags)
    if (n == name) return v;
  return {};
}

PgnRead read_pgn(std::string_view text) { return Reader(text).run(); }

}  // namespace ruitbord::chess
