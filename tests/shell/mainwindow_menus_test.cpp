// Every menu entry and toolbar button reaches its command.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <functional>

#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/info_venster.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "shell/twips.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

using Stap = std::function<void(Venster&)>;

struct Rij {
  const char* naam;  // menu entry name, or toolbar button key
  bool knop;
  Stap voor;
  Stap effect;
};

// The window must hold a QAction with this object name, since the result of findChild is triggered
// without a null check; every entry is reached this way, menu or not.
void kies(Venster& v, const char* naam) { v.w->findChild<QAction*>(QString::fromLatin1(naam))->trigger(); }

// Squares are numbered column times ten plus row, so 52 is E2 and 54 is E4; two left clicks make
// the move.
void e2_e4(Venster& v) {
  v.klik(52);
  v.klik(54);
}

// Empties B1 and C1, between the king on D1 (41) and column A, so that a castle move can be made.
void vrij_om_te_rokeren(Venster& v) {
  v.s().zet_veld(21, "");
  v.s().zet_veld(31, "");
}

// Runs after e2_e4: the pawn must be back on 52, square 54 must show its empty picture, because
// New draws empty squares, and the white moves list must be empty again.
void nieuw_spel(Venster& v) {
  EXPECT_EQ(v.s().bord()[52], "pionw5");
  EXPECT_EQ(v.op(54), leeg_plaatje(54));
  EXPECT_EQ(Form7(*v.w).witte_zetten->count(), 0);
}

void teruggezet(Venster& v) {
  EXPECT_EQ(v.s().bord()[52], "pionw5");
  EXPECT_EQ(v.s().bord()[54], "");
  EXPECT_EQ(v.op(52), Plaatje::pionwz);
}

// The flags the Venster recorded, one per file dialog shown; the save rows expect one true and the
// open rows one false.
Stap dialoog(std::vector<bool> verwacht) {
  return [verwacht](Venster& v) { EXPECT_EQ(v.dialogen, verwacht); };
}

// Exactly one modal, named `naam`, went through the harness's closer, hoofd_aan holds false for
// it, and the main window is enabled again afterwards.
Stap modaal(const char* naam) {
  return [naam](Venster& v) {
    EXPECT_EQ(v.sluiter.namen, QStringList{QString::fromLatin1(naam)});
    EXPECT_EQ(v.sluiter.hoofd_aan, QList<bool>{false});
    EXPECT_TRUE(v.w->isEnabled());
  };
}

// `lijst1` is the expected length of the white moves list: a castle from a menu entry adds one
// line, the toolbar's Castle button none.
void gerokeerd(Venster& v, int lijst1) {
  EXPECT_EQ(v.w->berichttekst(), "You maked a Castle move");
  EXPECT_EQ(v.s().bord()[21], "koningw");
  EXPECT_EQ(Form7(*v.w).witte_zetten->count(), lijst1);
}

// Starting the demo opens only Form4; afterwards Start is disabled and Stop enabled.
void demo_gestart(Venster& v) {
  EXPECT_EQ(v.sluiter.namen, QStringList{"Form4"});
  EXPECT_EQ(v.sluiter.hoofd_aan, QList<bool>{false});
  EXPECT_TRUE(v.w->isEnabled());
  EXPECT_FALSE(actie(*v.w, "starten")->isEnabled());
  EXPECT_TRUE(actie(*v.w, "mnustop")->isEnabled());
}

void help_open(Venster& v) {
  // ASSERT ends this check before venster() is dereferenced when no help window exists.
  ASSERT_NE(help(*v.w).venster(), nullptr);
  EXPECT_TRUE(help(*v.w).venster()->isVisible());
}

