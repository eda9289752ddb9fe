// Placing a piece: castling flags, the own-piece refusal, capture
// bookkeeping before the second check, and the king capture that ends a game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/recorder.h"

namespace ruitbord {
namespace {

using Teksten = std::vector<std::string>;

// A board with only the given pieces on it; kings far away unless named.
void stel_op(test::TestPartij& t, const std::vector<std::pair<int, const char*>>& stukken) {
  t.partij.opstelling.opstelling();
  t.leeg_bord();
  for (const auto& [veld, code] : stukken) t.s.zet_veld(veld, code);
}

void plaats(test::TestPartij& t, int van, int naar) {
  t.s.neem_zet(van, naar);
  t.s.wis_fout();
  t.partij.plaatsen.plaatsstuk();
}

// Every move attempt from these squares costs the castling right, even one
// that is then refused (all of these are refused in the starting position).
TEST(Plaatsstuk, CastlingFlagsAreSetBeforeAnyCheck) {
  struct Geval {
    int van, naar;
    int zwart, wit;  // rokade(1), rokade(2) afterwards
  };
  const Geval gevallen[] = {
      {41, 44, 0, 1}, {11, 14, 0, 1}, {48, 45, 1, 0}, {18, 15, 1, 0},
      {81, 84, 0, 0}, {88, 85, 0, 0}, {41, 42, 0, 1},  // 42: own pawn
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.van * 100 + g.naar);
    test::TestPartij t;
    t.partij.opstelling.opstelling();
    const Bord voor = t.s.bord();
    plaats(t, g.van, g.naar);
    EXPECT_EQ(t.s.fout(), 1);
    EXPECT_TRUE(t.s.bord() == voor);
    EXPECT_EQ(t.s.rokade()[1], g.zwart);
    EXPECT_EQ(t.s.rokade()[2], g.wit);
  }
}

// Through the clicks, a king move the king rule refuses never reaches
// plaatsstuk and keeps the right; one that plaatsstuk refuses (onto the own
// pawn) costs it.
TEST(Plaatsstuk, RefusedKingClickCostsTheRightWhenItReachesPlacing) {
  struct Geval {
    int naar;
    int wit;
  };
  for (const Geval g : {Geval{44, 0}, Geval{42, 1}}) {
    SCOPED_TRACE(g.naar);
    test::TestPartij t;
    t.partij.opstelling.opstelling();
    t.zet(41, g.naar);
    EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{Tekstsoort::kan_niet});
    EXPECT_EQ(t.s.rokade()[2], g.wit);
  }
}

// B1 to D2 is a knight's move onto White's own pawn.
TEST(Plaatsstuk, OwnPieceIsRefusedInMultiPlayerOnly) {
  {
    test::TestPartij t;
    t.partij.opstelling.opstelling();
    const Bord voor = t.s.bord();
    t.zet(21, 42);
    EXPECT_EQ(t.scherm.meldingen, std::vector<Tekst>{Tekst{Tekstsoort::helaas}});
    EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{Tekstsoort::kan_niet});
    EXPECT_TRUE(t.s.bord() == voor);
    EXPECT_EQ(t.s.tellers()[0], 0);
    EXPECT_EQ(t.s.geslagen(), "");
  }
  {
    // Single player makes no such test: the own pawn is taken and counted.
    test::TestPartij t;
    t.partij.opstelling.opstelling();
    t.s.zet_spelers(1);
    plaats(t, 21, 42);
    EXPECT_TRUE(t.scherm.meldingen.empty());
    EXPECT_EQ(t.s.fout(), 0);
    EXPECT_EQ(t.s.bord()[42], "paardw1");
    EXPECT_EQ(t.s.geslagen(), "pionw4");
    EXPECT_EQ(t.s.tellers()[0], 1);
  }
}

// The capture is counted before the second check: a refused capture still
// counts the piece and sets geslagen, but leaves the board alone.
TEST(Plaatsstuk, CaptureIsCountedBeforeTheSecondCheck) {
  test::TestPartij t;
  stel_op(t, {{11, "torenw1"}, {13, "pionw1"}, {17, "pionz1"}});
  t.scherm.plaatjes = {};
  const Bord voor = t.s.bord();
  plaats(t, 11, 17);  // the rook's path is blocked on 13
  EXPECT_EQ(t.s.fout(), 1);
  EXPECT_TRUE(t.s.bord() == voor);
  EXPECT_EQ(t.s.geslagen(), "pionz1");
  EXPECT_EQ(t.s.tellers()[1], 1);
  for (const auto& p : t.scherm.plaatjes) EXPECT_FALSE(p.has_value());
  EXPECT_TRUE(t.scherm.lijst1.empty());
}

// Each captured kind raises its own counter; the queens are crossed over.
TEST(Plaatsstuk, CaptureRaisesTheCounterOfTheTakenPiece) {
  struct Geval {
    const char* buit;
    int teller;
  };
  const Geval gevallen[] = {
      {"pionw3", 0}, {"pionz3", 1},  {"paardw1", 2},   {"paardz2", 3},   {"torenw2", 4},
      {"torenz1", 5}, {"loperw3", 6}, {"loperz1", 7}, {"koninginz", 8}, {"koninginw", 9},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.buit);
    test::TestPartij t;
    const char* jager = bevat(g.buit, "w") ? "torenz1" : "torenw1";
    stel_op(t, {{11, jager}, {15, g.buit}});
    plaats(t, 11, 15);
    EXPECT_EQ(t.s.fout(), 0);
    EXPECT_EQ(t.s.bord()[15], jager);
    EXPECT_EQ(t.s.bord()[11], "");
    EXPECT_EQ(t.s.geslagen(), g.buit);
    for (int n = 0; n < kAantalTellers; ++n)
      EXPECT_EQ(t.scherm.tellers[static_cast<unsigned>(n)], n == g.teller ? 1 : 0) << n;
  }
}

