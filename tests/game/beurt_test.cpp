// Whole turns of the computer opponent, through the click handler, and the
// game-mode commands.
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "opponent/stelling.h"

namespace ruitbord::test {
namespace {

using Lijst = std::vector<std::string>;

// A single-player game on the given position, White to move.
struct EenSpeler : TestPartij {
  explicit EenSpeler(const Stelling& stelling) {
    zet_neer(s, stelling);
    s.zet_spelers(1);
  }
};

TEST(Beurt, AfterE2E4BlackPlaysB7B6) {
  TestPartij p;
  p.partij.opstelling.nieuw_spel();
  p.s.zet_spelers(1);
  p.zet(52, 54);
  // 16 lies on the white bishop's line from 61 and is skipped.
  EXPECT_EQ(p.s.bord()[17], "pionz1");
  EXPECT_EQ(p.s.bord()[16], "");
  EXPECT_EQ(p.s.bord()[27], "");
  EXPECT_EQ(p.s.bord()[26], "pionz2");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"B7,B6"});
  EXPECT_EQ(p.scherm.piepjes, 3);  // the click handler's, then two of the capture search
  EXPECT_TRUE(p.scherm.sporen.empty());
  EXPECT_EQ(p.s.beurt().tekst(), "wit");
  EXPECT_EQ(p.s.klik(), 0);
  EXPECT_EQ(p.s.fout(), 0);
}

TEST(Beurt, ThreatenedKingFleesToTheFirstSafeSquare) {
  // The knight from B3 to D4 threatens the king on F5; nothing can take
  // the knight. The king's first flight, F6, is on the rook's column.
  EenSpeler p({{11, "koningw"}, {16, "torenw1"}, {23, "paardw1"}, {65, "koningz"}});
  p.zet(23, 44);
  EXPECT_EQ(p.scherm.sporen, Lijst{"65"});
  EXPECT_EQ(p.s.bord()[65], "");
  EXPECT_EQ(p.s.bord()[66], "");
  EXPECT_EQ(p.s.bord()[75], "koningz");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"F5,G5"});
  EXPECT_EQ(p.scherm.piepjes, 1);  // no beep of the opponent's own
  EXPECT_EQ(p.s.fout(), 0);
}

TEST(Beurt, AFlightToANumberThatIsNoSquareIsSkipped) {
  // The knight from A4 to B6 threatens the king on A8. Its first flight,
  // 19, is safe but no square; B8 is the first one on the board.
  EenSpeler p({{81, "koningw"}, {14, "paardw1"}, {18, "koningz"}});
  p.zet(14, 26);
  EXPECT_EQ(p.s.bord()[28], "koningz");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"A8,B8"});
}

TEST(Beurt, AttackerIsTakenWithOneMoreBeep) {
  EenSpeler p({{11, "koningw"}, {23, "paardw1"}, {65, "koningz"}, {35, "pionz1"}});
  p.zet(23, 44);
  EXPECT_EQ(p.scherm.sporen, Lijst{"65"});
  EXPECT_EQ(p.s.bord()[44], "pionz1");
  EXPECT_EQ(p.s.bord()[35], "");
  EXPECT_EQ(p.s.bord()[65], "koningz");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"C5,D4"});
  EXPECT_EQ(p.scherm.tellers[2], 1);
  EXPECT_EQ(p.scherm.piepjes, 2);
}

TEST(Beurt, AttackerTakenOnlyUnsafelyLeadsToTheCaptureSearch) {
  // The pawn to D4 threatens the pawn on B3. The pawn on B5 could take it,
  // but the knight on A3 guards D4; the flight B3 to B2 would be safe but
  // is not tried. The capture search takes the knight on C2 instead.
  EenSpeler p({{81, "koningw"}, {13, "paardw1"}, {32, "paardw2"}, {33, "pionw1"},
               {23, "pionz1"}, {25, "pionz2"}, {88, "koningz"}});
  p.zet(33, 34);
  EXPECT_EQ(p.scherm.sporen, Lijst{"23"});
  EXPECT_EQ(p.s.bord()[32], "pionz1");
  EXPECT_EQ(p.s.bord()[22], "");
  EXPECT_EQ(p.s.bord()[34], "pionw1");
  EXPECT_EQ(p.s.bord()[25], "pionz2");
  EXPECT_EQ(p.scherm.piepjes, 3);
}

