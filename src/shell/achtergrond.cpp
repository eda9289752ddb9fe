/*
 * Paints the grey background and the trace lines added by spoor, one line spacing apart from
 * begin_ downwards, and passes clicks and resizes on as signals.
 */
#include "shell/achtergrond.h"

#include <QMouseEvent>
#include <QPainter>

namespace ruitbord {

namespace {
// Lines below the window's edge are never seen; no more are kept.
constexpr int kMaxSporen = 500;
}

Achtergrond::Achtergrond(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("achtergrond"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
}

void Achtergrond::spoor(const QString& tekst) {
  // Past the limit new lines are dropped, so the first 500 stay.
  if (sporen_.size() >= kMaxSporen) return;
  sporen_.append(tekst);
  update();
}

void Achtergrond::zet_spoorbegin(QPoint begin) {
  begin_ = begin;
  update();
}

void Achtergrond::paintEvent(QPaintEvent*) {
  if (sporen_.isEmpty()) return;
  QPainter p(this);
  p.setPen(Qt::black);
  const int regel = fontMetrics().lineSpacing();
  // drawText takes a baseline; adding the ascent puts the first line's top at begin_.
  int y = begin_.y() + fontMetrics().ascent();
  for (const QString& s : sporen_) {
    // Drawing stops at the first line that would start below the bottom edge.
    if (y - regel > height()) break;
    p.drawText(begin_.x(), y, s);
    y += regel;
  }
}

void Achtergrond::mouseReleaseEvent(QMouseEvent* e) {
  // A press dragged out of the widget and released outside emits nothing.
  if (rect().contains(e->position().toPoint())) emit geklikt();
}

void Achtergrond::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit vergroot();
}

}  // namespace ruitbord
