// A game handed over across the link: what goes out comes back the same,
// and what cannot travel or does not fit together is refused.
#include <gtest/gtest.h>

#include "game/overname.h"
#include "game/standcode.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

Spel gespeeld() {
  TestPartij t;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  t.zet(57, 55);
  t.zet(21, 33);
  t.zet(31, 33);  // refused: the snapshot is of this board
  t.teller(3, 1);
  t.s.noteer_slag("paardz2");
  t.s.rokade_kwijt(Kleur::wit);
  return t.s;
}

TEST(Overname, AGameComesBackWhole) {
  const Spel bron = gespeeld();
  const auto regels = overname_regels(bron);
  ASSERT_TRUE(regels);
  Overname o;
  for (const Bericht& b : *regels) {
    // Each line as the wire carries it.
    const std::string regel = schrijf_bericht(b);
    const auto terug = lees_bericht(std::string_view(regel).substr(0, regel.size() - 1));
    ASSERT_TRUE(std::holds_alternative<Bericht>(terug)) << regel;
    ASSERT_TRUE(o.neem(std::get<Bericht>(terug))) << regel;
  }
  ASSERT_TRUE(o.compleet());
  Spel ander;  // another game entirely
  const Spel na = o.spel(ander);
  EXPECT_EQ(standcode(na), standcode(bron));
  EXPECT_EQ(na.bord(), bron.bord());
  EXPECT_EQ(na.vorig_bord(), bron.vorig_bord());

  // On the screen as well.
  Recorder scherm;
  Spel s;
  zet_spel_over(s, scherm, na);
  EXPECT_EQ(standcode(s), standcode(bron));
  EXPECT_EQ(scherm.plaatjes[54], plaatje_voor("pionw5", 54));
  EXPECT_EQ(scherm.plaatjes[52], leeg_plaatje(52));
  EXPECT_EQ(scherm.tellers[3], 1);
}

TEST(Overname, WhatCannotTravelOrDoesNotFit) {
  for (const char* code : {"pion w1", "Torenw1", "koninginzwart", "toren,w"}) {
    Spel s = gespeeld();
    s.zet_veld(44, code);
    EXPECT_FALSE(overname_regels(s)) << code;
  }
  Bericht veld;
  veld.soort = Berichtsoort::veld;
  veld.naar = 11;
  veld.stukcode = "torenw1";
  Bericht stand;
  stand.soort = Berichtsoort::stand;
  Overname o;
  EXPECT_TRUE(o.neem(veld));
  EXPECT_FALSE(o.neem(veld));  // the same square twice
  veld.vorig = true;
  EXPECT_TRUE(o.neem(veld));   // the snapshot's square is another
  EXPECT_FALSE(o.compleet());
  EXPECT_TRUE(o.neem(stand));
  EXPECT_FALSE(o.neem(stand));  // nothing after STATE
  veld.naar = 12;
  EXPECT_FALSE(o.neem(veld));
}

// A standard game taken over starts from a position that can arise; the
// other side's BOARD and START lines are read as they come off the wire.
TEST(Overname, AStandardGameFromAPositionNoGameReachesIsRefused) {
  const struct {
    const char* bord;
    const char* begin;
    bool genomen;
  } gevallen[] = {
      {"BOARD 4k3/8/8/8/8/8/8/4K3", "START b - - 0 1", true},
      {"BOARD QQQQQQQQ/PPPPPPPP/8/8/8/8/8/k1K4Q", "START b - - 0 1", false},
      {"BOARD QQQQQQnk/Q4Qnn/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ", "START w - - 0 1", false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bord);
    Schaakovername o;
    for (const char* regel : {g.bord, g.begin}) {
      const auto gelezen = lees_bericht(regel, kKoppelVersie);
      ASSERT_TRUE(std::holds_alternative<Bericht>(gelezen)) << regel;
      EXPECT_EQ(o.neem(std::get<Bericht>(gelezen)), regel == g.bord || g.genomen) << regel;
    }
    EXPECT_EQ(o.compleet(), g.genomen);
  }
}

TEST(Overname, AGameNobodyHasPlayed) {
  TestPartij t;
  t.partij.opstelling.opstelling();
  EXPECT_TRUE(onbespeeld(t.s));
  t.zet(52, 54);
  EXPECT_FALSE(onbespeeld(t.s));
  t.partij.opstelling.nieuw_spel();
  EXPECT_TRUE(onbespeeld(t.s));  // whatever the snapshot holds
}

}  // namespace
}  // namespace ruitbord::test
