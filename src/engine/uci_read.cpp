/*
 * Turns one UCI engine line into a typed event. read_uci_line checks the bytes, splits the line
 * into words and hands it to one reader per command, chosen by the first word. The words are views
 * into the line, which lets span_text copy a value of several words with its spacing as sent. A
 * reader stops at the first rule that is broken and returns Malformed with a reason. read_info
 * passes over words it does not know.
 */
#include "engine/uci_read.h"

#include <algorithm>

namespace ruitbord::engine {

namespace {

using Words = std::vector<std::string_view>;
// 10^18 stays below the int64 maximum of about 9.2 * 10^18.
constexpr std::int64_t kMaxCount = 1'000'000'000'000'000'000;  // nodes, hits
constexpr std::int64_t kMaxTimeMs = 1'000'000'000'000;          // 30 years

// The text from word `first` to word `last` (exclusive) as the line has it.
std::string span_text(const Words& w, std::size_t first, std::size_t last) {
  // An empty range returns at once, so w[last - 1] is never read when `last` is 0.
  if (first >= last) return {};
  const char* begin = w[first].data();
  // The pointers span the words and the blanks between them, so "Skill  Level" keeps both spaces.
  // This holds only because all the words are views into the same line.
  const char* end = w[last - 1].data() + w[last - 1].size();
  return std::string(begin, end);
}

UciEvent read_id(std::string_view line, const Words& w) {
  if (w.size() < 2 || (w[1] != "name" && w[1] != "author"))
    return Malformed{std::string(line), "id names neither name nor author"};
  if (w.size() < 3) return Malformed{std::string(line), "id without a value"};
  // The value is the rest of the line, so "id name Stockfish 15.1" gives "Stockfish 15.1".
  return UciId{w[1] == "name" ? UciId::name : UciId::author, span_text(w, 2, w.size())};
}

UciEvent read_option(std::string_view line, const Words& w) {
  const auto bad = [&](const char* reason) { return Malformed{std::string(line), reason}; };
  if (w.size() < 2 || w[1] != "name") return bad("option without a name");
  // The name runs up to the first word "type", so a name may hold blanks, but a name that holds
  // the word "type" is cut off there.
  std::size_t i = 2;
  while (i < w.size() && w[i] != "type") ++i;
  // "type" right after "name": the name would be empty.
  if (i == 2) return bad("option without a name");
  if (i + 1 >= w.size()) return bad("option without a type");
  UciOption o{};
  o.name = span_text(w, 2, i);
  const std::string_view type = w[i + 1];
  if (type == "check") o.type = UciOption::check;
  else if (type == "spin") o.type = UciOption::spin;
  else if (type == "combo") o.type = UciOption::combo;
  else if (type == "button") o.type = UciOption::button;
  else if (type == "string") o.type = UciOption::string;
  else return bad("option of an unknown type");

  // The values: each keyword takes the words up to the next keyword.
  const auto keyword = [](std::string_view s) { return s == "default" || s == "min" || s == "max" || s == "var"; };
  std::optional<std::string> def, min, max;
  // This steps past "type" and its value. From here each word is either a keyword or part of the
  // value of the keyword before it.
  i += 2;
  while (i < w.size()) {
    if (!keyword(w[i])) return bad("option with a word outside its values");
    const std::string_view key = w[i];
    std::size_t end = i + 1;
    while (end < w.size() && !keyword(w[end])) ++end;
    // "default 16 min 1 max 33554432" gives def "16", min "1" and max "33554432". A repeated
    // default, min or max replaces the earlier value, while each var adds a choice.
    std::string value = span_text(w, i + 1, end);
    if (key == "default") def = std::move(value);
    else if (key == "min") min = std::move(value);
    else if (key == "max") max = std::move(value);
    else {
      // This branch is var, the only keyword left.
      if (value.empty()) return bad("combo choice without a text");
      o.choices.push_back(std::move(value));
    }
    i = end;
  }
  // Values are first checked against the type (min and max only for spin, var only for combo), and
  // only then against what each type needs.
  if (o.type != UciOption::spin && (min || max)) return bad("min or max for an option that is no spin");
  if (o.type != UciOption::combo && !o.choices.empty()) return bad("var for an option that is no combo");
  switch (o.type) {
    case UciOption::check:
      if (def != "true" && def != "false") return bad("check option without default true or false");
      break;
    case UciOption::spin: {
      constexpr std::int64_t kLimit = 1'000'000'000'000'000;
      if (!def || !min || !max) return bad("spin option without default, min and max");
      const auto d = read_number(*def, -kLimit, kLimit);
      const auto lo = read_number(*min, -kLimit, kLimit);
      const auto hi = read_number(*max, -kLimit, kLimit);
      if (!d || !lo || !hi) return bad("spin option with a number out of range");
      // "default 16 min 1 max 33554432" passes. "default 0 min 1 max 10" fails, and so does "min 5
      // max 1".
      if (*lo > *hi || *d < *lo || *d > *hi) return bad("spin option with its default outside min and max");
      o.min = *lo;
      o.max = *hi;
      break;
    }
    case UciOption::combo:
      if (!def || def->empty()) return bad("combo option without a default");
      if (o.choices.empty()) return bad("combo option without choices");
      break;
    case UciOption::button:
      if (def) return bad("button option with a default");
      break;
    case UciOption::string:
      // A missing string default and "<empty>" both end up as the empty default_value.
      if (def == "<empty>") def = "";
      break;
  }
  o.default_value = def.value_or("");
  return o;
}

UciEvent read_bestmove(std::string_view line, const Words& w) {
  const auto bad = [&](const char* reason) { return Malformed{std::string(line), reason}; };
  if (w.size() < 2) return bad("bestmove without a move");
  BestMove b;
  // "(none)" and "0000" leave `move` empty, which is the sign of no move.
  if (w[1] != "(none)" && w[1] != "0000") {
    if (!is_long_algebraic(w[1])) return bad("bestmove with a bad move");
    b.move = w[1];
  }
  // A third word that is not "ponder", and anything after the ponder move, is passed over.
  if (w.size() >= 3 && w[2] == "ponder") {
    if (w.size() < 4) return bad("ponder without a move");
    if (w[3] != "(none)" && w[3] != "0000") {
      if (!is_long_algebraic(w[3])) return bad("ponder with a bad move");
      // A ponder move needs a best move before it.
      if (b.move.empty()) return bad("ponder after no move");
      b.ponder = w[3];
    }
  }
  return b;
}

bool info_keyword(std::string_view s) {
  static constexpr std::string_view kWords[] = {
      "depth",  "seldepth", "time",     "nodes", "pv",      "multipv",        "score",   "currmove",
      "currmovenumber", "hashfull", "nps", "tbhits", "sbhits", "cpuload", "string", "refutation", "currline", "wdl", "lowerbound", "upperbound"};
  // A linear search of the twenty words. It is used to find the next field after an unknown word
  // and to tell where a move list ends.
  return std::find(std::begin(kWords), std::end(kWords), s) != std::end(kWords);
}

UciEvent read_info(std::string_view line, const Words& w) {
  const auto bad = [&](std::string reason) { return Malformed{std::string(line), std::move(reason)}; };
  Info info;
  // The bound is put on the score only at the end, because "lowerbound" and "upperbound" may come
  // before or after the score.
  Score::Bound bound = Score::exact;
  std::size_t i = 1;
  // The number after word i, within [lo, hi].
  const auto number = [&](std::int64_t lo, std::int64_t hi) -> std::optional<std::int64_t> {
    // This moves i onto the value word and the caller then steps past it. For "depth 12", i ends
    // on "12" and then passes it. When no word follows, i does not move.
    if (i + 1 >= w.size()) return std::nullopt;
    return read_number(w[++i], lo, hi);
  };
  while (i < w.size()) {
    const std::string_view key = w[i];
    if (key == "string") {
      // "string" takes the raw rest of the line, tabs and repeated blanks included, and ends the
      // parse, so keywords inside the text are not read.
      const char* start = key.data() + key.size();
      std::string_view rest(start, line.data() + line.size() - start);
      if (!rest.empty()) rest.remove_prefix(1);  // the one blank after "string"
      info.text = std::string(rest);
      break;
    }
    if (key == "pv" || key == "refutation" || key == "currline") {
      std::size_t j = i + 1;
      // For "currline 1 e2e4" the 1 is passed over. Without this, the number would end the move
      // list and make the line malformed.
      if (key == "currline" && j < w.size() && read_number(w[j], 0, 4096)) ++j;  // the cpu number
      // The moves of refutation and currline are checked but not kept.
      for (; j < w.size() && is_long_algebraic(w[j]); ++j)
        if (key == "pv" && info.pv.size() < kMaxPvMoves) info.pv.emplace_back(w[j]);
      // An empty refutation or currline passes; only an empty pv is an error.
      if (j == i + 1 && key == "pv") return bad("pv without a move");
      // The move list must end at the end of the line or at a keyword, so "pv e2e4 e7e5x" is
      // malformed rather than cut short.
      if (j < w.size() && !info_keyword(w[j])) return bad("a bad move in " + std::string(key));
      i = j;
      continue;
    }
    if (key == "score") {
      if (i + 1 >= w.size()) return bad("score without cp or mate");
      Score s;
      if (w[i + 1] == "cp") s.kind = Score::centipawns;
      else if (w[i + 1] == "mate") s.kind = Score::mate;
      else return bad("score without cp or mate");
      ++i;
      const int limit = s.kind == Score::mate ? kMaxMateMoves : kMaxCentipawns;
      const auto v = number(-limit, limit);
      if (!v) return bad("score out of range");
      // The value lies within the limit, which fits an int, so the cast loses nothing.
      s.value = int(*v);
      info.score = s;
      ++i;
      continue;
    }
    if (key == "lowerbound" || key == "upperbound") {
      // Stockfish writes the bound after the wdl that follows the score.
      bound = key == "lowerbound" ? Score::lower : Score::upper;
      ++i;
      continue;
    }
    if (key == "currmove") {
      if (i + 1 >= w.size() || !is_long_algebraic(w[i + 1])) return bad("currmove without a move");
      info.currmove = w[++i];
      ++i;
      continue;
    }
    if (key == "wdl") {
      std::array<int, 3> wdl{};
      for (int& part : wdl) {
        const auto v = number(0, 1000);
        // Each of the three numbers must be there and lie in [0, 1000].
        if (!v) return bad("wdl without three numbers of at most 1000");
        part = int(*v);
      }
      info.wdl = wdl;
      ++i;
      continue;
    }
    struct Field {
      std::string_view key;
      std::int64_t lo, hi;
    };
    static constexpr Field kFields[] = {
        {"depth", 0, kMaxDepth},       {"seldepth", 0, kMaxDepth},    {"multipv", 1, kMaxMultiPv},
        {"hashfull", 0, 1000},         {"currmovenumber", 1, 1000},   {"time", 0, kMaxTimeMs},
        {"nodes", 0, kMaxCount},       {"nps", 0, kMaxCount},         {"tbhits", 0, kMaxCount},
        {"sbhits", 0, kMaxCount},      {"cpuload", 0, 1000},
    };
    const Field* f = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& f) { return f.key == key; });
    // The unknown word is not a keyword itself, so the loop always moves past it. For "info foo 3
    // depth 5", "foo" and "3" are passed over and depth is read.
    if (f == std::end(kFields)) {
      // A word the reader does not know: skipped up to the next it knows.
      while (i < w.size() && !info_keyword(w[i])) ++i;
      continue;
    }
    const auto v = number(f->lo, f->hi);
    // A field that is the last word, or one with a value such as "x" or a number out of its range,
    // makes the whole line malformed.
    if (!v) return bad(std::string(key) + " without a number in range");
    if (key == "depth") info.depth = int(*v);
    else if (key == "seldepth") info.seldepth = int(*v);
    else if (key == "multipv") info.multipv = int(*v);
    else if (key == "hashfull") info.hashfull = int(*v);
    else if (key == "currmovenumber") info.currmove_number = int(*v);
    else if (key == "time") info.time_ms = *v;
    else if (key == "nodes") info.nodes = *v;
    else if (key == "nps") info.nps = *v;
    else if (key == "tbhits") info.tbhits = *v;
    ++i;
  }
  // A bound without any score in the line is dropped.
  if (info.score) info.score->bound = bound;
  return info;
}

}  // namespace

UciEvent read_uci_line(std::string_view line) {
  // The CR is dropped before the byte check, which would otherwise refuse a CRLF line for its
  // control character.
  line = without_cr(line);
  // Bytes that are no text are not kept: the event carries only the reason.
  if (const auto fault = line_fault(line)) return Malformed{{}, *fault};
  const Words w = split_words(line);
  // An empty line, or one of blanks and tabs only, reads as Unknown.
  if (w.empty()) return Unknown{std::string(line)};
  const std::string_view command = w[0];
  if (command == "id") return read_id(line, w);
  if (command == "option") return read_option(line, w);
  if (command == "uciok") return UciOk{};
  if (command == "readyok") return ReadyOk{};
  if (command == "bestmove") return read_bestmove(line, w);
  if (command == "info") return read_info(line, w);
  // A line whose first word is no UCI command, such as an engine's banner, is Unknown.
  return Unknown{std::string(line)};
}

}  // namespace ruitbord::engine
