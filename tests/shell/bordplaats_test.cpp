// The board's place under each toolbar and status bar combination, set with
// the Options dialog's "OK" on the real main window: right under the bars at
// the top, with no bar over the labels or the squares and no blank band.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "shell/opties_dialoog.h"
#include "shell/randschrift.h"
#include "shell/statusbalk.h"
#include "shell/twips.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

// A loaded main window without the dialog closer: the test answers the
// Options dialog itself.
struct Hoofdvenster {
  TijdelijkeMap map;
  MainWindow w{QString::fromStdString(map.str())};
  Hoofdvenster() {
    w.laden();
    Timer2(w).stop();
  }

  void opties(bool toolbar, int toolbar_uitlijning, bool statusbar, int statusbar_uitlijning) {
    OptiesDialoog d(w, &w);
    bool gedaan = false;
    QTimer::singleShot(0, &d, [&] {
      auto* tb = d.findChild<QCheckBox*>("toon_toolbar");
      auto* sb = d.findChild<QCheckBox*>("toon_statusbar");
      if (tb->isChecked() != toolbar) tb->click();
      if (sb->isChecked() != statusbar) sb->click();
      d.findChild<QComboBox*>("uitlijning_toolbar")->setCurrentIndex(toolbar_uitlijning);
      d.findChild<QComboBox*>("uitlijning_statusbar")->setCurrentIndex(statusbar_uitlijning);
      d.findChild<QPushButton*>("ok")->click();
      gedaan = true;
    });
    d.openen();
    ASSERT_TRUE(gedaan);
  }

  // Nothing of a shown bar over the letters, the digits or a square.
  void vrij_van_balken() {
    const QRect bord = w.tegel(11)->geometry().united(w.tegel(88)->geometry());
    for (const QWidget* balk : {static_cast<QWidget*>(&Toolbar1(w)), static_cast<QWidget*>(&StatusBar1(w))}) {
      if (balk->isHidden()) continue;
      for (const QRect& deel : {letters(w).geometry(), cijfers(w).geometry(), bord})
        EXPECT_FALSE(balk->geometry().intersects(deel)) << balk->objectName().toStdString();
    }
  }
};

constexpr int kBoven = 0, kOnder = 1;

struct Combinatie {
  const char* naam;
  bool toolbar;
  int toolbar_uitlijning;
  bool statusbar;
  int statusbar_uitlijning;
  int letters_twips;        // letters label top, before the status bar's height
  bool onder_statusbar;     // the board lies below a status bar at the top
};

void PrintTo(const Combinatie& c, std::ostream* os) { *os << c.naam; }

class Bordplaats : public ::testing::TestWithParam<Combinatie> {};

TEST_P(Bordplaats, RightUnderTheBarsAtTheTop) {
  const Combinatie& c = GetParam();
  Hoofdvenster h;
  h.opties(c.toolbar, c.toolbar_uitlijning, c.statusbar, c.statusbar_uitlijning);
  MainWindow& w = h.w;
  EXPECT_EQ(Toolbar1(w).isHidden(), !c.toolbar);
  EXPECT_EQ(actie(w, "toolbar")->isChecked(), c.toolbar);
  EXPECT_EQ(StatusBar1(w).isHidden(), !c.statusbar);
  const int status_h = c.onder_statusbar ? StatusBar1(w).height() : 0;
  EXPECT_EQ(w.letters_top(), c.letters_twips);
  EXPECT_EQ(letters(w).y(), px(c.letters_twips) + status_h);
  EXPECT_EQ(cijfers(w).y(), px(c.letters_twips + 210) + status_h);
  EXPECT_EQ(w.tegel(11)->y(), px(c.letters_twips + 210) + status_h);
  h.vrij_van_balken();
}

INSTANTIATE_TEST_SUITE_P(
    Balken, Bordplaats,
    ::testing::Values(Combinatie{"BothAsAtStart", true, kBoven, true, kOnder, 750, false},
                      Combinatie{"StatusBarAtTheTop", true, kBoven, true, kBoven, 750, true},
                      Combinatie{"ToolbarAtTheBottom", true, kOnder, true, kOnder, 30, false},
                      Combinatie{"ToolbarAtTheBottomStatusBarAtTheTop", true, kOnder, true, kBoven, 30, true},
                      Combinatie{"ToolbarUnticked", false, kBoven, true, kOnder, 30, false},
                      Combinatie{"ToolbarUntickedStatusBarAtTheTop", false, kBoven, true, kBoven, 30, true},
                      Combinatie{"ToolbarUntickedAlignedBottomStatusBarAtTheTop", false, kOnder, true, kBoven, 30,
                                 true},
                      Combinatie{"BothUnticked", false, kBoven, false, kBoven, 30, false},
                      Combinatie{"StatusBarUntickedAtTheTop", true, kBoven, false, kBoven, 750, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// The View menu's entries move the board the same way.
TEST(Bordplaats, TheViewMenuFollowsAStatusBarAtTheTop) {
  Hoofdvenster h;
  MainWindow& w = h.w;
  h.opties(true, kBoven, true, kBoven);
  const int status_h = StatusBar1(w).height();
  actie(w, "statusb")->trigger();  // hidden: the board goes back up
  EXPECT_EQ(letters(w).y(), px(750));
  actie(w, "statusb")->trigger();
  EXPECT_EQ(letters(w).y(), px(750) + status_h);
  actie(w, "toolbar")->trigger();  // the toolbar hidden: up by 720
  EXPECT_EQ(letters(w).y(), px(30) + status_h);
  EXPECT_EQ(StatusBar1(w).y(), 0);
  h.vrij_van_balken();
}

}  // namespace
}  // namespace ruitbord::test