const std::vector<Rij>& tabel() {
  // Built once, on the first call, and kept for the rest of the run.
  static const std::vector<Rij> rijen = {
      {"new", false, e2_e4, nieuw_spel},
      {"save", false, nullptr, dialoog({true})},
      {"saveas", false, nullptr, dialoog({true})},
      {"open", false, nullptr, dialoog({false})},
      {"afsluiten", false, nullptr, [](Venster& v) { EXPECT_EQ(v.einden, 1); }},
      {"toolbar", false, nullptr,
       [](Venster& v) {
         // Hiding the toolbar brings the letters row to 30 and moves tile 11 up by 720 twips, from
         // 960 to 240.
         EXPECT_TRUE(Toolbar1(*v.w).isHidden());
         EXPECT_FALSE(actie(*v.w, "toolbar")->isChecked());
         EXPECT_EQ(v.w->letters_top(), 30);
         EXPECT_EQ(v.w->tegel(11)->y(), px(960 - 720));
       }},
      {"statusb", false, nullptr,
       [](Venster& v) {
         EXPECT_TRUE(StatusBar1(*v.w).isHidden());
         EXPECT_FALSE(actie(*v.w, "statusb")->isChecked());
       }},
      {"hitten", false, nullptr,
       [](Venster& v) {
         EXPECT_TRUE(Form6(*v.w).isHidden());
         EXPECT_FALSE(actie(*v.w, "hitten")->isChecked());
       }},
      {"moveslist", false, nullptr,
       [](Venster& v) {
         EXPECT_TRUE(Form7(*v.w).isHidden());
         EXPECT_FALSE(actie(*v.w, "moveslist")->isChecked());
       }},
      {"options", false, nullptr, modaal("Form2")},
      {"roc", false, vrij_om_te_rokeren, [](Venster& v) { gerokeerd(v, 1); }},
      {"undo", false, e2_e4, teruggezet},
      {"starten", false, nullptr, demo_gestart},
      {"mnustop", false, [](Venster& v) { kies(v, "starten"); },
       [](Venster& v) {
         EXPECT_TRUE(actie(*v.w, "starten")->isEnabled());
         EXPECT_FALSE(actie(*v.w, "mnustop")->isEnabled());
       }},
      {"een", false, nullptr,
       [](Venster& v) {
         // One player: "een" is checked and "multi" unchecked, so the two entries act as a pair.
         EXPECT_EQ(v.s().spelers(), 1);
         EXPECT_TRUE(actie(*v.w, "een")->isChecked());
         EXPECT_FALSE(actie(*v.w, "multi")->isChecked());
       }},
      {"multi", false, [](Venster& v) { kies(v, "een"); },
       [](Venster& v) {
         EXPECT_EQ(v.s().spelers(), 2);
         EXPECT_TRUE(actie(*v.w, "multi")->isChecked());
         EXPECT_FALSE(actie(*v.w, "een")->isChecked());
       }},
      {"index", false, nullptr, help_open},
      {"search", false, nullptr, [](Venster& v) { EXPECT_NE(help(*v.w).zoekvenster(), nullptr); }},
      {"info", false, nullptr, [](Venster& v) { EXPECT_TRUE(Form5(*v.w) && Form5(*v.w)->isVisible()); }},
      {"kasteel", false, vrij_om_te_rokeren, [](Venster& v) { gerokeerd(v, 1); }},
      {"ongedaan", false, e2_e4, teruggezet},

      {"New", true, e2_e4, nieuw_spel},
      {"Open", true, nullptr, dialoog({false})},
      {"Save", true, nullptr, dialoog({true})},
      {"Castle", true, vrij_om_te_rokeren, [](Venster& v) { gerokeerd(v, 0); }},
      {"Help", true, nullptr, help_open},
      {"Demo", true, nullptr, demo_gestart},
      {"Single", true, nullptr,
       [](Venster& v) {
         // The toolbar's Single button sets one player but leaves the menu checks as they were, so
         // "multi" stays checked.
         EXPECT_EQ(v.s().spelers(), 1);
         EXPECT_TRUE(actie(*v.w, "multi")->isChecked());
         EXPECT_FALSE(actie(*v.w, "een")->isChecked());
       }},
      {"Multi", true, [](Venster& v) { v.w->partij().spelmodus.kies(1, Spelmodus::Vinkjes::laten); },
       [](Venster& v) { EXPECT_EQ(v.s().spelers(), 2); }},
      {"Undo", true, e2_e4, teruggezet},
      {"Prefs", true, nullptr, modaal("Form2")},
  };
  return rijen;
}

