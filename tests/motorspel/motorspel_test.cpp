// The engines Debian ships as the other side of a game of standard chess,
// through the game as the window drives it, with a recorder for a screen:
// whole games, Undo while an engine thinks, its failures, and the clocks.
#include <gtest/gtest.h>

#include <QTest>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <set>
#include <sstream>

#include "chess/movegen.h"
#include "chess/uci.h"
#include "game/schaakvelden.h"
#include "support/recorder.h"
#include "support/schaakhulp.h"

namespace ruitbord {
namespace {

using test::TestPartij;
using S = Tekstsoort;

// Long enough for a loaded machine; a test that passes never waits this long.
constexpr int kGeduld = 60000;
constexpr const char* kStockfish = "/usr/games/stockfish";
constexpr const char* kFairymax = "/usr/games/fairymax";

bool weg(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH; }

Motorkeuze keuze(const char* pad, Spelerskant speler, int sterkte = 1) {
  return {.naam = pad, .pad = pad, .speler = speler, .sterkte = sterkte};
}

using test::veld;

// The faulty engine in one of its modes as a program of its own, as the
// player would name it.
std::string als_programma(const test::TijdelijkeMap& map, const char* soort) {
  const std::filesystem::path pad = map.pad() / soort;
  std::ofstream(pad) << "#!/bin/sh\nexec " << RUITBORD_FAULTY_ENGINE << " " << soort << "\n";
  std::filesystem::permissions(pad, std::filesystem::perms::owner_all);
  return pad.string();
}

motor::Limits knopen(std::uint64_t n) {
  motor::Limits l;
  l.nodes = n;
  return l;
}
motor::Limits denktijd(std::int64_t ms) {
  motor::Limits l;
  l.movetime_ms = ms;
  return l;
}

const Schaakpartij& partij(TestPartij& t) { return t.partij.standaardregels.partij(); }

// The player's move by two clicks, as the board takes it.
void klik_zet(TestPartij& t, const std::string& uci) {
  const auto m = chess::read_uci(partij(t).stand(), uci);
  ASSERT_TRUE(m) << uci;
  t.partij.invoer.klik(bordveld(m->from()));
  t.partij.invoer.klik(bordveld(m->to()));
}

// Until the game has n moves, the engine has failed, or the game is over.
bool tot_zetten(TestPartij& t, std::size_t n) {
  return QTest::qWaitFor(
      [&] { return partij(t).gespeeld() >= n || !t.scherm.motorfouten.empty() || t.partij.standaardregels.uit(); },
      kGeduld) &&
         partij(t).gespeeld() >= n;
}

// Stockfish against itself at a few hundred nodes a move, to the game's
// end: every move on the board and in the list, the end said, the engine
// gone with the game.
TEST(Motorspel, AWholeGameEngineAgainstEngine) {
  qint64 pid = 0;
  {
    TestPartij t;
    t.partij.speel_tegen_motor(keuze(kStockfish, Spelerskant::wit));
    t.partij.motorspeler.zet_vaste_limieten(knopen(300));
    t.partij.computer_speelt_beide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.partij.standaardregels.uit() || !t.scherm.motorfouten.empty(); },
                                600000));
    EXPECT_TRUE(t.scherm.motorfouten.empty()) << t.scherm.motorfouten.front();
    const Schaakpartij& p = partij(t);
    EXPECT_GT(p.gespeeld(), 10u);
    EXPECT_EQ(t.scherm.lijst1.size(), (p.gespeeld() + 1) / 2);
    EXPECT_EQ(t.scherm.lijst2.size(), p.gespeeld() / 2);
    const chess::Move laatste = *p.laatste();
    EXPECT_EQ(t.scherm.markering.laatste_zet, std::make_pair(bordveld(laatste.from()), bordveld(laatste.to())));
    // The box that said how it ended: by the board, as nobody resigns or
    // offers a draw here.
    ASSERT_FALSE(t.scherm.meldingen.empty());
    const std::set<Tekstsoort> eindes{S::schaakmat, S::pat, S::remise_materiaal, S::remise_herhaling,
                                      S::remise_vijftig};
    EXPECT_TRUE(eindes.contains(t.scherm.laatste_melding().soort)) << t.scherm.laatste_melding();
    ASSERT_TRUE(t.partij.motorspeler.motor());
    pid = t.partij.motorspeler.motor()->pid();
  }
  EXPECT_TRUE(weg(pid));
}

