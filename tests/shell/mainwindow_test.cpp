// The main window after start-up, its pictures, and the board under the mouse.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "shell/achtergrond.h"
#include "shell/captured_pieces_window.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "shell/twips.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

// Every square shows the picture the naming rules give its contents; an
// empty square shows its empty picture, or only its background when
// `leeg_getekend` is false (start-up draws no empty pictures).
void elk_veld_klopt(Venster& v, bool leeg_getekend) {
  for (int veld = 11; veld <= 88; ++veld) {
    // Numbers in 11..88 that is_veld rejects are not squares and are skipped.
    if (!is_veld(veld)) continue;
    SCOPED_TRACE(veldnaam(veld));
    // An empty code means an empty square.
    const std::string& code = v.s().bord()[veld];
    if (!code.empty()) {
      EXPECT_EQ(v.op(veld), plaatje_voor(code, veld));
    } else if (leeg_getekend) {
      EXPECT_EQ(v.op(veld), leeg_plaatje(veld));
    } else {
      // nullopt: nothing at all is drawn on the tile, only the background shows.
      EXPECT_EQ(v.op(veld), std::nullopt);
    }
  }
}

TEST(Hoofdvenster, StartUpShowsTheStartingPositionAndEverything) {
  Venster v;
  MainWindow& w = *v.w;
  EXPECT_EQ(w.windowTitle(), "Ruitbord '98 - [Untitled]");
  EXPECT_EQ(v.s().beurt().tekst(), "wit");
  EXPECT_EQ(v.s().spelers(), 2);
  elk_veld_klopt(v, false);
  EXPECT_EQ(v.op(41), Plaatje::koningwz);
  EXPECT_EQ(v.op(48), Plaatje::koningzw);

  EXPECT_TRUE(Toolbar1(w).isVisible());
  EXPECT_TRUE(StatusBar1(w).isVisible());
  EXPECT_TRUE(Form6(w).isVisible());
  EXPECT_TRUE(Form7(w).isVisible());
  for (QAction* a : {actie(w, "toolbar"), actie(w, "statusb"), actie(w, "hitten"), actie(w, "moveslist"), actie(w, "multi")}) {
    EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
  }
  EXPECT_FALSE(actie(w, "een")->isChecked());
  EXPECT_TRUE(actie(w, "starten")->isEnabled());
  EXPECT_FALSE(actie(w, "mnustop")->isEnabled());
  // The banner starts with 166 spaces followed by "W", which makes 167 characters.
  EXPECT_EQ(v.w->partij().status.banner().substr(0, 167), std::string(166, ' ') + "W");
  EXPECT_TRUE(Form6(w).resolutie->text().contains('x'));
  // The resolution label holds a text of the form width x height, yet it is not shown.
  EXPECT_FALSE(Form6(w).resolutie->isVisible());
  EXPECT_EQ(w.tegel(52)->cursor().shape(), Qt::UpArrowCursor);
  EXPECT_EQ(w.tegel(52)->objectName(), "Tegel(52)");
}

TEST(Hoofdvenster, NewDrawsTheEmptySquaresToo) {
  Venster v;
  actie(*v.w, "new")->trigger();
  elk_veld_klopt(v, true);
}

TEST(Hoofdvenster, BoardRowOneAtTheTopColumnAAtTheLeft) {
  Venster v;
  // Row 1 is at the top and row 8 below it; column A is at the left.
  EXPECT_LT(v.w->tegel(11)->y(), v.w->tegel(18)->y());
  EXPECT_LT(v.w->tegel(11)->x(), v.w->tegel(81)->x());
  EXPECT_EQ(v.w->tegel(11)->geometry(), QRect(px(360), px(960), px(1095), px(975)));
  // Tile 88 is larger than tile 11: 1215 by 1095 twips against 1095 by 975.
  EXPECT_EQ(v.w->tegel(88)->geometry(), QRect(px(8640), px(8400), px(1215), px(1095)));
}

TEST(Hoofdvenster, TwoClicksWithTheMouseMoveThePawn) {
  Venster v;
  // The log gets one line per clicked square, written as " nn " followed by CR LF.
  const std::string log_voor = v.log();
  v.klik(52);
  EXPECT_EQ(v.w->berichttekst(), "From E2 to?");
  v.klik(54);
  EXPECT_EQ(v.op(54), Plaatje::pionwz);
  EXPECT_EQ(v.op(52), Plaatje::leegz);
  ASSERT_EQ(Form7(*v.w).witte_zetten->count(), 1);
  EXPECT_EQ(Form7(*v.w).witte_zetten->item(0)->text(), "E2,E4");
  EXPECT_EQ(v.w->berichttekst(), "Black");
  EXPECT_EQ(v.log(), log_voor + " 52 \r\n 54 \r\n");
}

// The press decides which square is meant: the release over 54 counts as a single click on 52.
TEST(Hoofdvenster, AReleaseOverAnotherSquareCountsForThePressedOne) {
  Venster v;
  QTest::mousePress(v.raam(), Qt::LeftButton, {}, v.midden(52));
  QTest::mouseMove(v.raam(), v.midden(54));
  QTest::mouseRelease(v.raam(), Qt::LeftButton, {}, v.midden(54));
  EXPECT_EQ(v.s().klik(), 1);
  EXPECT_EQ(v.s().van(), 52);
}

