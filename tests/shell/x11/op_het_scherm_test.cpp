// What the player sees on a real screen with a window manager: the side
// windows start clear of every square, every dialog and message box of the
// program shows above them, and they are above the main window again once
// it has closed. The screen is grabbed and compared with what each window
// draws itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/info_venster.h"
#include "shell/onderdelen.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/tegel.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

// Long enough for the window manager to map, frame and place a window and
// for the program to paint it.
constexpr int kRust = 500;

struct OpHetScherm : ::testing::Test {
  static void SetUpTestSuite() {
    map = new TijdelijkeMap;
    w = new MainWindow(QString::fromStdString(map->str()));
    w->laden();
    Timer2(*w).stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(4000);  // until the side windows have settled beside the board
  }
  static void TearDownTestSuite() {
    delete w;
    delete map;
  }
  static TijdelijkeMap* map;
  static MainWindow* w;
};
TijdelijkeMap* OpHetScherm::map = nullptr;
MainWindow* OpHetScherm::w = nullptr;

QRect op_scherm(const QWidget& x) { return QRect(x.mapToGlobal(QPoint(0, 0)), x.size()); }

TEST_F(OpHetScherm, TheSideWindowsStartClearOfEverySquare) {
  const QRect scherm = w->screen()->geometry();
  for (const QWidget* zij : {static_cast<QWidget*>(&Form6(*w)), static_cast<QWidget*>(&Form7(*w))}) {
    SCOPED_TRACE(zij->objectName().toStdString());
    ASSERT_TRUE(zij->isVisible());
    const QRect kader = zij->frameGeometry();
    EXPECT_TRUE(scherm.contains(kader));
    for (int veld = 11; veld <= 88; ++veld) {
      if (!is_veld(veld)) continue;
      EXPECT_FALSE(kader.intersects(op_scherm(*w->tegel(veld)))) << veldnaam(veld);
    }
  }
}

// Whether the screen shows the window's own pixels within `deel` (screen
// coordinates, inside the window).
bool toont(QWidget& venster, const QRect& deel) {
  if (deel.width() < 20 || deel.height() < 20) return false;
  const QImage scherm = venster.screen()->grabWindow(0).toImage();
  const QImage eigen = venster.grab().toImage();
  int gelijk = 0, alle = 0;
  for (int y = deel.top(); y <= deel.bottom(); y += 3) {
    for (int x = deel.left(); x <= deel.right(); x += 3) {
      const QPoint binnen = venster.mapFromGlobal(QPoint(x, y)) * eigen.devicePixelRatio();
      ++alle;
      if (scherm.pixel(x, y) == eigen.pixel(binnen)) ++gelijk;
    }
  }
  return gelijk >= alle * 95 / 100;
}

// Puts the window over the side window and tells whether the screen shows
// the window where the two overlap.
bool toont_boven(QWidget* venster, const QWidget& zij) {
  venster->move(zij.frameGeometry().topLeft() + QPoint(20, 40));
  QTest::qWait(kRust);
  return toont(*venster, op_scherm(*venster).intersected(zij.frameGeometry()));
}

// The side windows stay above the main window.
void zijvensters_zichtbaar() {
  for (QWidget* zij : {static_cast<QWidget*>(&Form6(*OpHetScherm::w)),
                       static_cast<QWidget*>(&Form7(*OpHetScherm::w))}) {
    EXPECT_TRUE(toont(*zij, op_scherm(*zij))) << zij->objectName().toStdString() << " in sight";
  }
}

// Opens a dialog, then checks it over each side window in turn.
void boven_beide(const std::function<void()>& open, const std::function<QWidget*()>& welk) {
  bool gezien = false;
  QTimer::singleShot(0, [&] {
    QTest::qWait(kRust);
    QWidget* venster = welk();
    ASSERT_NE(venster, nullptr);
    gezien = true;
    EXPECT_TRUE(toont_boven(venster, Form6(*OpHetScherm::w))) << "over Hitten pieces";
    EXPECT_TRUE(toont_boven(venster, Form7(*OpHetScherm::w))) << "over the Move list";
    venster->close();
  });
  open();
  QTest::qWait(kRust);
  EXPECT_TRUE(gezien);
  zijvensters_zichtbaar();
}

QWidget* modaal() { return QApplication::activeModalWidget(); }

TEST_F(OpHetScherm, AMessageBoxShowsAboveTheSideWindows) {
  boven_beide([] { w->melding({Tekstsoort::helaas}); }, modaal);
}

TEST_F(OpHetScherm, OptionsShowsAboveTheSideWindows) {
  boven_beide([] { actie(*w, "options")->trigger(); }, modaal);
}

TEST_F(OpHetScherm, DemospeedShowsAboveTheSideWindows) {
  boven_beide([] { actie(*w, "starten")->trigger(); }, modaal);
}

TEST_F(OpHetScherm, TheFileDialogsShowAboveTheSideWindows) {
  boven_beide([] { actie(*w, "save")->trigger(); }, modaal);
  boven_beide([] { actie(*w, "open")->trigger(); }, modaal);
}

TEST_F(OpHetScherm, InfoAndHelpSearchShowAboveTheSideWindows) {
  actie(*w, "info")->trigger();
  QTest::qWait(kRust);
  ASSERT_TRUE(Form5(*w));
  EXPECT_TRUE(toont_boven(Form5(*w), Form6(*w)));
  EXPECT_TRUE(toont_boven(Form5(*w), Form7(*w)));
  Form5(*w)->close();
  actie(*w, "search")->trigger();
  QTest::qWait(kRust);
  QWidget* zoeken = help(*w).zoekvenster();
  ASSERT_NE(zoeken, nullptr);
  EXPECT_TRUE(toont_boven(zoeken, Form6(*w)));
  EXPECT_TRUE(toont_boven(zoeken, Form7(*w)));
  zoeken->close();
  QTest::qWait(kRust);
  zijvensters_zichtbaar();
}

}  // namespace
}  // namespace ruitbord::test
