#pragma once
// Positions for the opponent tests: a few pieces on an otherwise empty
// board, or the starting position; and the opponent on such a board, with
// a hand that records what it does to the game.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "board/stukken.h"
#include "game/spel.h"
#include "opponent/tegenstander.h"

namespace ruitbord::test {

struct Geplaatst {
  int veld;
  std::string code;
};
using Stelling = std::vector<Geplaatst>;

// Empties every slot and puts the pieces on their numbers.
inline void zet_neer(Bord& bord, const Stelling& stukken) {
  bord.wis();
  for (const auto& st : stukken) bord.zet(st.veld, st.code);
}
inline void zet_neer(Spel& spel, const Stelling& stukken) {
  spel.leeg_bord();
  for (const auto& st : stukken) spel.zet_veld(st.veld, st.code);
}

// The candidate list as (from, to) pairs.
inline std::vector<std::pair<int, int>> kandidaten(const Werkvariabelen& w) {
  std::vector<std::pair<int, int>> lijst;
  for (int k = 1; k <= w.aantal_zetten; ++k)
    lijst.emplace_back(w.van_lijst[static_cast<unsigned>(k)],
                       w.naar_lijst[static_cast<unsigned>(k)]);
  return lijst;
}

// The opponent on its own board. Its hand carries a move out on the board
// as it is, without any rule, and records the beeps and the traces.
struct Scan : Zethand {
  Bord bord;
  Tegenstander t{bord, *this};
  Werkvariabelen& w = t.werk;
  std::vector<std::pair<int, int>> gespeeld;
  int piepjes = 0;
  std::vector<std::string> sporen;

  Zetuitslag speel(int van, int naar) override {
    gespeeld.emplace_back(van, naar);
    bord.zet(naar, bord[van]);
    bord.zet(van, "");
    return Zetuitslag::gezet;
  }
  void piep() override { ++piepjes; }
  void spoor(const std::string& tekst) override { sporen.push_back(tekst); }
};

// The 32 pieces of a new game.
inline Stelling beginstelling() {
  Stelling st;
  for (int veld = 11; veld <= 88; ++veld)
    if (!begincode(veld).empty()) st.push_back({veld, begincode(veld)});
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
