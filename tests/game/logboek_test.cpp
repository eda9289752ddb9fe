// The move log "recent.dat": what the mouse moves append, byte for byte,
// and a log that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/recorder.h"

namespace ruitbord {
namespace {

const auto kStoring = Tekstsoort::logboek_kapot;

std::string log_van(const test::TestPartij& t) { return test::lees(t.map.pad() / "recent.dat"); }

TEST(Logboek, NumberForm) {
  EXPECT_EQ(getalregel(52), " 52 ");
  EXPECT_EQ(getalregel(100), " 100 ");
  EXPECT_EQ(getalregel(0), " 0 ");
  EXPECT_EQ(getalregel(-3), "-3 ");
}

TEST(Logboek, AcceptedMouseMovesAreAppendedRefusedOnesAreNot) {
  test::TestPartij t;
  t.partij.logboek.leegmaken();
  EXPECT_TRUE(std::filesystem::exists(t.map.pad() / "recent.dat"));
  EXPECT_EQ(log_van(t), "");
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  EXPECT_EQ(log_van(t), " 52 \r\n 54 \r\n");
  t.zet(57, 54);  // refused
  EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{Tekstsoort::kan_niet});
  EXPECT_EQ(log_van(t), " 52 \r\n 54 \r\n");
  t.zet(57, 55);
  EXPECT_EQ(log_van(t), " 52 \r\n 54 \r\n 57 \r\n 55 \r\n");
  t.partij.logboek.rokade_toevoegen();
  EXPECT_EQ(log_van(t), " 52 \r\n 54 \r\n 57 \r\n 55 \r\n 100 \r\n");
  t.partij.logboek.leegmaken();
  EXPECT_EQ(log_van(t), "");
}

// The move that takes a king is logged like any other.
TEST(Logboek, KingCaptureIsLogged) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.leeg_bord();
  t.s.zet_veld(41, "koningw");
  t.s.zet_veld(44, "torenw1");
  t.s.zet_veld(48, "koningz");
  t.zet(44, 48);
  ASSERT_EQ(t.scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::wit)});
  EXPECT_EQ(log_van(t), " 44 \r\n 48 \r\n");
}

// The program folder is a plain file here, so nothing can be created in it
// (whoever runs the test). Moves go on; the players are told once, after
// the turn message.
TEST(Logboek, UnwritableLogIsReportedOnceAndMovesGoOn) {
  test::TijdelijkeMap map;
  const auto geen_map = map.pad() / "geen-map";
  std::ofstream(geen_map) << "x";
  test::TestPartij t(geen_map.string());

  t.partij.logboek.leegmaken();  // start-up: the banner would hide a report now
  EXPECT_TRUE(t.scherm.berichten.empty());

  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  EXPECT_EQ(t.s.bord()[54], "pionw5");
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  ASSERT_GE(t.scherm.berichten.size(), 2u);
  EXPECT_EQ(t.scherm.berichten[t.scherm.berichten.size() - 2], test::aan_zet(Kleur::zwart));
  EXPECT_EQ(t.scherm.laatste_bericht().soort, kStoring);
  EXPECT_NE(t.scherm.laatste_bericht().naam.find(geen_map.string()), std::string::npos);

  t.zet(57, 55);
  t.partij.logboek.rokade_toevoegen();
  t.zet(42, 44);
  EXPECT_EQ(t.s.bord()[44], "pionw4");
  EXPECT_EQ(t.scherm.laatste_bericht(), test::aan_zet(Kleur::zwart));
  int meldingen = 0;
  for (const auto& b : t.scherm.berichten) meldingen += b.soort == kStoring;
  EXPECT_EQ(meldingen, 1);
  EXPECT_TRUE(t.scherm.meldingen.empty());
}

// A castle by double-click writes its marker last, after its own message,
// so it reports a failure at once.
TEST(Logboek, UnwritableLogAtACastleIsReportedAtOnce) {
  test::TijdelijkeMap map;
  test::TestPartij t((map.pad() / "bestaat-niet" / "ook-niet").string());
  t.partij.opstelling.opstelling();
  t.s.zet_veld(21, "");
  t.s.zet_veld(31, "");
  t.partij.rokade.rokeer_met_koning(41);
  ASSERT_EQ(t.s.bord()[21], "koningw");
  ASSERT_EQ(t.scherm.berichten.size(), 2u);
  EXPECT_EQ(t.scherm.berichten[0], Tekst{Tekstsoort::rokade_gedaan});
  EXPECT_EQ(t.scherm.laatste_bericht().soort, kStoring);
}

}  // namespace
}  // namespace ruitbord
