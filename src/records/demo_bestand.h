#pragma once
// The demo file "Demo.dat": the lines of a move log (from square, to square
// for every move; 100 alone for a castle), read as value lines.
#include <optional>
#include <string_view>
#include <vector>

namespace ruitbord {

constexpr int kRokadeTeken = 100;   // the castle marker of the move log
constexpr int kDemoPlaatsen = 1000;  // a demo holds at most this many entries

// One entry: a move, or the castle marker (van 100, naar 0). A value that
// is not a whole number is kept as 0, so that the move is refused.
struct DemoZet {
  int van = 0;
  int naar = 0;
};

// The entries of a demo file; nothing when there are none, when the last
// move lacks its to square, or when there are more than 1000 entries.
std::optional<std::vector<DemoZet>> lees_demobestand(std::string_view bytes);

}  // namespace ruitbord