TEST(Beurt, CaptureComesBeforeAQuietMove) {
  EenSpeler p({{11, "koningw"}, {88, "koningz"}, {55, "pionz1"}, {63, "pionw1"}});
  p.zet(63, 64);
  EXPECT_TRUE(p.scherm.sporen.empty());
  EXPECT_EQ(p.s.bord()[64], "pionz1");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"E5,F4"});
  EXPECT_EQ(p.scherm.piepjes, 3);
}

TEST(Beurt, RefusedCaptureOfTheAttackerIsNotRetried) {
  // The pawn to D5 threatens the knight on E6, which "reaches" D5 by the
  // diagonal neighbour of its pattern. The knight rule refuses that move;
  // Black then makes no move at all, though the capture was counted.
  EenSpeler p({{81, "koningw"}, {44, "pionw1"}, {56, "paardz1"}, {88, "koningz"}});
  p.zet(44, 45);
  EXPECT_EQ(p.scherm.sporen, Lijst{"56"});
  EXPECT_EQ(p.s.bord()[56], "paardz1");
  EXPECT_EQ(p.s.bord()[45], "pionw1");
  EXPECT_TRUE(p.scherm.lijst2.empty());
  EXPECT_EQ(p.scherm.tellers[0], 1);
  EXPECT_EQ(p.s.geslagen(), "pionw1");
  EXPECT_EQ(p.scherm.piepjes, 2);
  EXPECT_EQ(p.s.fout(), 0);
  EXPECT_EQ(p.s.beurt().tekst(), "wit");

  p.zet(81, 82);
  EXPECT_EQ(p.s.bord()[82], "koningw");
  EXPECT_EQ(p.scherm.lijst1, (Lijst{"D4,D5", "H1,H2"}));
}

TEST(Beurt, EveryCandidateRefusedLeavesWhiteToMove) {
  // The king's entries are no squares; every number of the queen's sweep
  // is safe but no queen move.
  EenSpeler p({{81, "koningw"}, {11, "koningz"}, {58, "koninginz"}});
  const Bord zwart_ervoor = [&] {
    Bord b = p.s.bord();
    b.zet(81, "");
    return b;
  }();
  p.zet(81, 82);
  Bord zwart_erna = p.s.bord();
  zwart_erna.zet(82, "");
  EXPECT_TRUE(zwart_erna == zwart_ervoor);
  EXPECT_TRUE(p.scherm.lijst2.empty());
  EXPECT_EQ(p.s.fout(), 0);
  EXPECT_EQ(p.s.beurt().tekst(), "wit");
  EXPECT_EQ(p.scherm.piepjes, 3);

  p.zet(82, 83);
  EXPECT_EQ(p.s.bord()[83], "koningw");
  EXPECT_EQ(p.scherm.laatste_bericht(), test::aan_zet(Kleur::zwart));
  EXPECT_EQ(p.scherm.lijst1, (Lijst{"H1,H2", "H2,H3"}));
}

TEST(Beurt, LastEntryOfTheListIsPlayed) {
  // The king's entries are no squares, the knight on A5 reaches B6 and C6;
  // the last entry, D7 to D6, is played.
  EenSpeler p({{81, "koningw"}, {15, "paardw1"}, {11, "koningz"}, {27, "pionz1"},
               {37, "pionz2"}, {47, "pionz3"}});
  p.zet(81, 82);
  EXPECT_EQ(p.s.bord()[46], "pionz3");
  EXPECT_EQ(p.scherm.lijst2, Lijst{"D7,D6"});
}

TEST(Beurt, BlackTakingTheKingEndsTheTurnWithTheGame) {
  // White's king steps next to a black pawn; the pawn on C5 takes the
  // king, the attacker, in step 4.
  EenSpeler p({{43, "koningw"}, {45, "pionz1"}, {35, "pionz2"}, {88, "koningz"}});
  p.zet(43, 44);
  EXPECT_EQ(p.scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::zwart)});
  Bord nieuw;
  for (const auto& stuk : beginstelling()) nieuw.zet(stuk.veld, stuk.code);
  EXPECT_TRUE(p.s.bord() == nieuw);
  EXPECT_TRUE(p.scherm.lijst2.empty());
  // The click handler's beep, then the one that tells the attacker was
  // taken, after the winner's box.
  EXPECT_EQ(p.scherm.piepjes, 2);
  EXPECT_EQ(p.s.beurt().tekst(), "wit");
  EXPECT_EQ(p.s.fout(), 0);
}

