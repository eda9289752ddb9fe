// The Easy level: a random allowed Black move, fixed by its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/recorder.h"
#include "opponent/levels_posities.h"

namespace ruitbord::test::niveaus {
namespace {

struct EasyPartij : TestPartij {
  EasyPartij() {
    s.zet_spelers(1);
    partij.niveaus.zet_niveau(Niveau::Easy);
  }
  // Black's reply as the click handler asks for it.
  void antwoord() {
    s.geef_beurt(Kleur::zwart);
    partij.niveaus.opponent();
    s.geef_beurt(Kleur::wit);
  }
};

TEST(Easy, SameSeedSameMoves) {
  for (std::uint32_t zaad : {1u, 42u, 2024u}) {
    EasyPartij a, b;
    std::mt19937 toeval_a(5), toeval_b(5);
    willekeurige_partij(toeval_a, a, 8);
    willekeurige_partij(toeval_b, b, 8);
    a.partij.niveaus.makkelijk().zaai(zaad);
    b.partij.niveaus.makkelijk().zaai(zaad);
    for (int zet = 0; zet < 5; ++zet) {
      const Bord voor = a.s.bord();
      a.antwoord();
      b.antwoord();
      ASSERT_EQ(a.s.bord(), b.s.bord()) << "seed " << zaad << " move " << zet;
      ASSERT_NE(a.s.bord(), voor);
      a.s.stel_op(b.s.bord());  // same board for the next reply
    }
    EXPECT_EQ(a.scherm.lijst2, b.scherm.lijst2);
  }
}

TEST(Easy, PlaysOnlyAllowedMovesAndNeverTakesItsOwnPiece) {
  EasyPartij p;
  p.partij.niveaus.makkelijk().zaai(17);
  std::mt19937 toeval(3);
  for (int stelling = 0; stelling < 300; ++stelling) {
    willekeurig_bord(toeval, p.s, 0.2 + 0.5 * (stelling % 4) / 3.0);
    // Kings stay off this board: taking one would start a new game.
    for (int veld = 11; veld <= 88; ++veld)
      if (bevat(p.s.bord()[veld], "koning") && !bevat(p.s.bord()[veld], "koningin"))
        p.s.zet_veld(veld, "");
    const std::vector<Zetkeuze> toegestane = toegestane_zetten(p.s.bord(), Kleur::zwart);
    const Bord voor = p.s.bord();
    p.antwoord();
    EXPECT_EQ(p.s.fout(), 0);
    if (toegestane.empty()) {
      EXPECT_EQ(p.s.bord(), voor);
      continue;
    }
    const Zetkeuze z = gespeelde_zet(voor, p.s.bord());
    ASSERT_TRUE(std::find(toegestane.begin(), toegestane.end(), z) != toegestane.end())
        << "position " << stelling << ": " << z.van << " to " << z.naar;
    EXPECT_TRUE(bevat(voor[z.van], "z"));
    EXPECT_FALSE(bevat(voor[z.naar], "z"));
    EXPECT_EQ(p.s.bord()[z.naar], voor[z.van]);
  }
}

TEST(Easy, PrefersCaptures) {
  // Five quiet moves (the rook to 82..85, the pawn on 86 to 85) and one
  // capture (the rook takes on 71): without a preference the capture would
  // come one time in six, with it a little more than half the time.
  EasyPartij p;
  p.partij.niveaus.makkelijk().zaai(8);
  int slagen = 0;
  const int keer = 200;
  for (int i = 0; i < keer; ++i) {
    p.s.leeg_bord();
    p.s.zet_veld(81, "torenz1");
    p.s.zet_veld(71, "pionw1");  // the capture
    p.s.zet_veld(87, "pionz8");  // blocked by the pawn on 86
    p.s.zet_veld(86, "pionz7");  // ends the rook's line
    p.antwoord();
    if (p.s.bord()[71] == "torenz1") ++slagen;
  }
  EXPECT_GT(slagen, keer * 2 / 5);
  EXPECT_LT(slagen, keer * 4 / 5);
}

TEST(Easy, WithoutAnAllowedMoveBlackDoesNotMove) {
  EasyPartij p;
  p.s.leeg_bord();
  p.s.zet_veld(31, "pionz3");  // a black pawn on its last row cannot move
  p.s.zet_veld(55, "koningw");
  const Bord voor = p.s.bord();
  p.antwoord();
  EXPECT_EQ(p.s.bord(), voor);
  EXPECT_EQ(p.s.fout(), 0);
  EXPECT_TRUE(p.scherm.lijst2.empty());
}

}  // namespace
}  // namespace ruitbord::test::niveaus
