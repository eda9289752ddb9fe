// The program's start: the splash first and alone, the main window after
// the splash's ticks.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "shell/captured_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/splash.h"
#include "shell/start.h"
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
  EXPECT_EQ(hoofd.partij.spel.beurt, "wit");
  EXPECT_TRUE(hoofd.Form6->isVisible());
  EXPECT_TRUE(hoofd.Form7->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return opstart.splash() == nullptr; }, 1000));
}

}  // namespace
}  // namespace ruitbord::test
