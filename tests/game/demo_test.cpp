// Demo playback: start, stop, the timer ticks and the demo file.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "records/hulp.h"
#include "records/demo_bestand.h"
#include "records/logboek.h"

namespace ruitbord::test {
namespace {

// Lines in the form of the move log.
std::string regels(std::initializer_list<int> waarden) {
  // Each value becomes one line in the move log's form, ended by CRLF; two lines make one demo
  // entry.
  std::string uit;
  for (int w : waarden) uit += getalregel(w) + "\r\n";
  return uit;
}

// Joins keer copies of tekst; a count of zero or less gives an empty string.
std::string herhaal(const std::string& tekst, int keer) {
  std::string uit;
  for (int i = 0; i < keer; ++i) uit += tekst;
  return uit;
}

// The board of a freshly set-up game, the reference for "nothing was played".
Bord beginstand() {
  TestPartij n;
  n.partij.opstelling.nieuw_spel();
  return n.s.bord();
}

// d and scherm are references into t; they are declared after t, so t is built first.
struct Demoweergave : ::testing::Test {
  TestPartij t;
  Demo& d = t.partij.demo;
  Recorder& scherm = t.scherm;

  // Writes Demo.dat into the game's temporary folder, from which the demo reads its entries.
  void demobestand(const std::string& inhoud) { schrijf(t.map.pad() / "Demo.dat", inhoud); }
  // Queues the speed dialog's answer before starting; std::nullopt is the Cancel answer.
  void start(std::optional<int> snelheid = 50) {
    scherm.snelheden.push_back(snelheid);
    d.starten();
  }
  // Each call plays one entry, as one timer tick would.
  void tik(int keer = 1) {
    for (int i = 0; i < keer; ++i) d.speel_volgende_zet();
  }
  // Timer1, Start, Stop and demo as the state table has them.
  void stand(bool timer, bool starten, bool stop, int demo) {
    // Checks the demo's own running flag and the recorded timer together, the enable state of
    // Start and Stop, and the count of played entries.
    EXPECT_EQ(t.partij.demo.speelt(), timer);
    EXPECT_EQ(scherm.demotimer_aan, timer);
    EXPECT_EQ(scherm.menu_aan_staat[Menu::starten], starten);
    EXPECT_EQ(scherm.menu_aan_staat[Menu::mnustop], stop);
    EXPECT_EQ(t.s.demo(), demo);
  }
};

TEST_F(Demoweergave, StateTable) {
  demobestand(regels({52, 54, 47, 45, 62, 63}));
  struct Stap {
    const char* naam;
    std::function<void()> actie;
    bool timer, starten, stop;
    int demo;
  };
  // The steps share one game and run in order, so each expected state follows from the one before:
  // Stop resets the count to 0, Cancel while idle leaves Start disabled and Stop enabled with no
  // timer, and Cancel while playing keeps the timer and the count.
  const Stap stappen[] = {
      {"Start, OK at 50: playing", [&] { start(50); }, true, false, true, 0},
      {"a tick plays entry 1", [&] { tik(); }, true, false, true, 1},
      {"a click on the board does nothing", [&] { t.zet(47, 45); }, true, false, true, 1},
      {"Stop: idle", [&] { d.stoppen(); }, false, true, false, 0},
      {"Start, Cancel: waiting", [&] { start(std::nullopt); }, false, false, true, 0},
      {"Stop: idle again", [&] { d.stoppen(); }, false, true, false, 0},
      {"Start, OK at 20", [&] { start(20); }, true, false, true, 0},
      {"two ticks", [&] { tik(2); }, true, false, true, 2},
      {"Start while playing, Cancel: the timer goes on", [&] { start(std::nullopt); }, true, false,
       true, 2},
  };
  for (const auto& s : stappen) {
    SCOPED_TRACE(s.naam);
    s.actie();
    stand(s.timer, s.starten, s.stop, s.demo);
  }
  // The interval holds the last OK answer, 20, not the first, 50.
  EXPECT_EQ(scherm.demotimer_interval, 20);
  EXPECT_EQ(t.s.bord(), beginstand());
}

// Before the first tick the entries are not loaded yet, so entry 1 still reads 0; the tick loads
// the file and plays entry 1.
TEST_F(Demoweergave, FirstTickLoadsTheFileAndPlaysTheFirstMove) {
  demobestand(regels({52, 54, 47, 45}));
  start();
  EXPECT_EQ(t.partij.demo.demo_van(1), 0);
  tik();
  EXPECT_EQ(t.partij.demo.demo_van(1), 52);
  EXPECT_EQ(t.partij.demo.demo_naar(2), 45);
  EXPECT_EQ(t.s.bord()[54], "pionw5");
  EXPECT_TRUE(t.s.bord().leeg(52));
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  tik();
  EXPECT_EQ(t.s.bord()[45], "pionz4");
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  EXPECT_EQ(scherm.lijst1, std::vector<std::string>{"E2,E4"});
  EXPECT_EQ(scherm.lijst2, std::vector<std::string>{"D7,D5"});
  // Moves played by the demo are not written to recent.dat.
  EXPECT_FALSE(std::filesystem::exists(t.map.pad() / "recent.dat"));  // not logged
}

// The second start reads the new file: D2-D4 is played while the E2 pawn stays on 52, and the list
// holds only the new move.
TEST_F(Demoweergave, StopThenStartReadsTheFileAgain) {
  demobestand(regels({52, 54}));
  start();
  tik();
  d.stoppen();
  demobestand(regels({42, 44}));
  start();
  tik();
  EXPECT_EQ(t.s.bord()[44], "pionw4");
  EXPECT_EQ(t.s.bord()[52], "pionw5");
  EXPECT_EQ(scherm.lijst1, std::vector<std::string>{"D2,D4"});
}

TEST_F(Demoweergave, RefusedEntriesDoNotStopLaterMoves) {
  // Each first entry is refused: a pawn three forward, numbers that are no squares, unreadable
  // text, a negative number, or a move from an empty square.
  const char* const eerste[] = {" 52 \r\n 55 \r\n", " 0 \r\n 54 \r\n", " 52 \r\n 50 \r\n",
                                "abc\r\n 54 \r\n", " 52 \r\n 100 \r\n", " -5 \r\n 54 \r\n",
                                " 33 \r\n 34 \r\n"};
  for (const char* zet : eerste) {
    SCOPED_TRACE(zet);
    TestPartij p;
    schrijf(p.map.pad() / "Demo.dat", zet + regels({47, 45, 52, 54}));
    p.scherm.snelheden.push_back(50);
    p.partij.demo.starten();
    p.partij.demo.speel_volgende_zet();
    // A refused entry leaves the board as it was but still passes the turn, so entry 2, 47-45, is
    // played as Black's move.
    EXPECT_EQ(p.s.bord(), beginstand());
    EXPECT_EQ(p.s.beurt().tekst(), "zwart");
    p.partij.demo.speel_volgende_zet();
    p.partij.demo.speel_volgende_zet();
    EXPECT_EQ(p.s.bord()[45], "pionz4");
    EXPECT_EQ(p.s.bord()[54], "pionw5");
    EXPECT_EQ(p.s.beurt().tekst(), "zwart");
    EXPECT_EQ(p.s.fout(), 0);
  }
}

TEST_F(Demoweergave, CastleMarkerCastlesTheSideToMove) {
  // The first six entries clear 21 and 31 for White while Black moves one pawn; entry 7, the
  // marker 100, castles White, and entry 8 is Black's pawn move.
  demobestand(regels({21, 33, 17, 16, 42, 43, 16, 15, 31, 53, 15, 14, 100, 14, 13}));
  start();
  tik(6);
  tik();
  EXPECT_EQ(t.s.bord()[21], "koningw");
  EXPECT_EQ(t.s.bord()[31], "torenw1");
  EXPECT_TRUE(t.s.bord().leeg(41) && t.s.bord().leeg(11));
  EXPECT_EQ(t.s.rokade()[2], 1);
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  // A castling entry is listed as "Castle" instead of two squares.
  EXPECT_EQ(scherm.lijst1.back(), "Castle");
  tik();
  EXPECT_EQ(t.s.bord()[13], "pionz1");
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  EXPECT_FALSE(std::filesystem::exists(t.map.pad() / "recent.dat"));
}

// At the start nothing stands clear for castling, so the marker is refused like a move and the
// turn still passes to Black.
TEST_F(Demoweergave, CastleMarkerThatCannotCastleIsRefusedLikeAMove) {
  demobestand(regels({100, 47, 45}));
  start();
  tik();
  EXPECT_EQ(t.s.bord(), beginstand());
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
  tik();
  EXPECT_EQ(t.s.bord()[45], "pionz4");
}

// Each bad file, whether missing, empty, a lone empty line, an odd number of lines or more than
// 1000 entries, shows geen_demo on the first tick and leaves the demo idle with the board
// untouched.
TEST_F(Demoweergave, BadDemoFileStopsPlayback) {
  const std::pair<const char*, std::optional<std::string>> gevallen[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"an empty line", "\r\n"},
      {"odd", regels({52, 54, 47})},
      {"1001 moves", herhaal(" 52 , 54 \r\n", 1001)},
  };
  for (const auto& [naam, inhoud] : gevallen) {
    SCOPED_TRACE(naam);
    TestPartij p;
    if (inhoud) schrijf(p.map.pad() / "Demo.dat", *inhoud);
    p.scherm.snelheden.push_back(50);
    p.partij.demo.starten();
    p.partij.demo.speel_volgende_zet();
    EXPECT_EQ(p.scherm.meldingen, std::vector<Tekst>{Tekst{Tekstsoort::geen_demo}});
    EXPECT_FALSE(p.partij.demo.speelt());
    EXPECT_FALSE(p.scherm.demotimer_aan);
    EXPECT_TRUE(p.scherm.menu_aan_staat[Menu::starten]);
    EXPECT_FALSE(p.scherm.menu_aan_staat[Menu::mnustop]);
    EXPECT_EQ(p.s.demo(), 0);
    EXPECT_EQ(p.s.bord(), beginstand());
  }
}

// Each of the 1000 entries 0,0 is refused but still counted; the tick after entry 1000 stops
// playback without a message.
TEST_F(Demoweergave, PlaybackStopsPastEntry1000) {
  demobestand(herhaal("0,0\r\n", 1000));
  start();
  tik(1000);
  stand(true, false, true, 1000);
  tik();
  stand(false, true, false, 0);
  EXPECT_TRUE(scherm.meldingen.empty());
}

// The fifth entry, the queen from 15 to 48, takes Black's king; White wins, the board is set up
// anew, and White is to move again although White made the last move.
TEST_F(Demoweergave, KingCaptureKeepsWhiteToMove) {
  demobestand(regels({42, 44, 37, 35, 51, 15, 17, 16, 15, 48}));
  start();
  tik(5);
  EXPECT_EQ(scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::wit)});
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  EXPECT_EQ(t.s.bord(), beginstand());
}

