#include "shell/tegel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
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

// The last move's squares are tinted amber, the king in check glows red
// from the middle; both only around the piece. A destination is a green
// dot, or a green ring round a piece to take: dark on white squares, light
// on black ones.
const QColor kZetKleur(255, 196, 0, 120);
const QColor kSchaakKleur(230, 0, 0);
const QColor kDoelOpWit(0, 110, 40, 150);
const QColor kDoelOpZwart(110, 230, 140, 170);
// The hint's two squares: a violet rounded frame inside the square, lined
// with white so that it shows on black squares too; apart in hue and form
// from the last move's tint and the outlines along the edge.
const QColor kHintKleur(150, 40, 220);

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

void Tegel::zet_merk(const Tegelmerk& merk) {
  if (merk_ == merk) return;
  merk_ = merk;
  update();
}

// The tint and the glow are drawn into a layer of their own, from which the
// piece is cut out, and then laid over the picture.
void Tegel::teken_merk(QPainter& painter) {
  if (merk_.laatste_zet || merk_.schaak) {
    const qreal dpr = devicePixelRatioF();
    QImage laag(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    laag.setDevicePixelRatio(dpr);
    laag.fill(Qt::transparent);
    QPainter p(&laag);
    if (merk_.laatste_zet) p.fillRect(rect(), kZetKleur);
    if (merk_.schaak) {
      QRadialGradient gloed(QRectF(rect()).center(), 0.5 * std::hypot(width(), height()));
      QColor rand = kSchaakKleur;
      rand.setAlpha(0);
      gloed.setColorAt(0.0, kSchaakKleur);
      gloed.setColorAt(0.45, kSchaakKleur);
      gloed.setColorAt(1.0, rand);
      p.fillRect(rect(), gloed);
    }
    if (plaatje()) {
      const QImage stuk = stuk_van_plaatje(*plaatje(), size(), dpr);
      if (!stuk.isNull()) {
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, stuk);
      }
    }
    p.end();
    painter.drawImage(0, 0, laag);
  }
  if (merk_.hint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double zijde = std::min(width(), height());
    const double dik = std::max(3.0, 0.07 * zijde), inzet = 0.1 * zijde;
    const QRectF vak = QRectF(rect()).adjusted(inzet, inzet, -inzet, -inzet);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, dik + 2));
    painter.drawRoundedRect(vak, 0.15 * zijde, 0.15 * zijde);
    painter.setPen(QPen(kHintKleur, dik));
    painter.drawRoundedRect(vak, 0.15 * zijde, 0.15 * zijde);
    painter.restore();
  }
  if (merk_.doel == Tegelmerk::Doel::geen) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor kleur = veldkleur(index_) == 2 ? kDoelOpZwart : kDoelOpWit;
  const QRectF vak(rect());
  const double zijde = std::min(vak.width(), vak.height());
  if (merk_.doel == Tegelmerk::Doel::stip) {
    const double r = 0.15 * zijde;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kleur);
    painter.drawEllipse(vak.center(), r, r);
  } else {
    const double dik = 0.08 * zijde, r = 0.5 * zijde - dik / 2 - 1;
    painter.setPen(QPen(kleur, dik));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(vak.center(), r, r);
  }
  painter.restore();
}

void Tegel::paintEvent(QPaintEvent* e) {
  Plaatjevak::paintEvent(e);
  const bool focus = focusrand_ && hasFocus();
  const bool gemerkt = merk_ != Tegelmerk{};
  if (!gekozen_ && !focus && !gemerkt) return;
  QPainter painter(this);
  teken_merk(painter);
  if (!gekozen_ && !focus) return;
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

// The arrows step on the screen; the board turns them into steps over its
// squares. A key the board uses first shows the focus outline.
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
