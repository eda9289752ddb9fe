#pragma once
// What every engine line goes through before it is read: the checks of its
// bytes, the words, the bounded numbers and long algebraic move syntax.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruitbord::engine {

// No line an engine sends is longer; a longer one is a fault, not a line.
inline constexpr std::size_t kMaxLineLength = 8192;

// No more moves of a principal variation are kept than a player can read
// in the analysis: a line may hold some 1,500 moves, and each one kept is
// played out and written again for every update.
inline constexpr std::size_t kMaxPvMoves = 64;

// A line that is not the engine's protocol at all: the protocol lets an
// engine print other lines, and the program ignores them.
struct Unknown {
  std::string line;
  friend bool operator==(const Unknown&, const Unknown&) = default;
};

// A line that starts as one of the protocol's but breaks its form, or
// bytes that are no line of text at all (then `line` is empty).
struct Malformed {
  std::string line;
  std::string reason;
  friend bool operator==(const Malformed&, const Malformed&) = default;
};

// Why the bytes of a line cannot be read as text: too long, a control
// character other than a tab (a NUL among them), or UTF-8 that is broken.
// Nothing when the line is fine.
std::optional<std::string> line_fault(std::string_view line);

// The line without one trailing carriage return.
std::string_view without_cr(std::string_view line);

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> split_words(std::string_view text);

// A whole number in [lo, hi]: an optional minus and decimal digits, nothing
// else. Nothing when the text is not one or lies outside.
std::optional<std::int64_t> read_number(std::string_view text, std::int64_t lo, std::int64_t hi);

// Long algebraic syntax: "e2e4", "e7e8q". Says nothing of legality.
bool is_long_algebraic(std::string_view text);

}  // namespace ruitbord::engine
