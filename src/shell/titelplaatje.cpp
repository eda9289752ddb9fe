#include "shell/titelplaatje.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ruitbord {

namespace {

const QColor kDonker(0x1d, 0x3b, 0x2a);
const QColor kLicht(0x2f, 0x6b, 0x47);
const QColor kGoud(0xf0, 0xcf, 0x78);
const QColor kRuitLicht(0xee, 0xe2, 0xc4);
const QColor kRuitDonker(0x8b, 0x5a, 0x2b);

// The outline of one chess glyph of DejaVu Sans, scaled to fit rect.
QPainterPath glyph(QChar teken, const QRectF& rect) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  QPainterPath pad;
  pad.addText(0, 0, font, QString(teken));
  const QRectF b = pad.boundingRect();
  const double schaal = std::min(rect.width() / b.width(), rect.height() / b.height());
  QTransform t;
  t.translate(rect.center().x(), rect.center().y());
  t.scale(schaal, schaal);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(pad);
}

// A piece as on the board: the filled glyph, white with a black outline for
// White, black for Black.
void teken_stuk(QPainter& p, QChar teken, const QRectF& rect, bool wit) {
  const QPainterPath pad = glyph(teken, rect);
  const double lijn = std::max(1.0, rect.height() / 40.0);
  p.setPen(QPen(Qt::black, lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(wit ? Qt::white : Qt::black);
  p.drawPath(pad);
}

void teken_titel(QPainter& p, const QRectF& r) {
  const double h = r.height();
  // Green cloth with a golden edge.
  QLinearGradient verloop(r.topLeft(), r.bottomLeft());
  verloop.setColorAt(0, kLicht);
  verloop.setColorAt(1, kDonker);
  const QRectF vlak = r.adjusted(1, 1, -1, -1);
  p.setPen(QPen(kGoud, std::max(1.5, h / 40.0)));
  p.setBrush(verloop);
  p.drawRoundedRect(vlak, h / 10, h / 10);

  // A strip of squares along the bottom.
  const double ruit = h / 8;
  const double strook_y = vlak.bottom() - ruit * 1.6;
  const double links = vlak.left() + h * 0.15, rechts = vlak.right() - h * 0.15;
  p.setPen(Qt::NoPen);
  int i = 0;
  for (double x = links; x + ruit <= rechts + 0.5; x += ruit, ++i) {
    p.setBrush(i % 2 ? kRuitDonker : kRuitLicht);
    p.drawRect(QRectF(x, strook_y, ruit, ruit));
  }

  // Two pieces of each side at the ends.
  const double stuk = h * 0.62;
  const double boven = vlak.top() + h * 0.08;
  teken_stuk(p, QChar(0x265A), QRectF(vlak.left() + h * 0.18, boven, stuk * 0.8, stuk), true);
  teken_stuk(p, QChar(0x265E), QRectF(vlak.left() + h * 0.18 + stuk * 0.8, boven, stuk * 0.8, stuk), true);
  teken_stuk(p, QChar(0x265E), QRectF(vlak.right() - h * 0.18 - stuk * 1.6, boven, stuk * 0.8, stuk), false);
  teken_stuk(p, QChar(0x265A), QRectF(vlak.right() - h * 0.18 - stuk * 0.8, boven, stuk * 0.8, stuk), false);

  // The name.
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath naam;
  naam.addText(0, 0, font, QStringLiteral("Ruitbord '98"));
  const QRectF b = naam.boundingRect();
  const QRectF doel(vlak.left() + h * 1.5, boven + h * 0.04, vlak.width() - h * 3.0, stuk * 0.92);
  const double schaal = std::min(doel.width() / b.width(), doel.height() / b.height());
  QTransform t;
  t.translate(doel.center().x(), doel.center().y());
  t.scale(schaal, schaal);
  t.translate(-b.center().x(), -b.center().y());
  p.setPen(QPen(Qt::black, std::max(1.0, h / 45.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGoud);
  p.drawPath(t.map(naam));
}

// A small tile of four squares with one piece on it.
void teken_versiering(QPainter& p, const QRectF& r, QChar teken, bool wit) {
  const double z = std::min(r.width(), r.height());
  const QRectF vak(r.center().x() - z / 2, r.center().y() - z / 2, z, z);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j) {
      p.setBrush((k + j) % 2 ? kRuitDonker : kRuitLicht);
      p.drawRect(QRectF(vak.left() + k * z / 2, vak.top() + j * z / 2, z / 2, z / 2));
    }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(vak.adjusted(0.5, 0.5, -0.5, -0.5));
  teken_stuk(p, teken, vak.adjusted(z * 0.12, z * 0.1, -z * 0.12, -z * 0.1), wit);
}

}  // namespace

QString credits_tekst() {
  return QStringLiteral(
      "Version 1.0\n"
      "A chess board for two players at one computer,\n"
      "or for one player against the computer.\n"
      "Program, pictures and help pages by the Ruitbord developers.");
}

QString plaatjes_credit() {
  return QStringLiteral(
      "The chess pieces and the title picture are drawn from the chess glyphs "
      "of the DejaVu fonts, made by the DejaVu fonts team.");
}

Plaatjesvlak::Plaatjesvlak(Soort soort, QWidget* parent) : QWidget(parent), soort_(soort) {}

void Plaatjesvlak::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  const QSize maat = size() * dpr;
  if (cache_.size() != maat) {
    cache_ = QPixmap(maat);
    cache_.setDevicePixelRatio(dpr);
    cache_.fill(Qt::transparent);
    QPainter p(&cache_);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size()));
    switch (soort_) {
      case Soort::titel: teken_titel(p, r); break;
      case Soort::paard: teken_versiering(p, r, QChar(0x265E), true); break;
      case Soort::toren: teken_versiering(p, r, QChar(0x265C), false); break;
    }
  }
  QPainter(this).drawPixmap(0, 0, cache_);
}

}  // namespace ruitbord