// The windows keep the timer running while a message box is open; a tick
// that comes meanwhile must not play on the board that is about to be reset.
TEST(DemoMelding, TickDuringAMessageBoxWaits) {
  // Calling bij_melding inside melding stands in for a timer tick that arrives while the message
  // box is open.
  struct Scherm : Recorder {
    std::function<void()> bij_melding;
    void melding(const Tekst& tekst) override {
      Recorder::melding(tekst);
      if (bij_melding) bij_melding();
    }
  };
  TijdelijkeMap map;
  Scherm scherm;
  XdgEmail mail;
  Partij partij(scherm, map.str(), mail);
  schrijf(map.pad() / "Demo.dat", regels({42, 44, 37, 35, 51, 15, 17, 16, 15, 48, 52, 54}));
  scherm.snelheden.push_back(50);
  partij.demo.starten();
  // The hook is set only after starten, so only ticks raised from a message box run through it.
  scherm.bij_melding = [&] { partij.demo.speel_volgende_zet(); };
  for (int i = 0; i < 5; ++i) partij.demo.speel_volgende_zet();
  EXPECT_EQ(scherm.meldingen, std::vector<Tekst>{test::gewonnen(Kleur::wit)});
  // The count stays at 5: the tick during the winner's box played nothing, not even entry 6.
  EXPECT_EQ(partij.spel.demo(), 5);
  EXPECT_EQ(partij.spel.bord(), beginstand());
}

