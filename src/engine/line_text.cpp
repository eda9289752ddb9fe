/*
 * Checks an engine line byte by byte and provides the small parsers that the protocol readers
 * build on. Printable ASCII and tabs pass, any other byte below 0x80 is a fault, and a byte from
 * 0x80 on must start a well-formed UTF-8 sequence. The other functions split at blanks, read
 * bounded whole numbers and test coordinate move syntax. They keep no state.
 */
#include "engine/line_text.h"

#include <charconv>

namespace ruitbord::engine {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t utf8_length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n;
  unsigned min;
  unsigned code;
  if (c < 0x80) return 1;
  // Lead bytes 0x80 to 0xc1 and 0xf5 and above fall through to 0, since no well-formed sequence
  // starts with them.
  if (c >= 0xc2 && c <= 0xdf) n = 2, min = 0x80, code = c & 0x1f;
  else if (c >= 0xe0 && c <= 0xef) n = 3, min = 0x800, code = c & 0x0f;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, min = 0x10000, code = c & 0x07;
  else return 0;
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (b(i) & 0x3f);
  }
  // Overlong forms fail the minimum: E0 80 80 decodes to 0, which is below 0x800. Surrogates D800
  // to DFFF and code points past 10FFFF are refused as well.
  if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return n;
}

}  // namespace

std::optional<std::string> line_fault(std::string_view line) {
  if (line.size() > kMaxLineLength) return "a line longer than " + std::to_string(kMaxLineLength) + " bytes";
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7f) {
      ++i;
      continue;
    }
    if (c < 0x80) {
      if (c != '\t') return "a control character in the line";
      ++i;
      continue;
    }
    // The view is at most four bytes long and shorter near the line's end, where utf8_length
    // returns 0 for a sequence that would run past it.
    const std::size_t n = utf8_length(line.substr(i, 4));
    if (n == 0) return "bytes that are not UTF-8";
    i += n;
  }
  return std::nullopt;
}

std::string_view without_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The words are views into `text` and stay valid only as long as the text they came from.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Twenty characters hold a minus and the 19 digits of any int64 value, so longer text is refused
// before parsing.
std::optional<std::int64_t> read_number(std::string_view text, std::int64_t lo, std::int64_t hi) {
  // from_chars takes a minus but no plus; a lone "-" or "-" with no digit fails.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text such as "12x" leaves `end` short of the text's end. A value beyond int64 sets an
  // error; both cases give nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

bool is_long_algebraic(std::string_view t) {
  const auto file = [](char c) { return c >= 'a' && c <= 'h'; };
  const auto rank = [](char c) { return c >= '1' && c <= '8'; };
  if (t.size() != 4 && t.size() != 5) return false;
  if (!file(t[0]) || !rank(t[1]) || !file(t[2]) || !rank(t[3])) return false;
  // A fifth character must be a lowercase promotion piece, so "e7e8k" and "e7e8Q" both fail.
  return t.size() == 4 || t[4] == 'q' || t[4] == 'r' || t[4] == 'b' || t[4] == 'n';
}

}  // namespace ruitbord::engine
