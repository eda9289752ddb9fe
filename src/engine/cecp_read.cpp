/*
 * Parses one line from a CECP engine into a typed event. read_cecp_line checks the line, splits it
 * into words and tests the first word against each known form in a fixed order, handing the line
 * to a reader for features, thinking output, results, illegal moves or errors. An unmatched line
 * becomes Unknown, and a recognised form with bad contents becomes Malformed with the line and a
 * reason. The only state consulted is the san flag, which after_features sets from earlier feature
 * lines.
 */
#include "engine/cecp_read.h"

#include <algorithm>
#include <cctype>

namespace ruitbord::engine {

namespace {

using Words = std::vector<std::string_view>;
// 10^18, the upper bound for time, node and extra counts, safely below the int64 maximum of about
// 9.2 * 10^18.
constexpr std::int64_t kMaxCount = 1'000'000'000'000'000'000;

Malformed bad(std::string_view line, std::string reason) { return Malformed{std::string(line), std::move(reason)}; }

// The line after its first word and the blanks that follow it.
std::string_view rest_after(std::string_view line, std::string_view word) {
  // word must be a view into line, since its position is found by pointer difference; a view into
  // a copy would give a wrong index.
  std::size_t i = word.data() + word.size() - line.data();
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return line.substr(i);
}

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A move as the engine may write it. Coordinates ("e2e4", "e7e8q", also
// "e7e8Q" and "e7e8=q") come back in long algebraic form; castling ("O-O",
// "0-0-0") and, with san=1, SAN stay as written. Nothing when no move.
std::optional<std::string> move_text(std::string_view t, bool san) {
  // Coordinate form: 4 to 6 characters, the first four a long algebraic move, then an optional '='
  // and one promotion letter. "e7e8=Q" leaves "Q", lowered to give "e7e8q"; "e7e8qq" has two
  // letters and is refused.
  if (t.size() >= 4 && t.size() <= 6 && is_long_algebraic(t.substr(0, 4))) {
    std::string_view promo = t.substr(4);
    if (!promo.empty() && promo.front() == '=') promo.remove_prefix(1);
    if (promo.empty()) return std::string(t.substr(0, 4));
    if (promo.size() == 1) {
      const char c = char(promo[0] | 0x20);  // lower case
      if (c == 'q' || c == 'r' || c == 'b' || c == 'n') return std::string(t.substr(0, 4)) + c;
    }
    return std::nullopt;
  }
  if (t == "O-O" || t == "O-O-O" || t == "0-0" || t == "0-0-0") return std::string(t);
  // A SAN move is 2 to 8 characters from kSan; only the characters are checked, not their order.
  if (!san || t.size() < 2 || t.size() > 8) return std::nullopt;
  constexpr std::string_view kSan = "abcdefgh12345678KQRBNOx=+#-";
  if (t.find_first_not_of(kSan) != std::string_view::npos) return std::nullopt;
  return std::string(t);
}

// Reads blank-separated NAME=VALUE pairs, the name made of letters, digits and underscores. A
// quoted value may hold blanks and must be followed by a blank or the end; an unquoted value runs
// to the next blank and may not hold a quote. Example: myname="Fairy Max" done=0 gives (myname,
// Fairy Max) and (done, 0).
CecpEvent read_feature(std::string_view line, std::string_view rest) {
  Feature f;
  std::size_t i = 0;
  const auto blank = [&] { return rest[i] == ' ' || rest[i] == '\t'; };
  while (true) {
    while (i < rest.size() && blank()) ++i;
    if (i == rest.size()) break;
    const std::size_t name_start = i;
    while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_')) ++i;
    // An empty name, or a name not followed by '=', is refused: "done" and "=1" are both
    // Malformed.
    if (i == name_start || i == rest.size() || rest[i] != '=') return bad(line, "a feature without NAME=VALUE");
    std::string name(rest.substr(name_start, i - name_start));
    ++i;
    std::string value;
    if (i < rest.size() && rest[i] == '"') {
      const std::size_t close = rest.find('"', i + 1);
      if (close == std::string_view::npos) return bad(line, "a feature value without its closing quote");
      value = rest.substr(i + 1, close - i - 1);
      i = close + 1;
      if (i < rest.size() && !blank()) return bad(line, "a feature value glued to the next");
    } else {
      const std::size_t start = i;
      while (i < rest.size() && !blank()) ++i;
      value = rest.substr(start, i - start);
      if (value.empty()) return bad(line, "a feature without a value");
      if (value.find('"') != std::string::npos) return bad(line, "a quote inside a feature value");
    }
    f.pairs.emplace_back(std::move(name), std::move(value));
  }
  if (f.pairs.empty()) return bad(line, "a feature line without features");
  return f;
}

// With a tab, every word before it must be a number (4 to 7 of them) and the pv follows the tab;
// without one, the first four words are the numbers and the rest is the pv. Example: "9 156 1084
// 48000 Nf3 Nc6" gives ply 9, score 156, time 1084, nodes 48000, pv Nf3 Nc6.
CecpEvent read_thinking(std::string_view line) {
  // Before a tab stand the numbers; without one, the first four words.
  const std::size_t tab = line.find('\t');
  const Words head = split_words(line.substr(0, tab));
  std::size_t count = tab == std::string_view::npos ? std::min<std::size_t>(head.size(), 4) : head.size();
  if (count < 4) return bad(line, "thinking output without ply, score, time and nodes");
  if (count > 7) return bad(line, "thinking output with more than seven numbers");
  Thinking t;
  const auto ply = read_number(head[0], 0, 1000);
  const auto score = read_number(head[1], -kMaxCecpScore, kMaxCecpScore);
  const auto time = read_number(head[2], 0, kMaxCount);
  const auto nodes = read_number(head[3], 0, kMaxCount);
  if (!ply || !score || !time || !nodes) return bad(line, "thinking output with a number out of range");
  t.ply = int(*ply);
  t.score = int(*score);
  t.time_cs = *time;
  t.nodes = *nodes;
  // Numbers five to seven fill seldepth, nps and tbhits in that order; any that are not given stay
  // empty.
  std::optional<std::int64_t>* extra[] = {&t.seldepth, &t.nps, &t.tbhits};
  for (std::size_t k = 4; k < count; ++k) {
    *extra[k - 4] = read_number(head[k], 0, kMaxCount);
    if (!*extra[k - 4]) return bad(line, "thinking output with a number out of range");
  }
  // Without a tab the pv starts at the fifth word, located by its offset in line; with fewer than
  // five words it is empty.
  const std::string_view pv_text = tab == std::string_view::npos
                                       ? (head.size() > 4 ? line.substr(head[4].data() - line.data()) : std::string_view{})
                                       : line.substr(tab + 1);
  for (std::string_view w : split_words(pv_text)) {
    // Words past kMaxPvWords are dropped, not refused.
    if (t.pv.size() == kMaxPvWords) break;
    t.pv.emplace_back(w);
  }
  return t;
}

// The caller has already matched w[0] to one of the four result words, so anything else here is
// "*", unfinished.
CecpEvent read_result(std::string_view line, const Words& w) {
  GameResult r{};
  if (w[0] == "1-0") r.outcome = GameResult::white_wins;
  else if (w[0] == "0-1") r.outcome = GameResult::black_wins;
  else if (w[0] == "1/2-1/2") r.outcome = GameResult::draw;
  else r.outcome = GameResult::unfinished;
  const std::string_view rest = rest_after(line, w[0]);
  // A bare result has an empty comment; any text after it must begin with '{', and the comment
  // runs to the first '}', so "1-0 {White mates}" gives "White mates".
  if (rest.empty()) return r;
  if (rest.front() != '{') return bad(line, "a result followed by other than a {comment}");
  const std::size_t close = rest.find('}');
  if (close == std::string_view::npos) return bad(line, "a result comment without its closing brace");
  r.comment = rest.substr(1, close - 1);
  return r;
}

// "Illegal move: e2e5", "Illegal move (reason): e2e5", "Illegal move:e2e5".
CecpEvent read_illegal(std::string_view line, std::string_view after) {
  // Skips spaces, takes an optional parenthesised reason, then needs a colon followed by the move:
  // "Illegal move (not your turn): e2e5" gives reason "not your turn" and move "e2e5". The move is
  // kept as written, not checked by move_text.
  IllegalMove m;
  while (!after.empty() && after.front() == ' ') after.remove_prefix(1);
  if (!after.empty() && after.front() == '(') {
    const std::size_t close = after.find(')');
    if (close == std::string_view::npos) return bad(line, "an illegal move's reason without its closing parenthesis");
    m.reason = after.substr(1, close - 1);
    after.remove_prefix(close + 1);
  }
  while (!after.empty() && after.front() == ' ') after.remove_prefix(1);
  if (after.empty() || after.front() != ':') return bad(line, "an illegal move without a colon");
  const Words w = split_words(after.substr(1));
  if (w.empty()) return bad(line, "an illegal move without the move");
  m.move = w[0];
  return m;
}

// Needs "(kind)" and then a colon; the command is everything after the colon and its spaces, so
// "Error (unknown command): usermove e2e4" gives command "usermove e2e4".
CecpEvent read_error(std::string_view line, std::string_view after) {
  if (after.empty() || after.front() != '(') return bad(line, "an error without its (kind)");
  const std::size_t close = after.find(')');
  if (close == std::string_view::npos) return bad(line, "an error kind without its closing parenthesis");
  CecpError e;
  e.kind = after.substr(1, close - 1);
  std::string_view rest = after.substr(close + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty() || rest.front() != ':') return bad(line, "an error without a colon");
  rest.remove_prefix(1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  e.command = rest;
  return e;
}

CecpEvent move_event(std::string_view line, std::string_view word, bool san) {
  if (auto m = move_text(word, san)) return CecpMove{std::move(*m)};
  return bad(line, "a move that is no move");
}

}  // namespace

CecpEvent read_cecp_line(std::string_view line, const CecpState& state) {
  line = without_cr(line);
  // A faulty line keeps no copy of its text: the Malformed has an empty line and the fault as its
  // reason.
  if (const auto fault = line_fault(line)) return Malformed{{}, *fault};
  const Words w = split_words(line);
  if (w.empty()) return Unknown{std::string(line)};
  const std::string_view first = w[0];

  // Comments are tested first, so "#12" never reaches the thinking reader; one space after '#' is
  // dropped, so "# hi" and "#hi" both give "hi".
  if (first.front() == '#') {
    std::string_view text = line.substr(first.data() - line.data() + 1);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return Comment{std::string(text)};
  }
  if (first == "feature") return read_feature(line, rest_after(line, first));
  if (first == "move") {
    if (w.size() < 2) return bad(line, "move without a move");
    return move_event(line, w[1], state.san);
  }
  // My move is: e2e4 / My move is : e2e4
  if (w.size() >= 4 && first == "My" && w[1] == "move" && w[2] == "is:") return move_event(line, w[3], state.san);
  if (w.size() >= 5 && first == "My" && w[1] == "move" && w[2] == "is" && w[3] == ":")
    return move_event(line, w[4], state.san);
  // 12. ... e2e4
  if (w.size() >= 3 && first.size() >= 2 && first.back() == '.' && digits(first.substr(0, first.size() - 1)) &&
      w[1] == "...")
    return move_event(line, w[2], state.san);
  if (first == "1-0" || first == "0-1" || first == "1/2-1/2" || first == "*") return read_result(line, w);
  if (digits(first)) return read_thinking(line);
  const std::string_view from_first = line.substr(first.data() - line.data());
  // "Illegal move" is 12 characters long; the next character must be a space, colon or '(' so that
  // a line such as "Illegal moves" is not taken.
  if (from_first.starts_with("Illegal move") && from_first.size() > 12 && std::string_view(" :(").find(from_first[12]) != std::string_view::npos)
    return read_illegal(line, from_first.substr(12));
  if (first == "Error" || first.starts_with("Error(")) {
    // Drops the five letters of "Error" and the blanks after them, so both "Error (x): y" and
    // "Error(x): y" reach read_error with '(' first.
    std::string_view after = from_first.substr(5);
    while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) after.remove_prefix(1);
    return read_error(line, after);
  }
  if (first == "resign") return Resign{};
  if (first == "offer" && w.size() >= 2 && w[1] == "draw") return OfferDraw{};
  if (first == "pong") {
    // The number must lie in 0..2147483647; a missing or out-of-range number gives Malformed.
    const auto n = w.size() >= 2 ? read_number(w[1], 0, 2147483647) : std::nullopt;
    if (!n) return bad(line, "pong without a number");
    return Pong{*n};
  }
  static constexpr std::string_view kTells[] = {"tellics",      "tellicsnoalias", "telluser", "tellusererror",
                                                "tellopponent", "tellothers",     "tellall",  "askuser"};
  if (std::find(std::begin(kTells), std::end(kTells), first) != std::end(kTells))
    return Tell{std::string(first), std::string(rest_after(line, first))};
  return Unknown{std::string(line)};
}

// Applies the pairs in order, so a name given twice keeps its last value. myname takes any value;
// the other known names change only for "0" or "1", and unknown names or other values leave the
// state as it was.
CecpState after_features(CecpState s, const Feature& feature) {
  for (const auto& [name, value] : feature.pairs) {
    if (name == "myname") {
      s.myname = value;
      continue;
    }
    if (value != "0" && value != "1") continue;
    const bool on = value == "1";
    if (name == "done") s.done = on;
    else if (name == "san") s.san = on;
    else if (name == "usermove") s.usermove = on;
    else if (name == "setboard") s.setboard = on;
    else if (name == "ping") s.ping = on;
    else if (name == "sigint") s.sigint = on;
    else if (name == "sigterm") s.sigterm = on;
    else if (name == "reuse") s.reuse = on;
    else if (name == "colors") s.colors = on;
    else if (name == "time") s.time = on;
    else if (name == "draw") s.draw = on;
    else if (name == "analyze") s.analyze = on;
  }
  return s;
}

}  // namespace ruitbord::engine
