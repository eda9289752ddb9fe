#include "shell/tegel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "shell/plaatjes.h"

namespace ruitbord {

namespace {

// The outlines are drawn over the picture along the square's edge: each is
// a coloured band with a contrasting inner line, so it shows on white and
// on black squares alike. The selection outline is orange lined with black,
// the focus outline blue lined with white; on the chosen square the focus
// outline lies inside the selection outline.
const QColor kKeuzeKleur(255, 140, 0);
const QColor kKeuzeLijn(Qt::black);
const QColor kFocusKleur(0, 102, 255);
const QColor kFocusLijn(Qt::white);
constexpr int kKeuzeBand = 4, kFocusBand = 3, kLijn = 2;

// A frame of width w inside r; returns the rectangle inside the frame.
QRect rand(QPainter& painter, const QRect& r, int w, const QColor& kleur) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), kleur);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), kleur);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), kleur);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), kleur);
  return r.adjusted(w, w, -w, -w);
}

}  // namespace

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
  // The board decides which one square the keyboard reaches.
  setFocusPolicy(Qt::NoFocus);
}

void Tegel::zet_gekozen(bool gekozen) {
  if (gekozen_ == gekozen) return;
  gekozen_ = gekozen;
  update();
}

void Tegel::zet_schaal(double schaal) {
  if (schaal_ == schaal) return;
  schaal_ = schaal;
  update();
}

void Tegel::zet_focusrand(bool aan) {
  if (focusrand_ == aan) return;
  focusrand_ = aan;
  update();
}

void Tegel::paintEvent(QPaintEvent* e) {
  Plaatjevak::paintEvent(e);
  const bool focus = focusrand_ && hasFocus();
  if (!gekozen_ && !focus) return;
  QPainter painter(this);
  QRect r = rect();
  auto maal = [this](int breedte) { return static_cast<int>(std::lround(breedte * schaal_)); };
  if (gekozen_) r = rand(painter, rand(painter, r, maal(kKeuzeBand), kKeuzeKleur), maal(kLijn), kKeuzeLijn);
  if (focus) rand(painter, rand(painter, r, maal(kFocusBand), kFocusKleur), maal(kLijn), kFocusLijn);
}

void Tegel::mouseMoveEvent(QMouseEvent*) { emit bewogen(index_); }

void Tegel::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  emit ingedrukt(index_);
}

// Qt keeps the mouse with the widget that got the press, so a release over
// another square still arrives here.
void Tegel::mouseReleaseEvent(QMouseEvent* e) { emit losgelaten(index_, e->button()); }

void Tegel::mouseDoubleClickEvent(QMouseEvent*) { emit dubbelklik(index_); }

// Row 1 is at the top: Up goes towards row 1, Left towards column A. A key
// the board uses first shows the focus outline.
void Tegel::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu: emit toets(index_); break;
    case Qt::Key_F10:
      if (shift) emit toets(index_);
      break;
    default: break;
  }
  switch (e->key()) {
    case Qt::Key_Up: emit pijl(index_, 0, -1); break;
    case Qt::Key_Down: emit pijl(index_, 0, 1); break;
    case Qt::Key_Left: emit pijl(index_, -1, 0); break;
    case Qt::Key_Right: emit pijl(index_, 1, 0); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!e->isAutoRepeat()) {
        emit bewogen(index_);
        emit losgelaten(index_, Qt::LeftButton);
      }
      break;
    case Qt::Key_Menu:
      if (!e->isAutoRepeat()) emit menutoets(index_);
      break;
    case Qt::Key_F10:
      if (!shift) {
        e->ignore();
        return;
      }
      if (!e->isAutoRepeat()) emit menutoets(index_);
      break;
    default:
      e->ignore();
      return;
  }
  e->accept();
}

// The key press above already opens the popup for the Menu key; the context
// menu event that some systems send for it as well is swallowed. A mouse
// context menu event goes its usual way.
void Tegel::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() == QContextMenuEvent::Keyboard) e->accept();
  else e->ignore();
}

void Tegel::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
  if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) emit toets(index_);
}

void Tegel::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace ruitbord
