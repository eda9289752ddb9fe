#include "shell/tegel.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/plaatjes.h"

namespace ruitbord {

Plaatjevak::Plaatjevak(QColor achtergrond, QWidget* parent)
    : QWidget(parent), achtergrond_(achtergrond) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Plaatjevak::zet_plaatje(Plaatje p) {
  plaatje_ = p;
  update();
}

void Plaatjevak::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (plaatje_) {
    painter.drawPixmap(0, 0, plaatje_pixmap(*plaatje_, size(), devicePixelRatioF()));
  } else {
    painter.fillRect(rect(), achtergrond_);
  }
}

Tegel::Tegel(int index, QWidget* parent)
    : Plaatjevak(veldkleur(index) == 2 ? Qt::black : Qt::white, parent), index_(index) {
  setObjectName(QStringLiteral("Tegel(%1)").arg(index));
  setProperty("index", index);
  setCursor(Qt::UpArrowCursor);
  setMouseTracking(true);
}

void Tegel::mouseMoveEvent(QMouseEvent*) { emit bewogen(index_); }

// Qt keeps the mouse with the widget that got the press, so a release over
// another square still arrives here.
void Tegel::mouseReleaseEvent(QMouseEvent* e) { emit losgelaten(index_, e->button()); }

void Tegel::mouseDoubleClickEvent(QMouseEvent*) { emit dubbelklik(index_); }

}  // namespace ruitbord
