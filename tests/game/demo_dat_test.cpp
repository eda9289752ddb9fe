// The demo game that ships with the program plays through to its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/hulp.h"
#include "records/demo_bestand.h"

namespace ruitbord::test {
namespace {

// Reads the shipped Demo.dat, then plays every entry through the demo and checks each move before
// and after it is played.
TEST(DemoDat, EveryMoveIsAcceptedAndTheLastTakesAKing) {
  // The file is found from the test folder, two levels up and into resources; the same file is
  // then copied into the game's own folder, where the demo reads it.
  const auto bron = testmap() / ".." / ".." / "resources" / "Demo.dat";
  const auto zetten = lees_demobestand(lees(bron));
  ASSERT_TRUE(zetten);
  ASSERT_GE(zetten->size(), 40u);

  TestPartij t;
  std::filesystem::copy_file(bron, t.map.pad() / "Demo.dat");
  // The queued answer 50 is what the speed dialog returns, so starten sets the timer running.
  t.scherm.snelheden.push_back(50);
  t.partij.demo.starten();
  for (std::size_t n = 0; n < zetten->size(); ++n) {
    SCOPED_TRACE("move " + std::to_string(n + 1));
    const auto [van, naar] = (*zetten)[n];
    const std::string stuk = t.s.bord()[van];
    const std::string geslagen = t.s.bord()[naar];
    // The piece on the entry's van square must belong to the side to move, judged by the colour
    // letter w or z in its code.
    EXPECT_TRUE(bevat(stuk, t.s.beurt().tekst() == "wit" ? "w" : "z")) << stuk;
    t.partij.demo.speel_volgende_zet();
    // The last entry must take a king, which ends the game, so the per-move checks below no longer
    // hold and the loop stops there.
    if (n + 1 == zetten->size()) {
      EXPECT_TRUE(bevat(geslagen, "koningz") || bevat(geslagen, "koningw") ) << geslagen;
      EXPECT_FALSE(bevat(geslagen, "koningin"));
      break;
    }
    EXPECT_TRUE(t.scherm.meldingen.empty());
    EXPECT_EQ(t.s.bord()[naar], stuk);
    EXPECT_TRUE(t.s.bord().leeg(van));
    // Each accepted move adds one line to one of the two move lists, so after entry n+1 the lists
    // hold n+1 lines together.
    EXPECT_EQ(t.scherm.lijst1.size() + t.scherm.lijst2.size(), n + 1);
  }
  EXPECT_EQ(t.scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::wit)});
}

}  // namespace
}  // namespace ruitbord::test
