// Single player in standard chess as the player meets it: the game dialog
// chooses the engine and the side, the engine moves first when it has
// White and the board turns to the player's side; after a failure another
// engine goes on with the game on the board. The clocks show in the move
// list window while a time control is set.
#include <gtest/gtest.h>

#include <QListWidget>

#include "shell/klokweergave.h"
#include "shell/movelist_window.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

const Motorkeuze kStockfishWit{.naam = "Stockfish", .pad = "/usr/games/stockfish", .speler = Spelerskant::zwart, .sterkte = 1};

struct Motorvenster : Venster {
  std::optional<Motorkeuze> antwoord;
  int gevraagd = 0;
  Motorvenster() {
    MainWindow::Dialogen d = w->dialogen();
    d.motorspel = [this] {
      ++gevraagd;
      return antwoord;
    };
    w->vervang_dialogen(d);
    w->partij().speel_volgens(Regelset::standaard);
  }
  int witte_zetten() { return Form7(*w).witte_zetten->count(); }
};

TEST(Motorspel, SinglePlayerAsksForTheEngineWhichMovesFirstWithWhite) {
  Motorvenster v;
  v.antwoord = kStockfishWit;
  actie(*v.w, "een")->trigger();
  EXPECT_EQ(v.gevraagd, 1);
  EXPECT_TRUE(actie(*v.w, "een")->isChecked());
  EXPECT_TRUE(v.w->omgedraaid()) << "the player's Black at the bottom";
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.witte_zetten() == 1; }, 30000));
  v.w->partij().beeindig_motor();
  v.w->zet_omgedraaid(false);
}

TEST(Motorspel, CancelLeavesTheGameAsItWas) {
  Motorvenster v;
  actie(*v.w, "een")->trigger();
  EXPECT_EQ(v.gevraagd, 1);
  EXPECT_FALSE(actie(*v.w, "een")->isChecked());
  EXPECT_FALSE(v.w->partij().motorspeler.keuze());
}

TEST(Motorspel, AfterAFailureAnotherEngineGoesOnWithTheGame) {
  Motorvenster v;
  v.w->partij().speel_tegen_motor({.naam = "Nergens", .pad = "/nonexistent/engine", .speler = Spelerskant::zwart});
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.s().spelers() == 2; }, 10000));
  v.antwoord = kStockfishWit;
  emit v.w->andere_motor_gevraagd();
  EXPECT_EQ(v.s().spelers(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.witte_zetten() == 1; }, 30000));
  EXPECT_EQ(v.w->partij().motorspeler.motorkant(), Kleur::wit);
  v.w->partij().beeindig_motor();
}

// While the game dialog is up nobody can move: the move of the engine
// playing the game on the board waits until it closes, and so does the
// player's clock.
TEST(Motorspel, WhileTheGameDialogIsUpTheEnginesMoveAndTheClockWait) {
  Motorvenster v;
  Partij& p = v.w->partij();
  p.zet_tijdcontrole(Tijdcontrole{3, 0});
  p.speel_tegen_motor(kStockfishWit);
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.motorspeler.denkt(); }, 30000));
  bool beantwoord = false;
  MainWindow::Dialogen d = v.w->dialogen();
  d.motorspel = [&]() -> std::optional<Motorkeuze> {
    // The engine's answer comes while the dialog is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.motorspeler.denkt(); }, 30000));
    EXPECT_EQ(p.standaardregels.partij().gespeeld(), 0u);
    EXPECT_TRUE(p.klokken.stand());
    if (p.klokken.stand()) EXPECT_FALSE(p.klokken.stand()->loopt);
    beantwoord = true;
    return std::nullopt;  // Cancel: the game goes on
  };
  v.w->vervang_dialogen(d);
  actie(*v.w, "een")->trigger();
  EXPECT_TRUE(beantwoord);
  // Then the move is played and the player's clock runs.
  EXPECT_EQ(p.standaardregels.partij().gespeeld(), 1u);
  ASSERT_TRUE(p.klokken.stand());
  EXPECT_EQ(p.klokken.stand()->loopt, Kleur::zwart);
  p.beeindig_motor();
  p.zet_tijdcontrole(std::nullopt);
  v.w->zet_omgedraaid(false);
}

TEST(Motorspel, TheClocksShowWhileATimeControlIsSet) {
  Motorvenster v;
  const Klokweergave* klokken = Form7(*v.w).klokken;
  const int hoogte = Form7(*v.w).height();
  v.w->partij().zet_tijdcontrole(Tijdcontrole{3, 2});
  EXPECT_TRUE(klokken->isVisibleTo(&Form7(*v.w)));
  EXPECT_GT(Form7(*v.w).height(), hoogte);
  v.w->partij().zet_tijdcontrole(std::nullopt);
  EXPECT_FALSE(klokken->isVisibleTo(&Form7(*v.w)));
  EXPECT_EQ(Form7(*v.w).height(), hoogte);
}

}  // namespace
}  // namespace ruitbord::test
