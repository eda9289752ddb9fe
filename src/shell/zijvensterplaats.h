#pragma once
// Where the two side windows start: beside the board, keeping their sizes.
// Worked out from rectangles alone, in screen pixels, so it holds for any
// screen.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ruitbord {

struct Zijplaatsen {
  QPoint geslagen;  // top-left of the captured pieces window's frame (Form6)
  QPoint zetten;    // top-left of the move list's frame (Form7)
  int zetten_breedte = 0;  // the move list's frame narrowed to this; 0: as it is
};

struct Zijindeling {
  QRect scherm;  // the screen's free area
  QRect bord;    // the 64 squares
  // Bars across the main window that stay clear where the squares and the
  // screen allow: its title bar and its status bar.
  QList<QRect> balken;
  QSize geslagen;  // frame size of the captured pieces window
  QSize zetten;    // frame size of the move list
  int titelhoogte = 24;  // height of a side window's title bar, in its frame
  int tussenruimte = 10;
};

// The places, chosen in this order of need: no square covered; both
// windows whole on the screen; the main window's bars clear; the captured
// pieces window's title bar not under the move list, which stands above it;
// the windows not over each other; each window as close beside the board
// and as level with its top as can be. On a screen too small for all of
// this the squares stay clear first.
Zijplaatsen zijvensters_plaatsen(const Zijindeling& indeling);

// The same, but where the two would lie over each other or over the board,
// the move list is narrowed, down to `smalste` (frame width), until both
// fit beside the board apart; its lists scroll, where the pictures and
// counters of the captured pieces window have no room to give.
Zijplaatsen zijvensters_apart(const Zijindeling& indeling, int smalste);

}  // namespace ruitbord
