#pragma once
// Cuts an engine's byte stream into lines at LF, dropping a CR before it.
// The bytes come in pieces of any size; what the reader holds stays below
// the longest line allowed, so a noisy engine cannot make it grow.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/line_text.h"

namespace ruitbord::engine {

class LineReader {
 public:
  struct Line {
    std::string text;
    bool too_long = false;  // the line passed the limit: `text` is empty
    friend bool operator==(const Line&, const Line&) = default;
  };

  explicit LineReader(std::size_t max_length = kMaxLineLength) : max_length_(max_length) {}

  // The lines that the bytes complete. A line past the limit comes out
  // once, as too long, when its end arrives; its bytes are not kept.
  std::vector<Line> feed(std::string_view bytes);
  // The unfinished line at the end of the stream, if any (the engine
  // closed its output without a last line feed).
  std::vector<Line> finish();

  std::size_t held() const { return partial_.size(); }

 private:
  std::size_t max_length_;
  std::string partial_;
  bool overflow_ = false;
};

}  // namespace ruitbord::engine
