// The link's tests run two games in one process on Qt's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int uitslag = RUN_ALL_TESTS();
  // Closed connections are deleted on the loop's next turn: give them one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return uitslag;
}