// Start while playback runs: the timer keeps ticking under the Demospeed
// dialog, and a tick there that cannot load the file stops playback. The
// dialog's answer then leaves Start's menu, so a running timer always has Stop.
TEST(DemoDialoog, TickUnderTheDialogThatStopsPlayback) {
  // Calling bij_dialoog before the queued answer is returned stands in for a tick under the
  // Demospeed dialog.
  struct Scherm : Recorder {
    std::function<void()> bij_dialoog;
    std::optional<int> demosnelheid() override {
      if (bij_dialoog) bij_dialoog();
      return Recorder::demosnelheid();
    }
  };
  for (const std::optional<int> antwoord : {std::optional<int>(1), std::optional<int>()}) {
    SCOPED_TRACE(antwoord ? "OK" : "Cancel");
    TijdelijkeMap map;
    Scherm scherm;
    XdgEmail mail;
  Partij partij(scherm, map.str(), mail);
    // No Demo.dat is written here, so the tick under the dialog cannot load any entries.
    partij.opstelling.opstelling();
    // The first answer starts the timer; the second is the answer to the dialog opened by the
    // restart.
    scherm.snelheden = {50, antwoord};
    partij.demo.starten();
    scherm.bij_dialoog = [&] { partij.demo.speel_volgende_zet(); };
    partij.demo.starten();
    EXPECT_EQ(scherm.meldingen, std::vector<Tekst>{Tekst{Tekstsoort::geen_demo}});
    EXPECT_EQ(partij.demo.speelt(), antwoord.has_value());
    EXPECT_EQ(scherm.demotimer_aan, antwoord.has_value());
    EXPECT_FALSE(scherm.menu_aan_staat[Menu::starten]);
    EXPECT_TRUE(scherm.menu_aan_staat[Menu::mnustop]);
    EXPECT_EQ(partij.spel.demo(), 0);
  }
}