// The CECP engine plays Black: it answers each move of the player's, and
// the board waits for it while it thinks.
TEST(Motorspel, ACecpEngineAnswersThePlayer) {
  TestPartij t;
  t.partij.speel_tegen_motor(keuze(kFairymax, Spelerskant::wit));
  for (const char* zet : {"e2e4", "g1f3", "f1c4", "b1c3"}) {
    SCOPED_TRACE(zet);
    const std::size_t voor = partij(t).gespeeld();
    const auto m = chess::read_uci(partij(t).stand(), zet);
    if (!m) continue;  // the engine's answer took the square
    const std::size_t berichten = t.scherm.berichten.size();
    klik_zet(t, zet);
    ASSERT_EQ(partij(t).gespeeld(), voor + 1);
    ASSERT_TRUE(tot_zetten(t, voor + 2)) << (t.scherm.motorfouten.empty() ? Tekst{} : t.scherm.motorfouten.front());
    // The message panel said it thought, after it said whose turn it was.
    const std::vector<Tekst> sinds(t.scherm.berichten.begin() + long(berichten), t.scherm.berichten.end());
    const Tekst denkt{.soort = S::motor_denkt, .naam = kFairymax};
    const auto waar = std::find(sinds.begin(), sinds.end(), denkt);
    ASSERT_NE(waar, sinds.end());
    EXPECT_NE(std::find(sinds.begin(), waar, test::aan_zet(Kleur::zwart)), waar);
  }
  EXPECT_TRUE(t.scherm.motorfouten.empty());
  EXPECT_GE(t.scherm.lijst2.size(), 3u);

  // No engine outlives its game: a new game against another engine ends
  // this one, and so does a change to Ruitbord's rules.
  const qint64 fairymax = t.partij.motorspeler.motor()->pid();
  t.partij.speel_tegen_motor(keuze(kStockfish, Spelerskant::zwart));
  EXPECT_TRUE(QTest::qWaitFor([&] { return weg(fairymax); }, kGeduld));
  ASSERT_TRUE(tot_zetten(t, 1));  // Stockfish has White
  const qint64 stockfish = t.partij.motorspeler.motor()->pid();
  t.partij.speel_volgens(Regelset::ruitbord);
  EXPECT_FALSE(t.partij.motorspeler.motor());
  EXPECT_TRUE(QTest::qWaitFor([&] { return weg(stockfish); }, kGeduld));
}

// Undo while the engine thinks: it is stopped, the player's move goes, and
// the answer to it never comes; the next move is answered.
TEST(Motorspel, UndoWhileTheEngineThinks) {
  TestPartij t;
  t.partij.speel_tegen_motor(keuze(kStockfish, Spelerskant::wit));
  t.partij.motorspeler.zet_vaste_limieten(denktijd(120000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.partij.motorspeler.motor()->is_ready(); }, kGeduld));
  klik_zet(t, "e2e4");
  ASSERT_TRUE(t.partij.motorspeler.denkt());
  // The board waits for it.
  t.partij.invoer.klik(veld("d2"));
  EXPECT_EQ(t.scherm.laatste_bericht(), (Tekst{.soort = S::motor_denkt, .naam = kStockfish}));

  t.partij.ongedaan.maak_ongedaan();
  EXPECT_FALSE(t.partij.motorspeler.denkt());
  EXPECT_EQ(partij(t).gespeeld(), 0u);
  t.partij.motorspeler.zet_vaste_limieten(knopen(1000));
  klik_zet(t, "d2d4");
  ASSERT_TRUE(tot_zetten(t, 2));
  const chess::Position start = chess::Position::start();
  EXPECT_EQ(partij(t).zetten().front(), *chess::read_uci(start, "d2d4"));
  EXPECT_NE(t.scherm.lijst1.front().find("d4"), std::string::npos) << t.scherm.lijst1.front();
  EXPECT_TRUE(t.scherm.motorfouten.empty());
}