TEST(Menus, EveryEntryAndButtonReachesItsCommand) {
  for (const Rij& rij : tabel()) {
    SCOPED_TRACE(rij.naam);
    // A fresh window for each row keeps one command's effects out of the next row's checks.
    Venster v;
    if (rij.voor) rij.voor(v);
    // Cleared after the setup step, so the checks see only the dialogs that the command itself
    // opened.
    v.sluiter.namen.clear();
    v.sluiter.hoofd_aan.clear();
    if (rij.knop) {
      // The button is looked up among Toolbar1's children and clicked through its own widget,
      // which tests the toolbar's wiring and not only the shared action.
      QAction* a = Toolbar1(*v.w).findChild<QAction*>(QString::fromLatin1(rij.naam));
      ASSERT_NE(a, nullptr);
      QTest::mouseClick(Toolbar1(*v.w).widgetForAction(a), Qt::LeftButton);
    } else {
      kies(v, rij.naam);
    }
    rij.effect(v);
  }
}

TEST(Menus, EntriesInOrderWithShortcuts) {
  Venster v;
  QStringList teksten;
  // Each top-level action's menu() is dereferenced, so every menu bar entry must carry a menu;
  // separators are written as "-" and all texts joined with '|'.
  for (QAction* m : v.w->menuBar()->actions()) {
    teksten << m->text();
    for (QAction* a : m->menu()->actions()) teksten << (a->isSeparator() ? "-" : a->text());
  }
  EXPECT_EQ(teksten.join('|'),
            "&File|&New|-|&Save|Save &As...|&Open|-|E&xit|"
            "&View|&Toolbar|&Statusbar|&Hitten pieces|&Moves list|&Board size|&Flip board|-|&Options...|&Castle|&Undo|&Redo|-|H&int|&Analysis|"
            "&Game|&Demo|&Single player|&Multi player|Computer plays &both sides|-|&Rules|-|R&esign|&Offer draw|-|&Copy position (FEN)|&Paste position (FEN)|"
            "&Help|&Contents|Search on help for...|-|&Info");
  EXPECT_EQ(actie(*v.w, "new")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(actie(*v.w, "save")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(actie(*v.w, "saveas")->shortcut(), QKeySequence("Ctrl+A"));
  EXPECT_EQ(actie(*v.w, "open")->shortcut(), QKeySequence("Ctrl+O"));
  QStringList demo;
  // Submenus are found by object name; the popup "rechter" is the board's right-click menu.
  for (QAction* a : menu(*v.w, "mnudemo")->actions()) demo << a->text();
  EXPECT_EQ(demo, (QStringList{"Start", "Stop"}));
  QStringList regels;
  for (QAction* a : menu(*v.w, "regels")->actions()) regels << a->text();
  EXPECT_EQ(regels, (QStringList{"&Ruitbord rules", "&Standard chess"}));
  QStringList popup;
  for (QAction* a : menu(*v.w, "rechter")->actions()) popup << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(popup.join('|'), "&Move from|-|&Castle move|&Undo|&Redo");
}

TEST(Menus, ToolbarButtonsInOrderWithTheirTooltips) {
  Venster v;
  QStringList knoppen;
  for (QAction* a : Toolbar1(*v.w).actions()) {
    // Separators are skipped, and each button is written as objectName=toolTip.
    if (!a->isSeparator()) knoppen << a->objectName() + "=" + a->toolTip();
  }
  EXPECT_EQ(knoppen, (QStringList{
                         "New=Create a new file", "Open=Open an existing file", "Save=Save the current file",
                         "Castle=Make an \"Castle\" move", "Help=Help about the current topic",
                         "Demo=Start demo", "Single=Single player game", "Multi=Multi player game",
                         "Undo=Undo the latest move", "Prefs=Change the preferences"}));
  // 630 twips, converted to pixels by px.
  EXPECT_EQ(Toolbar1(*v.w).height(), px(630));
}

TEST(Menus, ToolbarTwicePutsTheBoardBack) {
  Venster v;
  // Tile 45 and the letters row are taken as the reference geometry; hiding and then showing the
  // toolbar must give both of them back exactly.
  const QRect tegel = v.w->tegel(45)->geometry();
  const QRect letters = v.w->findChild<QWidget*>("letters")->geometry();
  actie(*v.w, "toolbar")->trigger();
  actie(*v.w, "toolbar")->trigger();
  EXPECT_EQ(v.w->tegel(45)->geometry(), tegel);
  EXPECT_EQ(v.w->findChild<QWidget*>("letters")->geometry(), letters);
  EXPECT_TRUE(Toolbar1(*v.w).isVisible());
  EXPECT_TRUE(actie(*v.w, "toolbar")->isChecked());
}

}  // namespace
}  // namespace ruitbord::test