// Moving the pointer without a click names the square in the panel and also sets naar.
TEST(Hoofdvenster, PointerOverASquareNamesItInTheSquarePanel) {
  Venster v;
  QTest::mouseMove(v.raam(), v.midden(11));
  EXPECT_EQ(v.w->veldtekst(), "A1");
  QTest::mouseMove(v.raam(), v.midden(53));
  EXPECT_EQ(v.w->veldtekst(), "E3");
  EXPECT_EQ(v.s().naar(), 53);
}

TEST(Hoofdvenster, RightClickShowsThePopupThenChoosesThePiece) {
  Venster v;
  // A right click opens the popup with "Move from" as its default entry, and choosing that entry
  // makes it the first click, after which the entry reads "Move to".
  v.klik(52, Qt::RightButton);
  EXPECT_EQ(v.sluiter.namen, QStringList{"rechter"});
  EXPECT_EQ(menu(*v.w, "rechter")->defaultAction(), actie(*v.w, "movefr"));
  EXPECT_EQ(v.s().klik(), 1);
  EXPECT_EQ(actie(*v.w, "movefr")->text(), "Move to");
  EXPECT_EQ(v.w->berichttekst(), "From E2 to?");
}

TEST(Hoofdvenster, DoubleClickOnTheKingCastles) {
  Venster v;
  v.s().zet_veld(21, "");
  v.s().zet_veld(31, "");
  // With B1 and C1 empty, a double click on the king at 41 castles: the king goes to 21 and the
  // rook to 31.
  QTest::mouseDClick(v.raam(), Qt::LeftButton, {}, v.midden(41));
  EXPECT_EQ(v.s().bord()[21], "koningw");
  EXPECT_EQ(v.op(21), Plaatje::koningwz);
  EXPECT_EQ(v.op(31), Plaatje::torenww);
  EXPECT_EQ(v.w->berichttekst(), "You maked a Castle move");
  ASSERT_EQ(Form7(*v.w).witte_zetten->count(), 1);
  EXPECT_EQ(Form7(*v.w).witte_zetten->item(0)->text(), "Castle");
}

TEST(Hoofdvenster, SideWindowsAreHiddenWhenClosedAndTheirChecksFollow) {
  Venster v;
  // Closing a side window hides it and unchecks its menu entry; triggering the entry shows the
  // window and checks it again.
  Form7(*v.w).close();
  EXPECT_TRUE(Form7(*v.w).isHidden());
  EXPECT_FALSE(actie(*v.w, "moveslist")->isChecked());
  actie(*v.w, "moveslist")->trigger();
  EXPECT_TRUE(Form7(*v.w).isVisible());
  EXPECT_TRUE(actie(*v.w, "moveslist")->isChecked());
  Form6(*v.w).close();
  EXPECT_FALSE(actie(*v.w, "hitten")->isChecked());
  EXPECT_TRUE(Form6(*v.w).isHidden());
}

}  // namespace
}  // namespace ruitbord::test

namespace ruitbord::test {
namespace {

TEST(Hoofdvenster, TraceLinesAndTimersFollowTheGame) {
  Venster v;
  // Each trace line is appended to the background's list, in order.
  v.w->spoor("12");
  v.w->spoor("34");
  EXPECT_EQ(achtergrond(*v.w).sporen(), (QStringList{"12", "34"}));
  v.w->demotimer(true, 50);
  EXPECT_TRUE(Timer1(*v.w).isActive());
  EXPECT_EQ(Timer1(*v.w).interval(), 50);
  v.w->demotimer(false, 50);
  EXPECT_FALSE(Timer1(*v.w).isActive());
  // The banner timer always runs at 10 ms, while the demo timer takes the interval it is given.
  v.w->bannertimer(true);
  EXPECT_TRUE(Timer2(*v.w).isActive());
  EXPECT_EQ(Timer2(*v.w).interval(), 10);
}

TEST(Hoofdvenster, OptionsMoveTheBoardAndDockTheBars) {
  Venster v;
  MainWindow& w = *v.w;
  EXPECT_EQ(w.resolutie(), Form6(w).resolutie->text());
  // Moving the board by -720 twips gives the same layout as a hidden toolbar: tile 11 goes from
  // 960 to 240 twips.
  w.verschuif_bord(-720);
  EXPECT_EQ(w.letters_top(), 30);
  EXPECT_EQ(w.tegel(11)->y(), px(240));
  // Docked at the bottom, the toolbar sits right above the status bar, which ends at the
  // background's last pixel row.
  w.zet_toolbar_boven(false);
  EXPECT_GT(Toolbar1(w).y(), w.tegel(18)->y());
  EXPECT_EQ(StatusBar1(w).geometry().bottom(), achtergrond(w).height() - 1);
  EXPECT_EQ(Toolbar1(w).geometry().bottom() + 1, StatusBar1(w).y());
  // Without a status bar the toolbar itself reaches the bottom edge.
  w.zet_statusbar_zichtbaar(false);
  EXPECT_FALSE(actie(w, "statusb")->isChecked());
  EXPECT_EQ(Toolbar1(w).geometry().bottom(), achtergrond(w).height() - 1);
}

}  // namespace
}  // namespace ruitbord::test
