#pragma once
// Positions for the opponent tests: a few pieces on an otherwise empty
// board, or the starting position.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/recorder.h"

namespace ruitbord::test {

struct Stuk {
  int veld;
  std::string code;
};
using Stelling = std::vector<Stuk>;

// Empties every slot and puts the pieces on their numbers.
inline void zet_neer(Spel& s, const Stelling& stukken) {
  s.bord.wis();
  for (const auto& st : stukken) s.bord.zet(st.veld, st.code);
}

// The candidate list as (from, to) pairs.
inline std::vector<std::pair<int, int>> kandidaten(const Spel& s) {
  std::vector<std::pair<int, int>> lijst;
  for (int k = 1; k <= s.aantal_zetten; ++k)
    lijst.emplace_back(s.van_lijst[static_cast<unsigned>(k)],
                       s.naar_lijst[static_cast<unsigned>(k)]);
  return lijst;
}

}  // namespace ruitbord::test

namespace ruitbord::test {

// The 32 pieces of a new game.
inline Stelling beginstelling() {
  Stelling st;
  for (int k = 1; k <= 8; ++k) {
    const auto i = static_cast<unsigned>(k - 1);
    st.push_back({k * 10 + 1, kRij1[i]});
    st.push_back({k * 10 + 2, "pionw" + std::to_string(k)});
    st.push_back({k * 10 + 7, "pionz" + std::to_string(k)});
    st.push_back({k * 10 + 8, kRij8[i]});
  }
  return st;
}

// A new game after White's pawn from E2 to E4 (52 to 54).
inline Stelling na_52_54() {
  Stelling st = beginstelling();
  for (auto& stuk : st)
    if (stuk.veld == 52) stuk.veld = 54;
  return st;
}

}  // namespace ruitbord::test
