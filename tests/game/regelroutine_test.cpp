// The rule routines as the game calls them: fout is only ever set, never
// cleared, and nothing else of the game changes.
#include <gtest/gtest.h>

#include "game/regelroutine.h"

namespace ruitbord {
namespace {

TEST(Regelroutine, SetsFoutOnlyWhenTheMoveIsRefused) {
  Spel s;
  for (int n = 11; n <= 88; ++n) s.zet_veld(n, begincode(n));
  const Bord voor = s.bord();
  struct Geval {
    Regel regel;
    int van, naar;
    bool toegestaan;
  };
  const Geval gevallen[] = {
      {Regel::pionw, 52, 54, true},  {Regel::pionw, 52, 55, false},
      {Regel::paard, 21, 33, true},  {Regel::paard, 21, 41, false},
      {Regel::koning, 41, 31, true}, {Regel::toren, 11, 13, false},
  };
  for (const Geval& g : gevallen) {
    for (int fout : {0, 1}) {
      s.neem_zet(g.van, g.naar);
      if (fout == 1) s.weiger();
      else s.wis_fout();
      regelroutine(s, g.regel);
      EXPECT_EQ(s.fout(), g.toegestaan ? fout : 1) << g.van << " to " << g.naar;
      EXPECT_EQ(s.van(), g.van);
      EXPECT_EQ(s.naar(), g.naar);
    }
  }
  EXPECT_EQ(s.bord(), voor);
}

}  // namespace
}  // namespace ruitbord
