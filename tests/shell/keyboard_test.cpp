// Keyboard play on the board, the selection outline of the chosen piece, and
// the accessible names of the squares and the status bar panels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "shell/bordstand.h"
#include "shell/bordtoetsen.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

// Keys go to the window, which hands them to its focus widget, as typed
// keys do. A sequence is written like "Right Right Space Shift+F10".
void typ(Venster& v, const QString& toetsen) {
  for (const QString& t : toetsen.split(' ', Qt::SkipEmptyParts)) {
    const QKeyCombination k = QKeySequence(t)[0];
    QTest::keyClick(v.raam(), k.key(), k.keyboardModifiers());
  }
  QCoreApplication::processEvents();
}

QStringList lijst1(Venster& v) {
  QStringList regels;
  for (int i = 0; i < Form7(*v.w).witte_zetten->count(); ++i) regels << Form7(*v.w).witte_zetten->item(i)->text();
  return regels;
}

QString toegangsnaam(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

struct Toetszaak {
  const char* naam;
  const char* toetsen;  // from the start square A1
  QStringList zetten;   // List1 afterwards
  int klik;
  const char* bericht;
  int veld;          // a square to look at afterwards ...
  const char* code;  // ... and the code on it
  int popups;
};

void PrintTo(const Toetszaak& z, std::ostream* os) { *os << z.naam; }

class Toetsenbord : public ::testing::TestWithParam<Toetszaak> {};

TEST_P(Toetsenbord, KeysPlayThroughTheClickHandler) {
  const Toetszaak& z = GetParam();
  Venster v;
  const std::string log_voor = v.log();
  typ(v, z.toetsen);
  EXPECT_EQ(lijst1(v), z.zetten);
  EXPECT_EQ(v.s().klik(), z.klik);
  EXPECT_EQ(v.w->berichttekst(), z.bericht);
  EXPECT_EQ(v.s().bord()[z.veld], z.code);
  EXPECT_EQ(v.op(z.veld), *z.code ? plaatje_voor(z.code, z.veld) : leeg_plaatje(z.veld));
  EXPECT_EQ(v.sluiter.namen.size(), z.popups);
  if (!z.zetten.isEmpty()) {
    EXPECT_EQ(v.log(), log_voor + " 52 \r\n 54 \r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zetten, Toetsenbord,
    ::testing::Values(
        Toetszaak{"SpaceThenEnterMovesE2ToE4", "Right Right Right Right Down Space Down Down Return",
                  {"E2,E4"}, 0, "Black", 54, "pionw5", 0},
        Toetszaak{"KeypadEnterChoosesToo", "Right Right Right Right Down Enter Down Down Space",
                  {"E2,E4"}, 0, "Black", 52, "", 0},
        Toetszaak{"ATooLongPawnStepIsRefused", "Right Right Right Right Down Space Down Down Down Space",
                  {}, 0, "Can't move chess-man to destination", 52, "pionw5", 0},
        Toetszaak{"FocusStopsAtTheEdge", "Up Left Space", {}, 1, "From A1 to?", 11, "torenw1", 0},
        Toetszaak{"APieceOfTheOtherSide", "Down Down Down Down Down Down Space", {}, 0, "White!", 17, "pionz1", 0},
        Toetszaak{"ShiftF10ShowsThePopupThenChooses", "Right Right Right Right Down Shift+F10",
                  {}, 1, "From E2 to?", 52, "pionw5", 1},
        Toetszaak{"TheMenuKeyMovesLikeTheRightButton", "Right Right Right Right Down Menu Down Down Menu",
                  {"E2,E4"}, 0, "Black", 54, "pionw5", 2}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Toetsenbord, TheFocusStartsOnA1AndThePanelFollowsIt) {
  Venster v;
  EXPECT_EQ(QApplication::focusWidget(), v.w->tegel(11));
  typ(v, "Right Down Down");
  EXPECT_TRUE(v.w->tegel(23)->hasFocus());
  EXPECT_EQ(v.w->veldtekst(), "B3");
  EXPECT_EQ(v.s().naar(), 23);
  // Only the focus square is in the tab chain.
  EXPECT_EQ(v.w->tegel(23)->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(v.w->tegel(11)->focusPolicy(), Qt::NoFocus);
  // A mouse click leaves the keyboard focus where it is.
  v.klik(52);
  EXPECT_EQ(QApplication::focusWidget(), v.w->tegel(23));
}

TEST(Toetsenbord, ThePopupOpensAtTheFocusedSquare) {
  Venster v;
  QPoint plek;
  QObject::connect(menu(*v.w, "rechter"), &QMenu::aboutToHide, [&] { plek = menu(*v.w, "rechter")->pos(); });
  typ(v, "Right Down Down Shift+F10");
  QWidget* t = v.w->tegel(23);
  EXPECT_TRUE(QRect(t->mapToGlobal(QPoint(0, 0)), t->size()).contains(plek)) << plek.x() << "," << plek.y();
}

// The selection outline shows while a piece is chosen and goes with klik.
TEST(Selectie, FollowsTheChosenPieceUntilTheMoveEnds) {
  Venster v;
  auto gekozen = [&] {
    std::vector<int> velden;
    for (int veld = 11; veld <= 88; ++veld)
      if (is_veld(veld) && v.w->tegel(veld)->gekozen()) velden.push_back(veld);
    return velden;
  };
  EXPECT_TRUE(gekozen().empty());
  typ(v, "Right Right Right Right Down Space");
  EXPECT_EQ(gekozen(), std::vector<int>{52});
  EXPECT_EQ(v.op(52), Plaatje::pionwz);  // drawn over the picture, not instead
  typ(v, "Down Down Down Space");        // refused
  EXPECT_TRUE(gekozen().empty());
  typ(v, "Up Up Up Space Down Down Space");
  EXPECT_TRUE(gekozen().empty());

  // Commands from the menus are followed too: castling sets klik to 0.
  v.s().zet_veld(21, "");
  v.s().zet_veld(31, "");
  v.s().geef_beurt(Kleur::wit);
  v.klik(12);
  EXPECT_EQ(gekozen(), std::vector<int>{12});
  actie(*v.w, "roc")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(v.s().klik(), 0);
  EXPECT_TRUE(gekozen().empty());
}

// Both outlines show on a white and on a black square, and differ.
TEST(Selectie, OutlinesShowOnBothSquareColours) {
  Venster v;
  auto rand = [&](int veld) { return v.w->tegel(veld)->grab().toImage().pixelColor(1, 1); };
  const QColor zwart_veld = rand(12), wit_veld = rand(22);
  ASSERT_EQ(zwart_veld, QColor(Qt::black));
  ASSERT_EQ(wit_veld, QColor(Qt::white));
  typ(v, "Down Space");  // A2 (black square) chosen, focus on it
  typ(v, "Right");       // focus to B2 (white square)
  const QColor keuze = rand(12), focus = rand(22);
  for (const QColor& rand_kleur : {keuze, focus}) {
    EXPECT_NE(rand_kleur, zwart_veld);
    EXPECT_NE(rand_kleur, wit_veld);
  }
  EXPECT_NE(keuze, focus);
  // Focus back on the chosen square: it lies inside the selection outline.
  typ(v, "Left");
  EXPECT_EQ(rand(22), wit_veld);
  EXPECT_EQ(rand(12), keuze);
  EXPECT_EQ(v.w->tegel(12)->grab().toImage().pixelColor(7, 7), focus);
}

// The focus outline is for keyboard players: hidden at start, shown by a
// key the board uses, hidden again by a mouse click on the board.
TEST(Selectie, TheFocusOutlineShowsOnlyAfterAKey) {
  Venster v;
  auto rand = [&](int veld) { return v.w->tegel(veld)->grab().toImage().pixelColor(1, 1); };
  const QColor wit_veld(Qt::white), zwart_veld(Qt::black);
  ASSERT_EQ(veldkleur(11), 1);
  EXPECT_EQ(QApplication::focusWidget(), v.w->tegel(11));
  EXPECT_EQ(rand(11), wit_veld);
  typ(v, "Right");
  const QColor focus = rand(21);
  EXPECT_NE(focus, zwart_veld);
  EXPECT_EQ(rand(11), wit_veld);
  v.klik(52);
  EXPECT_TRUE(v.w->tegel(21)->hasFocus());
  EXPECT_EQ(rand(21), zwart_veld);
  typ(v, "Left");
  EXPECT_EQ(rand(11), focus);
}

struct Naamzaak {
  const char* code;
  const char* omschrijving;
};

TEST(Toegang, PieceNamesByTheSubstringRules) {
  for (const Naamzaak& z : {Naamzaak{"pionw3", "white pawn"}, Naamzaak{"paardz1", "black knight"},
                            Naamzaak{"loperw3", "white bishop"}, Naamzaak{"torenz2", "black rook"},
                            Naamzaak{"koninginw", "white queen"}, Naamzaak{"koningz", "black king"},
                            Naamzaak{"", ""}}) {
    EXPECT_EQ(stuk_omschrijving(z.code), z.omschrijving) << z.code;
  }
  EXPECT_EQ(veld_naam(52, "pionw5").toStdString(), "E2, white pawn");
  EXPECT_EQ(veld_naam(54, "").toStdString(), "E4, empty");
  EXPECT_EQ(veld_beschrijving(52, "pionw5", true).toStdString(), "white pawn on a black square, chosen to move");
  EXPECT_EQ(veld_beschrijving(53, "", false).toStdString(), "empty white square");
}

TEST(Toegang, SquareNamesFollowMovesUndoAndNew) {
  Venster v;
  auto naam = [&](int veld) { return toegangsnaam(v.w->tegel(veld)); };
  EXPECT_EQ(naam(52), "E2, white pawn");
  EXPECT_EQ(naam(54), "E4, empty");
  EXPECT_EQ(naam(41), "D1, white king");
  EXPECT_EQ(naam(58), "E8, black queen");

  typ(v, "Right Right Right Right Down Space");
  EXPECT_TRUE(v.w->tegel(52)->accessibleDescription().endsWith("chosen to move"));
  typ(v, "Down Down Space");
  EXPECT_EQ(naam(52), "E2, empty");
  EXPECT_EQ(naam(54), "E4, white pawn");
  EXPECT_EQ(v.w->tegel(52)->accessibleDescription(), "empty black square");

  actie(*v.w, "undo")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(naam(52), "E2, white pawn");
  EXPECT_EQ(naam(54), "E4, empty");

  typ(v, "Up Up Space Down Down Space");  // E2-E4 again, then a new game
  EXPECT_EQ(naam(54), "E4, white pawn");
  actie(*v.w, "new")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(naam(52), "E2, white pawn");
  EXPECT_EQ(naam(54), "E4, empty");
}

TEST(Toegang, StatusPanelsCarryTheirTexts) {
  Venster v;
  StatusBalk& balk = StatusBar1(*v.w);
  typ(v, "Right Right Right Right Down Space Down Down Space");
  EXPECT_EQ(toegangsnaam(balk.berichtpaneel), "Black");
  EXPECT_EQ(toegangsnaam(balk.veldpaneel), "E4");
  EXPECT_EQ(balk.berichtpaneel->accessibleDescription(), "Message panel");
  EXPECT_EQ(balk.veldpaneel->accessibleDescription(), "Square panel");
}

}  // namespace
}  // namespace ruitbord::test