// Each fault of an engine and what it leads to. The player has played
// 1.e4; a failure ends the engine, keeps the game and the board, makes it
// two players at this computer and says which engine and why. An engine
// that resigns ends the game instead.
TEST(Motorspel, FaultsOfTheEngineAndWhatTheyLeadTo) {
  struct Geval {
    const char* pad;
    const char* soort;           // the script's mode
    std::optional<Tekstsoort> reden;  // nothing: no failure
  };
  const Geval gevallen[] = {
      {"/nonexistent/engine", "", S::motor_start_niet},
      {RUITBORD_FAULTY_ENGINE, "exit_at_start", S::motor_crashte},
      {RUITBORD_FAULTY_ENGINE, "crash_after_uciok", S::motor_crashte},
      {RUITBORD_FAULTY_ENGINE, "hang_on_go", S::motor_zwijgt},
      {RUITBORD_FAULTY_ENGINE, "illegal_move", S::motor_illegaal},
      {RUITBORD_FAULTY_ENGINE, "noise", S::motor_onzin},
      {RUITBORD_FAULTY_ENGINE, "broken_info", S::motor_onzin},
      {RUITBORD_FAULTY_ENGINE, "cecp_resigns", std::nullopt},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.pad) + " " + g.soort);
    TestPartij t;
    Motorkeuze k = keuze(g.pad, Spelerskant::wit);
    if (*g.soort) k.pad = als_programma(t.map, g.soort);
    t.partij.speel_tegen_motor(k);
    klik_zet(t, "e2e4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.scherm.motorfouten.empty() || t.partij.standaardregels.uit(); },
                                kGeduld));
    // The game and the board stay.
    ASSERT_GE(partij(t).gespeeld(), 1u);
    EXPECT_EQ(partij(t).zetten().front(), *chess::read_uci(chess::Position::start(), "e2e4"));
    EXPECT_EQ(t.scherm.plaatjes[veld("e4")], plaatje_voor(t.s.bord()[veld("e4")], veld("e4")));
    if (!g.reden) {
      EXPECT_TRUE(t.scherm.motorfouten.empty());
      EXPECT_EQ(partij(t).uitslag()->einde, Einde::opgegeven);
      EXPECT_EQ(partij(t).uitslag()->winnaar, chess::white);
      continue;
    }
    ASSERT_EQ(t.scherm.motorfouten.size(), 1u);
    const Tekst& fout = t.scherm.motorfouten.front();
    EXPECT_EQ(fout.soort, S::motor_fout);
    EXPECT_EQ(fout.naam, k.naam);
    ASSERT_EQ(fout.delen.size(), 1u);
    EXPECT_EQ(fout.delen.front().soort, *g.reden);
    EXPECT_FALSE(t.partij.motorspeler.keuze());
    EXPECT_EQ(t.s.spelers(), 2);
    EXPECT_TRUE(t.scherm.menu_vinkje_staat[Menu::multi]);
    // Two players go on: Black moves on the board.
    klik_zet(t, "e7e5");
    EXPECT_EQ(partij(t).gespeeld(), 2u);
  }
}

// With a clock the engine plays on it: the clocks start with the first
// move, each side's runs in its turn; when the player's flag falls the
// engine wins on time.
TEST(Motorspel, TheClockWithAnEngine) {
  TestPartij t;
  std::int64_t nu = 0;
  t.partij.klokken.zet_tijdbron([&nu] { return nu; });
  t.partij.zet_tijdcontrole(Tijdcontrole{1, 0});
  // Stockfish with what it is told written down.
  const test::TijdelijkeMap map;
  const std::filesystem::path gehoord = map.pad() / "gehoord";
  const std::filesystem::path pad = map.pad() / "stockfish";
  std::ofstream(pad) << "#!/bin/sh\ntee " << gehoord << " | exec " << kStockfish << "\n";
  std::filesystem::permissions(pad, std::filesystem::perms::owner_all);
  t.partij.speel_tegen_motor(keuze(pad.c_str(), Spelerskant::zwart));
  // The clocks stand still until the game's first move, the engine's...
  ASSERT_TRUE(t.scherm.klok);
  EXPECT_EQ(*t.scherm.klok, (Klokstand{60000, 60000, std::nullopt}));
  ASSERT_TRUE(tot_zetten(t, 1));
  EXPECT_EQ(*t.scherm.klok, (Klokstand{60000, 60000, Kleur::zwart}));
  // ...then each side's runs in turn.
  nu = 1000;  // the player thinks for a second
  klik_zet(t, "e7e5");
  EXPECT_EQ(*t.scherm.klok, (Klokstand{60000, 59000, Kleur::wit}));
  nu = 2500;  // the engine for a second and a half
  ASSERT_TRUE(tot_zetten(t, 3));
  EXPECT_EQ(*t.scherm.klok, (Klokstand{58500, 59000, Kleur::zwart}));
  // It was given both clocks for that move.
  std::stringstream regels;
  regels << std::ifstream(gehoord).rdbuf();
  EXPECT_NE(regels.str().find("wtime 60000 btime 59000"), std::string::npos) << regels.str();
  nu = 2500 + 59000;
  t.partij.klokken.tik();
  ASSERT_TRUE(partij(t).uitslag());
  EXPECT_EQ(partij(t).uitslag()->einde, Einde::tijd);
  EXPECT_EQ(t.scherm.laatste_melding(), (Tekst{.soort = S::tijd_om, .kleur = Kleur::wit, .kleur2 = Kleur::zwart}));
  EXPECT_EQ(t.scherm.klok, (Klokstand{58500, 0, std::nullopt}));
  EXPECT_FALSE(t.partij.motorspeler.denkt());
}


