// The program's start: the splash first and alone, the main window after
// the splash's ticks.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "shell/captured_pieces_window.h"
#include "onderdelen.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/splash_venster.h"
#include "shell/opstart.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

// A move log left over from an earlier run is empty once the main window
// shows; the splash is on the screen while the main window is built, and
// goes once the main window has loaded.
TEST(Start, TheSplashComesFirstThenTheMainWindowWithAnEmptyLog) {
  TijdelijkeMap map;
  const std::filesystem::path log = map.pad() / "recent.dat";
  std::ofstream(log) << " 52 \r\n 54 \r\n";

  Opstart opstart(QString::fromStdString(map.str()));
  ASSERT_NE(opstart.splash(), nullptr);
  EXPECT_TRUE(opstart.splash()->isVisible());
  MainWindow& hoofd = opstart.hoofdvenster();
  EXPECT_FALSE(hoofd.isVisible());
  EXPECT_GT(std::filesystem::file_size(log), 0u);  // no tick yet

  ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd.isVisible(); }, 10000));
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  EXPECT_EQ(hoofd.windowTitle(), "Ruitbord '98 - [Untitled]");
  EXPECT_EQ(hoofd.partij().spel.beurt().tekst(), "wit");
  EXPECT_TRUE(Form6(hoofd).isVisible());
  EXPECT_TRUE(Form7(hoofd).isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return opstart.splash() == nullptr; }, 1000));
}

// A game file named on the command line opens after the splash, as File >
// Open opens it; one that is damaged or missing leaves a new game.
TEST(Start, OpensTheGameFileOfTheCommandLine) {
  TijdelijkeMap map;
  TestPartij bron;
  bron.partij.opstelling.nieuw_spel();
  bron.zet(52, 54);
  bron.scherm.opslaan_antwoorden.push_back((map.pad() / "partij.rb2").string());
  bron.partij.bestanden.saveas();
  std::ofstream(map.pad() / "kapot.rb2") << "wit\r\n";

  struct Geval {
    std::string bestand;
    bool goed;
  };
  for (const Geval& g : {Geval{"partij.rb2", true}, Geval{"kapot.rb2", false},
                         Geval{"bestaat-niet.rb2", false}}) {
    SCOPED_TRACE(g.bestand);
    Opdracht opdracht;
    opdracht.soort = Opdracht::Soort::bestand;
    opdracht.bestand = (map.pad() / g.bestand).string();
    Opstart opstart(QString::fromStdString(map.str()), opdracht);
    MainWindow& hoofd = opstart.hoofdvenster();
    QStringList meldingen;
    hoofd.vervang_dialogen({{}, [&](const QString& t) { meldingen << t; }, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd.isVisible(); }, 10000));
    const Spel& s = hoofd.partij().spel;
    if (g.goed) {
      EXPECT_TRUE(meldingen.isEmpty());
      EXPECT_EQ(hoofd.windowTitle(), "Ruitbord '98 - [partij.rb2]");
      EXPECT_EQ(s.beurt().tekst(), "zwart");
      EXPECT_EQ(s.bord()[54], "pionw5");
      EXPECT_EQ(s.bord()[52], "");
    } else {
      EXPECT_EQ(meldingen, QStringList{"Damaged file!"});
      EXPECT_EQ(hoofd.windowTitle(), "Ruitbord '98 - [Untitled]");
      EXPECT_EQ(s.beurt().tekst(), "wit");
      EXPECT_EQ(s.bord()[52], "pionw5");
    }
    EXPECT_TRUE(hoofd.isVisible());
  }
}

// Rules named on the command line hold for this run; the ones chosen in
// Game > Rules stay remembered for the next.
TEST(Start, TheRulesOfTheCommandLineHoldForThisRunOnly) {
  TijdelijkeMap map;
  struct Geval {
    const char* bewaard;
    std::optional<Regelset> regels;
    Regelset wordt;
  };
  for (const Geval& g : {Geval{"standard", Regelset::ruitbord, Regelset::ruitbord},
                         Geval{"ruitbord", Regelset::standaard, Regelset::standaard},
                         Geval{"standard", std::nullopt, Regelset::standaard}}) {
    SCOPED_TRACE(g.bewaard);
    QSettings("ruitbord", "ruitbord").setValue("game/rules", g.bewaard);
    Opdracht opdracht;
    opdracht.regels = g.regels;
    {
      Opstart opstart(QString::fromStdString(map.str()), opdracht);
      MainWindow& hoofd = opstart.hoofdvenster();
      ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd.isVisible(); }, 10000));
      EXPECT_EQ(hoofd.partij().regelset(), g.wordt);
      EXPECT_EQ(hoofd.windowTitle().endsWith(" - Standard chess"), g.wordt == Regelset::standaard);
    }
    EXPECT_EQ(QSettings("ruitbord", "ruitbord").value("game/rules").toString(), g.bewaard);
  }
  QSettings("ruitbord", "ruitbord").remove("game/rules");
}

}  // namespace
}  // namespace ruitbord::test
