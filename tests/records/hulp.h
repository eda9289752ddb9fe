#pragma once
// Helpers for the game-file, recent-list and demo tests.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "support/recorder.h"

namespace ruitbord::test {

// The folder of these tests, tests/records.
inline std::filesystem::path testmap() { return std::filesystem::path(__FILE__).parent_path(); }

// A file of tests/records/data.
inline std::string testdata(const std::string& naam) { return lees(testmap() / "data" / naam); }

inline void schrijf(const std::filesystem::path& pad, const std::string& inhoud) {
  std::ofstream(pad, std::ios::binary) << inhoud;
}

// A file of CR LF lines with line `nr` (counted from 1) replaced.
inline std::string met_regel(const std::string& bestand, int nr, const std::string& tekst) {
  std::string uit;
  int regel = 1;
  for (std::size_t i = 0; i < bestand.size(); ++regel) {
    const auto einde = bestand.find("\r\n", i);
    uit += (regel == nr ? tekst : bestand.substr(i, einde - i)) + "\r\n";
    i = einde + 2;
  }
  return uit;
}

// Ten moves with four captures (a pawn of each side, Black's knight and
// White's queen), then a refused rook move; `van` is then cleared, as after
// opening a file saved before the first click. data/middenspel.rb2 holds
// this position.
inline void speel_middenspel(TestPartij& t) {
  t.partij.opstelling.nieuw_spel();
  constexpr std::pair<int, int> kZetten[] = {{52, 54}, {47, 45}, {54, 45}, {28, 36}, {45, 36},
                                             {27, 36}, {51, 55}, {67, 66}, {12, 13}, {66, 55}};
  for (const auto& [van, naar] : kZetten) t.zet(van, naar);
  t.zet(11, 22);
  t.klikstand(t.s.klik(), Getal{});
}

}  // namespace ruitbord::test
