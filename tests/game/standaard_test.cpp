// Standard chess played through the game's own commands: clicks on the
// board, the Castle command, undo and redo, resigning and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "game/schaakvelden.h"
#include "records/logboek.h"
#include "support/recorder.h"
#include "support/schaakhulp.h"

namespace ruitbord {
namespace {

using test::S;

// The board square of a square named like "e2".
using test::veld;

struct Standaard : test::TestPartij {
  explicit Standaard(int spelers = 2) {
    s.zet_spelers(spelers);
    partij.speel_volgens(Regelset::standaard);
  }
  // A position from FEN, no moves played yet.
  void stel_op(std::string_view fen) { test::stel_op(partij, fen); }
  // Clicks "e2e4": the piece, then its destination.
  void zet(std::string_view zet) { test::klik_zet(partij, zet); }
  void zetten(std::initializer_list<std::string_view> lijst) {
    for (auto z : lijst) zet(z);
  }
  std::string fen() const { return chess::write_fen(partij.standaardregels.partij().stand()); }
  const std::string& code(std::string_view naam) const { return s.bord()[veld(naam)]; }
};

TEST(Standaard, SwitchingRulesStartsTheirNewGame) {
  Standaard t;
  EXPECT_EQ(t.scherm.regelset_getoond, Regelset::standaard);
  EXPECT_EQ(t.code("e1"), "koningw");
  EXPECT_EQ(t.code("d8"), "koninginz");
  EXPECT_EQ(t.scherm.plaatjes[static_cast<unsigned>(veld("e1"))], plaatje_van({Soort::koning, Kleur::wit}, veld("e1")));
  EXPECT_FALSE(t.partij.partij_bezig());
  t.zet("e2e4");
  EXPECT_TRUE(t.partij.partij_bezig());

  t.partij.speel_volgens(Regelset::ruitbord);
  EXPECT_TRUE(t.partij.ruitbordregels.is_beginbord(t.s.bord()));
  EXPECT_TRUE(t.scherm.lijst1.empty());
}

// Games played by clicks that end by themselves: the box names the result
// and the final position stays on the board.
TEST(Standaard, GamesThatEndByThemselves) {
  struct Geval {
    const char* naam;
    const char* fen;  // nullptr: the usual start
    std::vector<std::string_view> zetten;
    Tekst einde;
  };
  const std::vector<Geval> gevallen = {
      {"fool's mate", nullptr, {"f2f3", "e7e5", "g2g4", "d8h4"}, {.soort = S::schaakmat, .kleur = Kleur::zwart}},
      {"scholar's mate",
       nullptr,
       {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"},
       {.soort = S::schaakmat, .kleur = Kleur::wit}},
      {"stalemate", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {"f1f7"}, {S::pat}},
      {"stalemate by capture", "k7/8/1Q6/8/8/8/r7/K7 w - - 0 1", {"a1a2"}, {S::pat}},
      {"bare kings", "8/8/8/8/3r4/3K4/8/7k w - - 0 1", {"d3d4"}, {S::remise_materiaal}},
      {"threefold repetition",
       nullptr,
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
       {S::remise_herhaling}},
      {"fifty moves", "8/8/8/3k4/8/3K4/8/7R w - - 99 80", {"h1h2"}, {S::remise_vijftig}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Standaard t;
    if (g.fen) t.stel_op(g.fen);
    for (auto z : g.zetten) t.zet(z);
    EXPECT_EQ(t.scherm.laatste_melding(), g.einde);
    EXPECT_EQ(t.scherm.meldingen.size(), 1u);
    // The final position stays, and takes no more moves.
    const std::string eind = t.fen();
    const Bord bord = t.s.bord();
    t.partij.invoer.klik(veld("a1"));
    EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{S::partij_is_uit});
    EXPECT_EQ(t.fen(), eind);
    EXPECT_EQ(t.s.bord(), bord);
  }
}

// The moves that Ruitbord's own rules do not know, by clicks: on the
// board and in the move list in SAN.
TEST(Standaard, SpecialMovesOnTheBoardAndInTheList) {
  struct Geval {
    const char* naam;
    const char* fen;  // nullptr: the usual start
    std::vector<std::string_view> zetten;
    std::optional<Soort> promotie;
    std::vector<std::string> wit, zwart;
    std::vector<std::pair<std::string_view, std::string>> velden;  // square, code afterwards
  };
  const std::vector<Geval> gevallen = {
      {"en passant",
       nullptr,
       {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"},
       {},
       {"1. e4", "2. e5", "3. exd6"},
       {"a6", "d5"},
       {{"d6", "pionw"}, {"d5", ""}}},
      {"promotion to a knight",
       "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
       {"b7a8"},
       Soort::paard,
       {"1. bxa8=N"},
       {},
       {{"a8", "paardw"}, {"b7", ""}}},
      {"queen's side castles",
       "r3k3/3p4/8/8/8/8/3P4/R3K3 w Qq - 0 1",
       {"e1c1", "e8c8"},
       {},
       {"1. O-O-O"},
       {"O-O-O"},
       {{"c1", "koningw"}, {"d1", "torenw"}, {"a1", ""}, {"c8", "koningz"}, {"d8", "torenz"}}},
      {"king's side castle with check",
       "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
       {"e1g1"},
       {},
       {"1. O-O+"},
       {},
       {{"g1", "koningw"}, {"f1", "torenw"}, {"h1", ""}}},
      {"black moves first", "4k3/8/8/8/8/8/8/R3K3 b - - 0 1", {"e8d8"}, {}, {"1. ..."}, {"Kd8"}, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Standaard t;
    if (g.fen) t.stel_op(g.fen);
    if (g.promotie) t.scherm.promoties = {g.promotie};
    for (auto z : g.zetten) t.zet(z);
    EXPECT_EQ(t.scherm.lijst1, g.wit);
    EXPECT_EQ(t.scherm.lijst2, g.zwart);
    for (const auto& [naam, code] : g.velden) {
      EXPECT_EQ(t.code(naam), code) << naam;
      const int v = veld(naam);
      EXPECT_EQ(t.scherm.plaatjes[static_cast<unsigned>(v)], plaatje_voor(code, v).value_or(leeg_plaatje(v))) << naam;
    }
    EXPECT_EQ(t.scherm.promotievragen, g.promotie ? 1 : 0);
  }
}

// The promotion piece is asked without holding the game: the move waits
// for the answer, the board takes no other click meanwhile, and the move
// is made only on the game it was chosen for.
TEST(Standaard, APromotionWaitsForItsPieceOnTheGameItWasChosenFor) {
  enum class Tussendoor { niets, klik, nieuw_spel };
  struct Geval {
    const char* naam;
    Tussendoor tussendoor;
    std::optional<Soort> keuze;
    const char* a8;  // what a8 holds afterwards
    std::vector<std::string> wit;
  };
  const Geval gevallen[] = {
      {"a knight chosen", Tussendoor::niets, Soort::paard, "paardw", {"1. bxa8=N"}},
      {"a click on the board while choosing", Tussendoor::klik, Soort::koningin, "koninginw", {"1. bxa8=Q+"}},
      {"cancelled", Tussendoor::niets, std::nullopt, "torenz", {}},
      {"a new game meanwhile", Tussendoor::nieuw_spel, Soort::koningin, "torenz", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Standaard t;
    t.stel_op("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    t.scherm.later_promoties = true;
    t.zet("b7a8");
    ASSERT_TRUE(t.scherm.open_promotie);
    EXPECT_TRUE(t.partij.invoer.kiest_promotie());
    EXPECT_EQ(t.code("b7"), "pionw");
    switch (g.tussendoor) {
      case Tussendoor::niets: break;
      case Tussendoor::klik: t.zet("e1d1"); break;
      case Tussendoor::nieuw_spel: t.partij.opstelling.nieuw(); break;
    }
    t.scherm.kies_promotie(g.keuze);
    EXPECT_FALSE(t.partij.invoer.kiest_promotie());
    EXPECT_EQ(t.scherm.promotievragen, 1);
    if (g.tussendoor == Tussendoor::nieuw_spel) {
      EXPECT_EQ(t.fen(), chess::write_fen(chess::Position::start()));
    } else {
      EXPECT_EQ(t.code("a8"), g.a8);
      EXPECT_EQ(t.code("e1"), "koningw");
    }
    EXPECT_EQ(t.scherm.lijst1, g.wit);
    EXPECT_EQ(t.s.klik(), 0);
  }
}

TEST(Standaard, CapturesCountInTheCapturedPieces) {
  Standaard t;
  t.zetten({"e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a2", "a1a2"});
  EXPECT_EQ(t.s.tellers()[*teller_van({Soort::pion, Kleur::zwart})], 1);
  EXPECT_EQ(t.s.tellers()[*teller_van({Soort::pion, Kleur::wit})], 2);
  EXPECT_EQ(t.s.tellers()[*teller_van({Soort::koningin, Kleur::zwart})], 1);
  EXPECT_EQ(t.scherm.tellers, t.s.tellers());
}

// A refused move says why, and leaves everything as it was.
TEST(Standaard, RefusedMovesSayWhy) {
  struct Geval {
    const char* naam;
    const char* fen;
    std::string_view zet;
    Tekst reden;
  };
  const std::vector<Geval> gevallen = {
      {"pinned knight", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", {S::eigen_koning_schaak}},
      {"king into check", "4k3/3r4/8/8/8/8/8/4K3 w - - 0 1", "e1d1", {S::eigen_koning_schaak}},
      {"ignoring check", "4k3/4r3/8/8/8/8/P7/4K3 w - - 0 1", "a2a3", {S::eigen_koning_schaak}},
      {"a knight cannot go there", nullptr, "g1g3", {S::kan_niet}},
      {"castling through check", "4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", "e1g1", {S::kan_niet}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Standaard t;
    if (g.fen) t.stel_op(g.fen);
    const std::string voor = t.fen();
    t.zet(g.zet);
    EXPECT_EQ(t.scherm.laatste_bericht(), g.reden);
    EXPECT_EQ(t.fen(), voor);
    EXPECT_EQ(t.s.klik(), 0);
    EXPECT_TRUE(t.scherm.markering.doelen.empty());
  }
}

TEST(Standaard, ChoosingShowsDestinationsAndChoosingAgain) {
  Standaard t;
  t.partij.invoer.wijs_aan(veld("g1"));
  EXPECT_EQ(t.scherm.veldpaneel_tekst, "g1");
  t.partij.invoer.klik(veld("g1"));
  EXPECT_EQ(t.scherm.laatste_bericht(), (Tekst{.soort = S::van_naar, .naam = "g1"}));
  std::vector<int> doelen = t.scherm.markering.doelen;
  std::sort(doelen.begin(), doelen.end());
  std::vector<int> verwacht = {veld("f3"), veld("h3")};
  std::sort(verwacht.begin(), verwacht.end());
  EXPECT_EQ(doelen, verwacht);
  // Another piece of one's own is chosen instead; the same piece is put down.
  t.partij.invoer.klik(veld("e2"));
  EXPECT_EQ(t.s.van(), veld("e2"));
  EXPECT_EQ(t.scherm.markering.doelen.size(), 2u);
  t.partij.invoer.klik(veld("e2"));
  EXPECT_EQ(t.s.klik(), 0);
  EXPECT_TRUE(t.scherm.markering.doelen.empty());
}

TEST(Standaard, CancelledPromotionLeavesThePawn) {
  Standaard t;
  t.stel_op("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  t.scherm.promoties = {std::nullopt};
  t.zet("b7b8");
  EXPECT_EQ(t.code("b7"), "pionw");
  EXPECT_TRUE(t.scherm.lijst1.empty());
  t.zet("b7b8");  // a queen this time
  EXPECT_EQ(t.code("b8"), "koninginw");
  EXPECT_EQ(t.scherm.lijst1.back(), "1. b8=Q+");
}

TEST(Standaard, CheckIsShownAndSaid) {
  Standaard t;
  t.zetten({"e2e4", "f7f6", "d1h5"});
  EXPECT_EQ(t.scherm.markering.schaak, veld("e8"));
  EXPECT_EQ(t.scherm.laatste_bericht(), (Tekst{.soort = S::schaak, .kleur = Kleur::zwart}));
  t.zet("g7g6");
  EXPECT_EQ(t.scherm.markering.schaak, std::nullopt);
}

TEST(Standaard, UndoAndRedoWalkTheGame) {
  Standaard t;
  t.zetten({"e2e4", "e7e5", "g1f3"});
  t.partij.ongedaan.maak_ongedaan();
  t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(t.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  EXPECT_EQ(t.s.beurt(), Kleur::zwart);
  EXPECT_EQ(t.scherm.lijst1, std::vector<std::string>{"1. e4"});
  EXPECT_TRUE(t.scherm.lijst2.empty());
  t.partij.opnieuw();
  EXPECT_EQ(t.scherm.lijst2, std::vector<std::string>{"e5"});
  EXPECT_EQ(t.s.beurt(), Kleur::wit);
  // A new move drops what could be redone.
  t.zet("d2d4");
  t.partij.opnieuw();
  EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{S::geen_opnieuw});
  EXPECT_EQ(t.scherm.lijst1.back(), "2. d4");
  // Back to the start and no further.
  for (int i = 0; i < 5; ++i) t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(t.fen(), std::string(chess::kStartFen));
  EXPECT_TRUE(t.partij.standaardregels.is_beginbord(t.s.bord()));
}

TEST(Standaard, TheComputerAnswersAndUndoTakesBackThePair) {
  Standaard t(1);
  t.zet("e2e4");
  EXPECT_EQ(t.partij.standaardregels.partij().gespeeld(), 2u);
  EXPECT_EQ(t.s.beurt(), Kleur::wit);
  EXPECT_EQ(t.scherm.lijst2.size(), 1u);
  // A castle is a move the computer answers too.
  t.stel_op("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1");
  t.partij.rokade.rokeer();
  EXPECT_EQ(t.code("g1"), "koningw");
  EXPECT_EQ(t.scherm.lijst1.back(), "1. O-O");
  EXPECT_TRUE(std::find(t.scherm.berichten.begin(), t.scherm.berichten.end(), Tekst{S::rokade_gedaan}) ==
              t.scherm.berichten.end());
  EXPECT_EQ(t.partij.standaardregels.partij().gespeeld(), 2u);
  t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(t.partij.standaardregels.partij().gespeeld(), 0u);
  EXPECT_EQ(t.s.beurt(), Kleur::wit);
}

// The move log holds every move of standard chess as a move, castles made
// by the command or the double-click among them.
TEST(Standaard, TheMoveLogWritesACastleAsTheKingsMove) {
  for (bool dubbelklik : {false, true}) {
    SCOPED_TRACE(dubbelklik ? "double-click" : "command");
    Standaard t;
    t.partij.logboek.leegmaken();
    t.stel_op("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1");
    if (dubbelklik) t.partij.rokade.rokeer_met_koning(veld("e1"));
    else t.partij.rokade.rokeer();
    t.zet("e8g8");
    std::ifstream in(t.partij.logboek.pad());
    std::stringstream log;
    log << in.rdbuf();
    std::string verwacht;
    for (const char* naam : {"e1", "g1", "e8", "g8"}) verwacht += getalregel(veld(naam)) + "\r\n";
    EXPECT_EQ(log.str(), verwacht);
  }
}

TEST(Standaard, ResigningAndDrawsAtOneComputer) {
  {
    Standaard t;
    t.zet("e2e4");
    t.scherm.antwoorden = {false};
    t.partij.opgeven();
    EXPECT_TRUE(t.scherm.meldingen.empty());
    t.scherm.antwoorden = {true};
    t.partij.opgeven();  // Black, to move, resigns
    EXPECT_EQ(t.scherm.laatste_melding(), (Tekst{.soort = S::opgegeven, .kleur = Kleur::wit}));
    EXPECT_EQ(t.partij.standaardregels.partij().uitslag()->pgn(), "1-0");
  }
  {
    Standaard t;
    t.scherm.antwoorden = {false, true};
    t.partij.remise_aanbieden();
    EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{S::remise_afgewezen});
    t.partij.remise_aanbieden();
    EXPECT_EQ(t.scherm.laatste_melding(), Tekst{S::remise_afgesproken});
    EXPECT_EQ(t.partij.standaardregels.partij().uitslag()->pgn(), "1/2-1/2");
  }
  {
    // The computer takes a draw only when it stands worse.
    Standaard t(1);
    t.partij.remise_aanbieden();
    EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{S::remise_afgewezen});
    t.stel_op("4k3/8/8/8/8/8/8/Q3K3 w - - 0 1");
    t.partij.remise_aanbieden();
    EXPECT_EQ(t.scherm.laatste_melding(), Tekst{S::remise_afgesproken});
  }
}

// Paste position refuses a position no game reaches, with the reason, and
// keeps the game on the board.
TEST(Standaard, PasteRefusesAPositionNoGameReaches) {
  Standaard t;
  t.zet("e2e4");
  const std::string voor = t.fen();
  EXPECT_FALSE(t.partij.neem_fen("QQQQQQnk/Q4Qnn/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - - 0 1\n"));
  EXPECT_EQ(t.fen(), voor);
  ASSERT_EQ(t.scherm.meldingen.size(), 1u);
  EXPECT_EQ(t.scherm.meldingen[0].soort, S::fen_ongeldig);
  EXPECT_EQ(t.scherm.meldingen[0].naam, "White has more than 16 pieces");
}

}  // namespace
}  // namespace ruitbord
