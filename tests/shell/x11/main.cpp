// The shell's checks on a real X server with a window manager: the test
// runs inside xvfb-run, with openbox started beside it.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