// lees_demobestand on sample texts: a marker 100 in first place forms an entry of its own, {100,
// 0}; a 100 in second place is a plain destination; an unreadable line reads as 0; a line may hold
// a comma-separated pair.
TEST(Demobestand, Entries) {
  using Zetten = std::vector<std::pair<int, int>>;
  // The last case is 999 moves plus two markers, 1001 entries, which is refused just as 1001 moves
  // are.
  const std::pair<std::string, std::optional<Zetten>> gevallen[] = {
      {regels({52, 54}), Zetten{{52, 54}}},
      {regels({100}), Zetten{{100, 0}}},
      {regels({52, 54, 100, 47, 45}), Zetten{{52, 54}, {100, 0}, {47, 45}}},
      {"52,54\r\n47 , 45", Zetten{{52, 54}, {47, 45}}},
      {"x\r\n54\r\n", Zetten{{0, 54}}},
      {regels({52, 100}), Zetten{{52, 100}}},
      {herhaal("1,2\n", 1000), Zetten(1000, {1, 2})},
      {"", std::nullopt},
      {"\r\n", std::nullopt},
      {regels({52}), std::nullopt},
      {herhaal("1,2\n", 1001), std::nullopt},
      {herhaal("1,2\n", 999) + "100\n100\n", std::nullopt},
  };
  for (const auto& [tekst, verwacht] : gevallen) {
    const auto zetten = lees_demobestand(tekst);
    // The presence of a result is checked before the pairs are compared; messages show only the
    // first 40 characters of the text.
    ASSERT_EQ(zetten.has_value(), verwacht.has_value()) << tekst.substr(0, 40);
    if (!zetten) continue;
    Zetten paren;
    for (const auto& z : *zetten) paren.emplace_back(z.van, z.naar);
    EXPECT_EQ(paren, *verwacht) << tekst.substr(0, 40);
  }
}

}  // namespace
}  // namespace ruitbord::test