TEST(Beurt, EveryThreatIsTracedOnALineOfItsOwn) {
  EenSpeler p({{11, "koningw"}, {23, "paardw1"}, {54, "pionw1"}, {65, "koningz"}});
  p.zet(23, 44);  // threatens the king on F5, which flees to F6
  EXPECT_EQ(p.s.bord()[66], "koningz");
  p.zet(54, 55);  // threatens it on F6
  EXPECT_EQ(p.scherm.sporen, (Lijst{"65", "66"}));
}

TEST(Beurt, FoutIsZeroAfterEveryTurn) {
  EenSpeler p({{81, "koningw"}, {11, "koningz"}, {58, "koninginz"}});
  p.s.wis_fout();
  p.partij.niveaus.opponent();
  EXPECT_EQ(p.s.fout(), 0);
  EXPECT_EQ(p.w().kandidaat_van, 58);  // the whole list was tried and refused
}

TEST(Spelmodus, MultiPlayerNeverCallsTheOpponent) {
  TestPartij p;
  p.partij.opstelling.nieuw_spel();
  ASSERT_EQ(p.s.spelers(), 2);
  // Marks that a turn of the opponent would wipe out.
  p.w().aantal_zetten = 7;
  p.w().kandidaat_van = 99;
  p.w().kandidaat = 98;
  const std::pair<int, int> zetten[] = {{52, 54}, {27, 26}, {21, 33}, {37, 36}, {33, 45}};
  for (const auto& [van, naar] : zetten) {
    const std::string voor = p.s.beurt().tekst();
    p.zet(van, naar);
    EXPECT_NE(p.s.beurt().tekst(), voor) << van << " " << naar;
  }
  EXPECT_EQ(p.s.beurt().tekst(), "zwart");
  EXPECT_EQ(p.scherm.lijst2.size(), 2u);
  EXPECT_EQ(p.scherm.piepjes, 0);
  EXPECT_TRUE(p.scherm.sporen.empty());
  EXPECT_EQ(p.w().aantal_zetten, 7);
  EXPECT_EQ(p.w().kandidaat_van, 99);
  EXPECT_EQ(p.w().kandidaat, 98);
}

TEST(Spelmodus, MenuCommandsMoveTheCheckMarks) {
  TestPartij p;
  p.partij.spelmodus.kies(1, Spelmodus::Vinkjes::verzetten);
  EXPECT_EQ(p.s.spelers(), 1);
  EXPECT_EQ(p.scherm.piepjes, 1);
  EXPECT_TRUE(p.scherm.menu_vinkje_staat[Menu::een]);
  EXPECT_FALSE(p.scherm.menu_vinkje_staat[Menu::multi]);

  p.partij.spelmodus.kies(2, Spelmodus::Vinkjes::verzetten);
  EXPECT_EQ(p.s.spelers(), 2);
  EXPECT_EQ(p.scherm.piepjes, 2);
  EXPECT_FALSE(p.scherm.menu_vinkje_staat[Menu::een]);
  EXPECT_TRUE(p.scherm.menu_vinkje_staat[Menu::multi]);
}

TEST(Spelmodus, ToolbarButtonsLeaveTheCheckMarks) {
  TestPartij p;
  p.partij.spelmodus.kies(1, Spelmodus::Vinkjes::laten);
  EXPECT_EQ(p.s.spelers(), 1);
  EXPECT_EQ(p.scherm.piepjes, 1);
  EXPECT_TRUE(p.scherm.menu_vinkje_staat.empty());

  p.partij.spelmodus.kies(2, Spelmodus::Vinkjes::verzetten);
  p.partij.spelmodus.kies(1, Spelmodus::Vinkjes::laten);
  EXPECT_EQ(p.s.spelers(), 1);
  EXPECT_EQ(p.scherm.piepjes, 3);
  EXPECT_TRUE(p.scherm.menu_vinkje_staat[Menu::multi]);
  EXPECT_FALSE(p.scherm.menu_vinkje_staat[Menu::een]);
  p.partij.spelmodus.kies(2, Spelmodus::Vinkjes::laten);
  EXPECT_EQ(p.s.spelers(), 2);
}

TEST(Spelmodus, SwitchingPlaysNothing) {
  TestPartij p;
  p.partij.opstelling.nieuw_spel();
  const Bord voor = p.s.bord();
  p.partij.spelmodus.kies(1, Spelmodus::Vinkjes::verzetten);
  EXPECT_TRUE(p.s.bord() == voor);
  EXPECT_TRUE(p.scherm.lijst2.empty());
}

}  // namespace
}  // namespace ruitbord::test
