// The shell's tests need a QApplication; without a display they run offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The settings the program keeps (the board size) and the splash's kept
  // pictures go to folders of the run's own, never to the user's.
  QTemporaryDir instellingen;
  setenv("XDG_CONFIG_HOME", instellingen.path().toLocal8Bit().constData(), 1);
  QTemporaryDir bewaard;
  setenv("XDG_CACHE_HOME", bewaard.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
