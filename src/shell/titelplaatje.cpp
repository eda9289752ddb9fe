#include "shell/titelplaatje.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>

namespace ruitbord {

namespace {

const QColor kDonker(0x1d, 0x3b, 0x2a);
const QColor kLicht(0x2f, 0x6b, 0x47);
const QColor kGoud(0xf0, 0xcf, 0x78);
const QColor kRuitLicht(0xee, 0xe2, 0xc4);
const QColor kRuitDonker(0x8b, 0x5a, 0x2b);

enum Stuk { koning = 0, koningin, toren, loper, paard, pion };

// The glyph's outline with its holes closed: its outer contours, each
// filled whole. A contour that starts inside another one is a hole.
QPainterPath silhouet(const QPainterPath& pad) {
  const QList<QPolygonF> delen = pad.toSubpathPolygons();
  QPainterPath vorm;
  vorm.setFillRule(Qt::WindingFill);
  for (qsizetype i = 0; i < delen.size(); ++i) {
    bool gat = false;
    for (qsizetype j = 0; j < delen.size() && !gat; ++j)
      gat = j != i && !delen[i].isEmpty() && delen[j].containsPoint(delen[i].first(), Qt::OddEvenFill);
    if (gat) continue;
    // Every outer contour the same way round, so that overlaps stay filled.
    QPolygonF deel = delen[i];
    double oppervlak = 0;
    for (qsizetype k = 0; k < deel.size(); ++k) {
      const QPointF& a = deel[k];
      const QPointF& b = deel[(k + 1) % deel.size()];
      oppervlak += a.x() * b.y() - b.x() * a.y();
    }
    if (oppervlak < 0) std::reverse(deel.begin(), deel.end());
    vorm.addPolygon(deel);
  }
  return vorm;
}

// The chess glyphs of DejaVu Sans, taken from the font once: the open glyph
// (U+2654..), the solid one (U+265A..) and the solid one's closed outline.
struct Glyf {
  QPainterPath open, vol, omtrek;
};

const Glyf& glyf(Stuk stuk) {
  static const std::array<Glyf, 6> alle = [] {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    const QRawFont ruw = QRawFont::fromFont(font);
    const auto pad = [&ruw](char16_t teken) {
      const QList<quint32> index = ruw.glyphIndexesForString(QString(QChar(teken)));
      return index.isEmpty() ? QPainterPath() : ruw.pathForGlyph(index.first());
    };
    std::array<Glyf, 6> g;
    for (int i = 0; i < 6; ++i) {
      g[i].open = pad(static_cast<char16_t>(0x2654 + i));
      g[i].vol = pad(static_cast<char16_t>(0x265A + i));
      g[i].omtrek = silhouet(g[i].vol);
    }
    return g;
  }();
  return alle[stuk];
}

// A piece in the board's style: a white piece is white with a dark outline
// and the lines of the open glyph, a black piece the solid glyph in black
// with a light outline and light details.
void teken_stuk(QPainter& p, Stuk stuk, const QRectF& rect, bool wit) {
  const Glyf& g = glyf(stuk);
  const QRectF maat = g.vol.boundingRect();
  if (maat.isEmpty()) return;
  const double schaal = std::min(rect.width() / maat.width(), rect.height() / maat.height());
  p.save();
  p.translate(rect.center());
  p.scale(schaal, schaal);
  p.translate(-maat.center());
  const double lijn = std::max(1.0, rect.height() / 45.0) / schaal;
  const QColor donker(25, 25, 25), licht(225, 225, 225);
  p.setPen(QPen(wit ? donker : licht, lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(wit ? Qt::white : licht);
  p.drawPath(g.omtrek);
  p.setPen(Qt::NoPen);
  p.setBrush(wit ? donker : QColor(Qt::black));
  p.drawPath(wit ? g.open : g.vol);
  p.restore();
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
  teken_stuk(p, koning, QRectF(vlak.left() + h * 0.18, boven, stuk * 0.8, stuk), true);
  teken_stuk(p, paard, QRectF(vlak.left() + h * 0.18 + stuk * 0.8, boven, stuk * 0.8, stuk), true);
  teken_stuk(p, paard, QRectF(vlak.right() - h * 0.18 - stuk * 1.6, boven, stuk * 0.8, stuk), false);
  teken_stuk(p, koning, QRectF(vlak.right() - h * 0.18 - stuk * 0.8, boven, stuk * 0.8, stuk), false);

  // The name.
  // The face of the pieces and of the window texts: no other font file to
  // load while the splash starts. A wide outline makes it bold.
  QFont font(QStringLiteral("DejaVu Sans"));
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
  const QPainterPath letters = t.map(naam);
  p.setPen(QPen(Qt::black, std::max(2.0, h / 22.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(letters);
  p.setPen(QPen(kGoud, std::max(1.0, h / 60.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGoud);
  p.drawPath(letters);
}

// A small tile of four squares with one piece on it.
void teken_versiering(QPainter& p, const QRectF& r, Stuk stuk, bool wit) {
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
  teken_stuk(p, stuk, vak.adjusted(z * 0.12, z * 0.1, -z * 0.12, -z * 0.1), wit);
}

}  // namespace

QString credits_tekst() {
  return QStringLiteral(
      "<p style='font-size:large'>Version 1.0</p>"
      "<p>A chess board for two players at one computer,<br>"
      "or for one player against the computer.</p>"
      "<p>Program, pictures and help pages<br>by the Ruitbord developers.</p>");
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
      case Soort::paard: teken_versiering(p, r, paard, true); break;
      case Soort::toren: teken_versiering(p, r, toren, false); break;
    }
  }
  QPainter(this).drawPixmap(0, 0, cache_);
}

}  // namespace ruitbord
