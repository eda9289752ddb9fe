/*
 * Centres a window on its own screen, falling back to the primary screen when it has none; with no
 * screen at all it does nothing.
 */
#include "shell/centreren.h"

#include <QGuiApplication>
#include <QScreen>

namespace ruitbord {

void centreer(QWidget* venster) {
  const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
  if (!scherm) return;
  const QRect s = scherm->geometry();
  // A shown window is measured with its frame; before the first show only the client size is
  // known.
  const QSize maat = venster->isVisible() ? venster->frameGeometry().size() : venster->size();
  venster->move(s.left() + (s.width() - maat.width()) / 2, s.top() + (s.height() - maat.height()) / 2);
}

}  // namespace ruitbord