// Opening a game, pasting a position or New ends the game against the
// engine and its clocks, finished or not: the game put on the board is
// shown for two at this computer, its clocks full and standing until a
// move is played in it, and no engine moves in it.
TEST(Motorspel, AnotherGameOnTheBoardEndsTheEngineGame) {
  struct Geval {
    const char* naam;
    bool opgegeven;  // the engine game was resigned first
    std::function<void(TestPartij&)> doe;
    std::size_t zetten;  // in the game put on the board
  };
  const auto open_partij_2 = [](TestPartij& t) {
    const std::filesystem::path pad = t.map.pad() / "twee.pgn";
    std::ofstream(pad) << "[White \"a\"]\n[Black \"b\"]\n[Result \"*\"]\n\n1. d4 d5 *\n\n"
                       << "[White \"c\"]\n[Black \"d\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n";
    t.scherm.partijkeuzes = {1};
    t.partij.bestanden.openen(pad.string());
  };
  const auto plak = [](TestPartij& t) {
    ASSERT_TRUE(t.partij.neem_fen("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2"));
  };
  const auto nieuw = [](TestPartij& t) { t.partij.opstelling.nieuw_spel(); };
  const Geval gevallen[] = {
      {"open", true, open_partij_2, 4}, {"open", false, open_partij_2, 4}, {"paste", true, plak, 0},
      {"paste", false, plak, 0},        {"new", true, nieuw, 0},           {"new", false, nieuw, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.naam) + (g.opgegeven ? " after resigning" : ""));
    TestPartij t;
    std::int64_t nu = 0;
    t.partij.klokken.zet_tijdbron([&nu] { return nu; });
    t.partij.zet_tijdcontrole(Tijdcontrole{1, 0});
    // The engine has White and waits for the player's move.
    t.partij.speel_tegen_motor(keuze(kFairymax, Spelerskant::zwart));
    ASSERT_TRUE(tot_zetten(t, 1));
    nu = 5000;
    klik_zet(t, "e7e5");
    ASSERT_TRUE(tot_zetten(t, 3));
    if (g.opgegeven) {
      t.scherm.antwoorden = {true};
      t.partij.opgeven();
      ASSERT_TRUE(t.partij.standaardregels.uit());
    }
    ASSERT_TRUE(t.partij.motorspeler.motor());
    const qint64 pid = t.partij.motorspeler.motor()->pid();
    nu = 10000;
    g.doe(t);
    ASSERT_EQ(partij(t).gespeeld(), g.zetten);
    EXPECT_FALSE(t.partij.standaardregels.uit());
    // The engine is gone and asks nothing; two play at this computer.
    EXPECT_FALSE(t.partij.motorspeler.denkt());
    EXPECT_FALSE(t.partij.motorspeler.keuze());
    EXPECT_EQ(t.s.spelers(), 2);
    EXPECT_TRUE(t.scherm.menu_vinkje_staat[Menu::multi]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return weg(pid); }, kGeduld));
    EXPECT_EQ(partij(t).gespeeld(), g.zetten);
    // The clocks stand with full time: no flag falls in the study.
    EXPECT_EQ(t.scherm.klok, (Klokstand{60000, 60000, std::nullopt}));
    nu = 100000;
    t.partij.klokken.tik();
    EXPECT_FALSE(t.partij.standaardregels.uit());
    // A move played in it starts them.
    klik_zet(t, "d2d4");
    ASSERT_EQ(partij(t).gespeeld(), g.zetten + 1);
    EXPECT_EQ(t.scherm.klok, (Klokstand{60000, 60000, Kleur::zwart}));
  }
}

}  // namespace
}  // namespace ruitbord
