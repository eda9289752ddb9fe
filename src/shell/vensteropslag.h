#pragma once
// A window's backing store made ahead, before the window shows, at the size
// it will be shown at, and its memory written once on another thread. The
// first write to fresh memory costs a page fault for every page, which on
// some machines takes as long as drawing the page.
#include <QSize>
#include <QtGlobal>
#include <atomic>

class QWidget;

namespace ruitbord {

struct Opslaggeheugen {
  uchar* begin = nullptr;
  qsizetype lengte = 0;
};

// On the window's thread: makes the window (not shown) and its store; the
// memory to write, or none.
Opslaggeheugen opslag_vooraf(QWidget* venster, QSize maat);

// On any thread, while nothing paints the window: writes every page once,
// until `stop` (if given) is set.
void aanraken(const Opslaggeheugen& geheugen, const std::atomic<bool>* stop = nullptr);

}  // namespace ruitbord
