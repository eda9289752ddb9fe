/*
 * Cuts a stream that arrives in chunks of any size into lines: the bytes before each LF are added
 * to the held partial line, and at the LF the line is given out with one CR dropped. Once a line
 * runs past the limit, its bytes are thrown away and only the overflow flag is kept until its LF
 * comes. finish() gives out a last line without an LF by feeding one.
 */
#include "engine/line_reader.h"

namespace ruitbord::engine {

std::vector<LineReader::Line> LineReader::feed(std::string_view bytes) {
  std::vector<Line> lines;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, lf);
    if (!overflow_) {
      // One byte over the limit is kept: it may be the CR before the LF.
      if (partial_.size() + piece.size() > max_length_ + 1) {
        overflow_ = true;
        partial_.clear();
        partial_.shrink_to_fit();
      } else {
        partial_.append(piece);
      }
    }
    // No LF in the rest of the chunk: the bytes stay held for the next feed.
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
    if (!overflow_) {
      std::string text = std::move(partial_);
      partial_.clear();
      if (!text.empty() && text.back() == '\r') text.pop_back();
      // With a limit of 4, "abcd\r" (5 bytes, let in by the one extra byte) becomes "abcd" and
      // passes, while "abcde" with no CR is given out as too long.
      if (text.size() > max_length_) lines.push_back({{}, true});
      else lines.push_back({std::move(text), false});
    } else {
      lines.push_back({{}, true});
    }
    // Cleared for every line, whether it overflowed or not, so the next line starts fresh.
    overflow_ = false;
  }
  return lines;
}

std::vector<LineReader::Line> LineReader::finish() {
  std::vector<Line> lines;
  if (overflow_) lines.push_back({{}, true});
  else if (!partial_.empty()) feed("\n").swap(lines);
  partial_.clear();
  overflow_ = false;
  return lines;
}

}  // namespace ruitbord::engine
