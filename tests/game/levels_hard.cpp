// The Hard level: it searches, but only ever plays moves the rules allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "support/recorder.h"
#include "opponent/levels_posities.h"

namespace ruitbord::test::niveaus {
namespace {

using Stukken = std::vector<std::pair<int, std::string>>;

struct HardPartij : TestPartij {
  HardPartij() {
    s.zet_spelers(1);
    partij.niveaus.zet_niveau(Niveau::Hard);
    partij.niveaus.moeilijk().zet_bedenktijd(std::chrono::milliseconds(50));
  }
  void neer(const Stukken& stukken) {
    s.leeg_bord();
    for (const auto& [veld, code] : stukken) s.zet_veld(veld, code);
  }
  void antwoord() {
    const auto meldingen = scherm.meldingen.size();
    s.geef_beurt(Kleur::zwart);
    partij.niveaus.opponent();
    s.geef_beurt(Kleur::wit);
    partij_uit = scherm.meldingen.size() > meldingen;  // a winner's box
  }
  bool partij_uit = false;  // the last answer took a king
  bool koning_te_nemen_door(Kleur kleur, const char* koning) {
    for (const Zetkeuze& z : toegestane_zetten(s.bord(), kleur))
      if (s.bord()[z.naar] == koning) return true;
    return false;
  }
};

struct Geval {
  const char* naam;
  Stukken stukken;
};
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class HardNeemtKoning : public ::testing::TestWithParam<Geval> {};

TEST_P(HardNeemtKoning, TakesTheKingWhenItCan) {
  HardPartij p;
  p.neer(GetParam().stukken);
  ASSERT_TRUE(p.koning_te_nemen_door(Kleur::zwart, "koningw"));
  p.antwoord();
  EXPECT_TRUE(p.partij_uit);
  EXPECT_EQ(p.scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::zwart)});
  EXPECT_EQ(p.s.fout(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stellingen, HardNeemtKoning,
    ::testing::Values(
        // The knight takes the king; the rook could take the queen instead.
        Geval{"Knight",
              {{63, "paardz1"},
               {51, "koningw"},
               {88, "torenz2"},
               {85, "koninginw"},
               {18, "koningz"},
               {12, "pionw1"}}},
        // A pawn takes the king diagonally forward (down the rows).
        Geval{
            "Pawn",
            {{45, "pionz4"}, {54, "koningw"}, {78, "torenz1"}, {71, "koninginw"}, {28, "koningz"}}},
        // The rook's long line; White's queen threatens Black's king too.
        Geval{"Rook",
              {{18, "torenz1"},
               {11, "koningw"},
               {48, "koningz"},
               {44, "koninginw"},
               {65, "loperw2"}}}),
    [](const auto& info) { return std::string(info.param.naam); });

class HardOntwijkt : public ::testing::TestWithParam<Geval> {};

TEST_P(HardOntwijkt, NeverLeavesItsKingToBeTaken) {
  HardPartij p;
  p.neer(GetParam().stukken);
  const Bord voor = p.s.bord();
  p.antwoord();
  ASSERT_NE(p.s.bord(), voor);
  EXPECT_FALSE(p.partij_uit);
  EXPECT_FALSE(p.koning_te_nemen_door(Kleur::wit, "koningz"));
}

INSTANTIATE_TEST_SUITE_P(Stellingen, HardOntwijkt,
                         ::testing::Values(
                             // The rook on D1 attacks the king on D8; taking the queen with the
                             // knight leaves the king there. Only C7 (37) is out of reach.
                             Geval{"FleeFromRook",
                                   {{48, "koningz"},
                                    {41, "torenw1"},
                                    {56, "koninginw"},
                                    {75, "paardz1"},
                                    {81, "koningw"}}},
                             // The queen next to the king is covered by the bishop on B2.
                             Geval{"DefendedQueen",
                                   {{55, "koningz"},
                                    {54, "koninginw"},
                                    {32, "loperw3"},
                                    {14, "torenz1"},
                                    {81, "koningw"}}},
                             // The knight shields its king from the rook; the queen it could take
                             // is bait.
                             Geval{"PinnedKnight",
                                   {{48, "koningz"},
                                    {46, "paardz2"},
                                    {41, "torenw2"},
                                    {67, "koninginw"},
                                    {81, "koningw"},
                                    {87, "pionz8"}}}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(Hard, PlaysOnlyAllowedMoves) {
  HardPartij p;
  p.partij.niveaus.moeilijk().zet_bedenktijd(std::chrono::milliseconds(10));
  std::mt19937 toeval(11);
  for (int stelling = 0; stelling < 40; ++stelling) {
    // Positions from random games, Black to move.
    willekeurige_partij(toeval, p, 2 * (stelling % 20) + 3);
    const std::vector<Zetkeuze> toegestane = toegestane_zetten(p.s.bord(), Kleur::zwart);
    const Bord voor = p.s.bord();
    p.antwoord();
    EXPECT_EQ(p.s.fout(), 0);
    if (toegestane.empty()) continue;
    const Zetkeuze z = p.partij_uit ? Zetkeuze{p.s.van(), p.s.naar()} : gespeelde_zet(voor, p.s.bord());
    ASSERT_TRUE(std::find(toegestane.begin(), toegestane.end(), z) != toegestane.end())
        << "position " << stelling << ": " << z.van << " to " << z.naar;
    if (!p.partij_uit) {
      EXPECT_EQ(p.s.bord()[z.naar], voor[z.van]);
    }
  }
}

TEST(Hard, DoesNotTouchTheGameBeforeItsMove) {
  // Only the one move shows: one entry in Black's move list, nothing else
  // in the lists, the counters or the messages.
  HardPartij p;
  p.partij.opstelling.nieuw_spel();
  p.s.zet_veld(54, p.s.bord()[52]);
  p.s.zet_veld(52, "");
  const auto tellers = p.scherm.tellers;
  p.antwoord();
  EXPECT_EQ(p.scherm.lijst2.size(), 1u);
  EXPECT_TRUE(p.scherm.lijst1.empty());
  EXPECT_EQ(p.scherm.tellers, tellers);
  EXPECT_TRUE(p.scherm.meldingen.empty());
  EXPECT_TRUE(p.scherm.berichten.empty());
}

}  // namespace
}  // namespace ruitbord::test::niveaus
