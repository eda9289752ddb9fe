// Undo: back to the board before the latest destination click.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/recorder.h"

namespace ruitbord {
namespace {

using Teksten = std::vector<std::string>;

Bord beginstand() {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  return t.s.bord();
}

// Every square shows what the board holds.
void verwacht_plaatjes(const test::TestPartij& t) {
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    const auto p = plaatje_voor(t.s.bord()[veld], veld);
    EXPECT_EQ(t.scherm.plaatjes[static_cast<unsigned>(veld)], p ? *p : leeg_plaatje(veld))
        << veld;
  }
}

TEST(Ongedaan, TakesBackTheLastMoveAsOftenAsAsked) {
  test::TestPartij t;
  t.partij.logboek.leegmaken();
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  const auto berichten = t.scherm.berichten;

  t.partij.ongedaan.maak_ongedaan();
  EXPECT_TRUE(t.s.bord() == beginstand());
  EXPECT_EQ(t.scherm.plaatjes[52], Plaatje::pionwz);
  EXPECT_EQ(t.scherm.plaatjes[54], Plaatje::leegz);
  verwacht_plaatjes(t);
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  // The move stays listed and logged; the message panel and the input
  // state are not touched.
  EXPECT_EQ(t.scherm.lijst1, Teksten{"E2,E4"});
  EXPECT_EQ(test::lees(t.map.pad() / "recent.dat"), " 52 \r\n 54 \r\n");
  EXPECT_EQ(t.scherm.berichten, berichten);
  EXPECT_EQ(t.s.klik(), 0);
  EXPECT_EQ(t.s.van(), 52);
  EXPECT_EQ(t.s.naar(), 54);

  // The snapshot is not used up: the popup entry shows the same position.
  t.partij.ongedaan.maak_ongedaan();
  EXPECT_TRUE(t.s.bord() == beginstand());
  verwacht_plaatjes(t);
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
}

// Before the first destination click the snapshot is empty.
TEST(Ongedaan, BeforeAnyDestinationClickEmptiesTheBoard) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.klik(52);  // a chosen piece stays chosen
  t.partij.ongedaan.maak_ongedaan();
  for (int i = 0; i <= 88; ++i) EXPECT_EQ(t.s.bord()[i], "") << i;
  verwacht_plaatjes(t);
  EXPECT_EQ(t.scherm.plaatjes[18], Plaatje::leegz);
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  EXPECT_EQ(t.s.klik(), 1);
  EXPECT_EQ(t.s.van(), 52);
}

// A refused click renews the snapshot, so undo keeps the position; the
// counter of a piece taken earlier still comes down.
TEST(Ongedaan, AfterARefusedClickOnlyTheTurnAndTheCounterChange) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  t.zet(47, 45);
  t.zet(54, 45);  // takes the black pawn
  ASSERT_EQ(t.s.geslagen(), "pionz4");
  ASSERT_EQ(t.s.tellers()[1], 1);
  t.zet(57, 54);  // refused
  const Bord voor = t.s.bord();

  t.partij.ongedaan.maak_ongedaan();
  EXPECT_TRUE(t.s.bord() == voor);
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  EXPECT_EQ(t.s.tellers()[1], 0);
  EXPECT_EQ(t.scherm.tellers[1], 0);
  EXPECT_EQ(t.s.geslagen(), "");
}

TEST(Ongedaan, CapturedQueenComesBackAndItsCounterGoesDownOnce) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.leeg_bord();
  t.s.zet_veld(11, "torenw1");
  t.s.zet_veld(15, "koninginz");
  t.zet(11, 15);
  ASSERT_EQ(t.s.tellers()[8], 1);

  t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(t.s.bord()[15], "koninginz");
  EXPECT_EQ(t.s.bord()[11], "torenw1");
  EXPECT_EQ(t.scherm.plaatjes[15], Plaatje::koninginzw);
  EXPECT_EQ(t.scherm.plaatjes[11], Plaatje::torenww);
  EXPECT_EQ(t.s.tellers()[8], 0);
  EXPECT_EQ(t.scherm.tellers[8], 0);
  EXPECT_EQ(t.s.geslagen(), "");

  t.teller(8, 1);  // a second undo lowers nothing
  t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(t.s.tellers()[8], 1);
}

// The king capture started a new game; undo brings back the board before
// the capturing move and leaves the counters as New left them.
TEST(Ongedaan, AfterAGameEndingCapture) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.leeg_bord();
  t.s.zet_veld(41, "koningw");
  t.s.zet_veld(44, "torenw1");
  t.s.zet_veld(48, "koningz");
  t.teller(1, 3);
  const Bord voor = t.s.bord();
  t.zet(44, 48);
  ASSERT_EQ(t.scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::wit)});

  t.partij.ongedaan.maak_ongedaan();
  EXPECT_TRUE(t.s.bord() == voor);
  verwacht_plaatjes(t);
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  EXPECT_EQ(t.s.tellers(), (std::array<int, kAantalTellers>{}));
  EXPECT_EQ(t.s.geslagen(), "");
}

TEST(Ongedaan, SinglePlayerUndoesTheReplyWithTheMove) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.s.zet_spelers(1);
  t.zet(52, 54);
  t.partij.ongedaan.maak_ongedaan();
  EXPECT_TRUE(t.s.bord() == beginstand());
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
}

// Which counter geslagen lowers: at most one, never below 0; a king or
// nothing lowers none.
TEST(Ongedaan, LastCaptureLowersItsOwnCounter) {
  struct Geval {
    const char* geslagen;
    int teller;  // -1: none
    int begin;   // every counter's value before the undo
  };
  const Geval gevallen[] = {
      {"pionw7", 0, 1},   {"pionz2", 1, 1},   {"paardw1", 2, 1},   {"paardz2", 3, 1},
      {"torenw1", 4, 1},  {"torenz2", 5, 1},  {"loperw3", 6, 1},   {"loperz1", 7, 1},
      {"koninginz", 8, 1}, {"koninginw", 9, 1}, {"koningw", -1, 1}, {"koningz", -1, 1},
      {"", -1, 1},        {"koninginz", 8, 0}, {"pionw1", 0, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.geslagen) + " from " + std::to_string(g.begin));
    test::TestPartij t;
    for (int n = 0; n < kAantalTellers; ++n) t.teller(n, g.begin);
    t.s.noteer_slag(g.geslagen);
    t.partij.ongedaan.maak_ongedaan();
    for (int n = 0; n < kAantalTellers; ++n) {
      const int verwacht = n == g.teller ? std::max(g.begin - 1, 0) : g.begin;
      EXPECT_EQ(t.s.tellers()[static_cast<unsigned>(n)], verwacht) << n;
      EXPECT_EQ(t.scherm.tellers[static_cast<unsigned>(n)], verwacht) << n;
    }
    EXPECT_EQ(t.s.geslagen(), "");
  }
}

}  // namespace
}  // namespace ruitbord