TEST(Plaatsstuk, PlacingDrawsBothSquaresAndListsTheMove) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  EXPECT_EQ(t.scherm.plaatjes[54], Plaatje::pionwz);
  EXPECT_EQ(t.scherm.plaatjes[52], Plaatje::leegz);
  EXPECT_EQ(t.scherm.lijst1, Teksten{"E2,E4"});
}

// A counter at its maximum stays there; the game goes on. A third white
// knight can only come from a game file, a second queen likewise.
TEST(Plaatsstuk, CountersStayWithinTheirRange) {
  test::TestPartij t;
  stel_op(t, {{11, "torenz1"}, {15, "koninginw"}});
  t.teller(9, 1);
  plaats(t, 11, 15);
  EXPECT_EQ(t.s.fout(), 0);
  EXPECT_EQ(t.s.bord()[15], "torenz1");
  EXPECT_EQ(t.s.tellers()[9], 1);
  EXPECT_EQ(t.scherm.tellers[9], 1);

  struct Geval {
    int teller, begin, nieuw, verwacht;
  };
  const Geval gevallen[] = {
      {0, 8, 9, 8}, {2, 2, 3, 2}, {8, 1, 2, 1}, {1, 0, -1, 0}, {4, 1, 2, 2}, {7, 0, 1, 1},
  };
  for (const auto& g : gevallen) {
    t.teller(g.teller, g.begin);
    t.teller(g.teller, g.nieuw);
    EXPECT_EQ(t.s.tellers()[static_cast<unsigned>(g.teller)], g.verwacht) << g.teller;
    EXPECT_EQ(t.scherm.tellers[static_cast<unsigned>(g.teller)], g.verwacht) << g.teller;
  }
}

// A move from a square without a piece, or to a number that is no square,
// is refused:
// no piece may vanish and no slot outside the 64 squares may get one.
TEST(Plaatsstuk, MoveWithoutPieceOrSquareIsRefused) {
  struct Geval {
    int van, naar;
  };
  // 33 holds text from a game file that names no piece.
  const Geval gevallen[] = {{44, 17}, {44, 45}, {12, 19}, {12, 0},
                            {12, 100}, {0, 17}, {-5, 12}, {33, 22}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.van * 1000 + g.naar);
    test::TestPartij t;
    t.partij.opstelling.opstelling();
    t.s.zet_veld(33, "~4eKw~74");
    t.s.zet_spelers(1);  // no own-piece refusal to stop it first
    const Bord voor = t.s.bord();
    plaats(t, g.van, g.naar);
    EXPECT_EQ(t.s.fout(), 1);
    EXPECT_TRUE(t.s.bord() == voor);
    EXPECT_EQ(t.s.geslagen(), "");
    EXPECT_EQ(t.s.tellers(), (std::array<int, kAantalTellers>{}));
    EXPECT_TRUE(t.scherm.lijst1.empty() && t.scherm.lijst2.empty());
  }
}

// Taking a king: the winner's box, a new game, and the click handler
// stops (no move-list entry, no turn hand-over, no message).
TEST(Plaatsstuk, KingCaptureEndsTheGameInsideTheMove) {
  struct Geval {
    const char* beurt;
    int van, naar;
    Kleur winnaar;
    const char* koning;
  };
  const Geval gevallen[] = {
      {"wit", 44, 48, Kleur::wit, "koningz"},
      {"zwart", 81, 41, Kleur::zwart, "koningw"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.beurt);
    test::TestPartij t;
    stel_op(t, {{41, "koningw"}, {48, "koningz"}, {44, "torenw1"}, {81, "torenz1"}});
    t.s.geef_beurt(Beurt::uit_tekst(g.beurt));
    t.teller(5, 1);
    t.partij.plaatsen.movelist(52, 54, Kleur::wit);
    t.partij.plaatsen.movelist(57, 55, Kleur::zwart);
    t.s.noem_bestand("partij.rb2");

    t.klik(g.van);
    const auto berichten = t.scherm.berichten;
    const int voren = t.scherm.naar_voren;
    t.klik(g.naar);

    EXPECT_EQ(t.scherm.meldingen, std::vector<Tekst>{test::gewonnen(g.winnaar)});
    EXPECT_EQ(t.s.fout(), 0);
    EXPECT_EQ(t.s.klik(), 0);
    EXPECT_EQ(t.s.beurt().tekst(), "wit");
    EXPECT_EQ(t.s.geslagen(), g.koning);
    EXPECT_EQ(t.s.bestandsnaam(), "");
    EXPECT_EQ(t.s.bord()[41], "koningw");
    EXPECT_EQ(t.s.bord()[48], "koningz");
    EXPECT_EQ(t.s.bord()[44], "");
    EXPECT_EQ(t.s.bord()[81], "torenw2");
    EXPECT_TRUE(t.scherm.lijst1.empty() && t.scherm.lijst2.empty());
    EXPECT_EQ(t.s.tellers(), (std::array<int, kAantalTellers>{}));
    EXPECT_EQ(t.scherm.berichten, berichten);
    EXPECT_EQ(t.scherm.naar_voren, voren);
  }
}

}  // namespace
}  // namespace ruitbord
