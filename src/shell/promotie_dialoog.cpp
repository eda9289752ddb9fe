/*
 * Builds the "Promote to" dialog as one row of push buttons, one per piece of kStukken, each
 * showing the side's piece drawn by teken_stuk. kKnoppen gives each button, in that same order,
 * its object name, its translatable word and two letter keys. A click or a letter key goes through
 * kies_stuk, which stores the piece in keuze_ and accepts. open_bij clears the earlier choice,
 * sizes the window, places it on the screen under the given point and opens it without waiting.
 */
#include "shell/promotie_dialoog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "shell/plaatjes.h"

namespace ruitbord {

namespace {

struct Knopsoort {
  const char* naam;  // the button's object name
  const char* woord;
  // The English initial and the Dutch one; keyPressEvent takes either as the choice of that piece.
  Qt::Key toets, nl_toets;
};

// In the order of PromotieDialoog::kStukken.
const std::array<Knopsoort, 4> kKnoppen = {{
    {"koningin", QT_TRANSLATE_NOOP("ruitbord::PromotieDialoog", "Queen"), Qt::Key_Q, Qt::Key_D},
    {"toren", QT_TRANSLATE_NOOP("ruitbord::PromotieDialoog", "Rook"), Qt::Key_R, Qt::Key_T},
    {"loper", QT_TRANSLATE_NOOP("ruitbord::PromotieDialoog", "Bishop"), Qt::Key_B, Qt::Key_L},
    {"paard", QT_TRANSLATE_NOOP("ruitbord::PromotieDialoog", "Knight"), Qt::Key_N, Qt::Key_P},
}};

// The pixmap has zijde times dpr device pixels, so the icon stays sharp at the pixel ratio.
QIcon stukicoon(Soort stuk, bool wit, int zijde, qreal dpr) {
  QPixmap pm(QSize(zijde, zijde) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter painter(&pm);
  teken_stuk(painter, stuk, wit, QRectF(0, 0, zijde, zijde));
  painter.end();
  return QIcon(pm);
}

}  // namespace

// Example: a 200x100 window centred at (1900, 50) on a 1920x1080 screen first spans x 1801 to
// 2000, so it is moved to x 1720 to 1919; its top, 1, stays. Left and top are checked last, so a
// window larger than the screen keeps its top-left corner on the screen.
QPoint binnen_scherm(QSize maat, QPoint midden, const QRect& scherm) {
  QRect r(QPoint(0, 0), maat);
  r.moveCenter(midden);
  if (r.right() > scherm.right()) r.moveRight(scherm.right());
  if (r.bottom() > scherm.bottom()) r.moveBottom(scherm.bottom());
  if (r.left() < scherm.left()) r.moveLeft(scherm.left());
  if (r.top() < scherm.top()) r.moveTop(scherm.top());
  return r.topLeft();
}

PromotieDialoog::PromotieDialoog(Kleur kleur, int zijde, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("promotie"));
  setWindowTitle(tr("Promote to"));
  setModal(true);
  auto* rij = new QHBoxLayout(this);
  // As large as the buttons and no larger: the window manager offers no
  // resizing and no maximising.
  rij->setSizeConstraint(QLayout::SetFixedSize);
  // The parent's ratio, because the dialog itself is not on a screen yet when the icons are drawn.
  const qreal dpr = parent ? parent->devicePixelRatioF() : devicePixelRatioF();
  for (std::size_t i = 0; i < kStukken.size(); ++i) {
    const Knopsoort& k = kKnoppen[i];
    auto* knop = new QPushButton(this);
    knop->setObjectName(QString::fromLatin1(k.naam));
    knop->setIcon(stukicoon(kStukken[i], kleur == Kleur::wit, zijde, dpr));
    knop->setIconSize(QSize(zijde, zijde));
    knop->setAutoDefault(true);
    const QString woord = tr(k.woord);
    knop->setToolTip(woord);
    knop->setAccessibleName(woord);
    connect(knop, &QPushButton::clicked, this, [this, stuk = kStukken[i]] { kies_stuk(stuk); });
    rij->addWidget(knop);
    knoppen_[i] = knop;
  }
  // Enter at once takes the queen.
  knoppen_[0]->setDefault(true);
  knoppen_[0]->setFocus();
}

void PromotieDialoog::kies_stuk(Soort stuk) {
  keuze_ = stuk;
  accept();
}

void PromotieDialoog::open_bij(QPoint midden) {
  // Without this, Esc after an earlier choice would still report that piece.
  keuze_.reset();
  adjustSize();
  const QScreen* scherm = QGuiApplication::screenAt(midden);
  // screenAt gives null for a point on no screen; the dialog then falls back to its own screen or
  // the primary one.
  if (!scherm) scherm = screen() ? screen() : QGuiApplication::primaryScreen();
  move(scherm ? binnen_scherm(size(), midden, scherm->availableGeometry()) : midden);
  knoppen_[0]->setFocus();
  open();
}

// The letters come here from the buttons, which take only the arrows,
// Enter and Space.
void PromotieDialoog::keyPressEvent(QKeyEvent* e) {
  for (std::size_t i = 0; i < kKnoppen.size(); ++i) {
    if (e->key() == kKnoppen[i].toets || e->key() == kKnoppen[i].nl_toets) {
      kies_stuk(kStukken[i]);
      return;
    }
  }
  // Other keys, Esc among them, go to QDialog; a rejected dialog leaves keuze_ empty.
  QDialog::keyPressEvent(e);
}

}  // namespace ruitbord
