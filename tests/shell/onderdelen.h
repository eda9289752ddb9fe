#pragma once
// The main window's parts, found by their object names: Form6 and Form7,
// Toolbar1, StatusBar1, the timers, the menus and their entries.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

#include "shell/achtergrond.h"
#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/info_venster.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/randschrift.h"
#include "shell/statusbalk.h"
#include "shell/tegel.h"

namespace ruitbord::test {

template <typename T>
T& deel(const MainWindow& w, const char* naam) {
  T* gevonden = w.findChild<T*>(QString::fromLatin1(naam));
  if (!gevonden) {
    ADD_FAILURE() << "the main window has no " << naam;
    std::abort();
  }
  return *gevonden;
}

inline CapturedPiecesWindow& Form6(const MainWindow& w) { return deel<CapturedPiecesWindow>(w, "Form6"); }
inline MoveListWindow& Form7(const MainWindow& w) { return deel<MoveListWindow>(w, "Form7"); }
// The Info window while it exists.
inline InfoVenster* Form5(const MainWindow& w) { return w.findChild<InfoVenster*>("Form5"); }
inline QToolBar& Toolbar1(const MainWindow& w) { return deel<QToolBar>(w, "Toolbar1"); }
inline StatusBalk& StatusBar1(const MainWindow& w) { return deel<StatusBalk>(w, "StatusBar1"); }
inline QTimer& Timer1(const MainWindow& w) { return deel<QTimer>(w, "Timer1"); }
inline QTimer& Timer2(const MainWindow& w) { return deel<QTimer>(w, "Timer2"); }
inline Achtergrond& achtergrond(const MainWindow& w) { return deel<Achtergrond>(w, "achtergrond"); }
inline Randschrift& letters(const MainWindow& w) { return deel<Randschrift>(w, "letters"); }
inline Randschrift& cijfers(const MainWindow& w) { return deel<Randschrift>(w, "cijfers"); }
inline Help& help(const MainWindow& w) { return deel<Help>(w, "help"); }
// A menu entry or toolbar button by its name ("toolbar", "undo", "Castle").
inline QAction* actie(const MainWindow& w, const char* naam) { return &deel<QAction>(w, naam); }
inline QMenu* menu(const MainWindow& w, const char* naam) { return &deel<QMenu>(w, naam); }

// A left click on a square, as the mouse makes it: moved over, pressed and
// released.
inline void klik_op(MainWindow& w, int veld) {
  QWindow* raam = w.windowHandle();
  Tegel* t = w.tegel(veld);
  const QPoint midden = t->mapTo(&w, t->rect().center());
  QTest::mouseMove(raam, midden);
  QTest::mousePress(raam, Qt::LeftButton, {}, midden);
  QTest::mouseRelease(raam, Qt::LeftButton, {}, midden);
}

}  // namespace ruitbord::test
