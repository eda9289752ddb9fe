/*
 * Draws the toolbar icons as vector paths. knop_icoon picks a drawing function by key and wraps it
 * in a QIconEngine that paints at any requested size and caches one pixmap per size and mode. Most
 * shapes are laid out in a 0..100 square that vorm scales into the target rectangle, while the
 * piece icons reuse teken_stuk. An unknown key gives a null icon.
 */
#include "shell/iconen.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

#include "shell/plaatjes.h"

namespace ruitbord {

namespace {

using Tekenaar = std::function<void(QPainter&, const QRectF&)>;

class VectorIcoon : public QIconEngine {
 public:
  explicit VectorIcoon(Tekenaar t) : teken_(std::move(t)) {}
  // A disabled icon is the same drawing at 40% opacity; the icon state is ignored.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (mode == QIcon::Disabled) painter->setOpacity(0.4);
    teken_(*painter, QRectF(rect));
    painter->restore();
  }
  // Each size and mode is drawn once.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The key is width x height / mode, such as "24x24/0" for the normal mode at 24 pixels; the
    // state is left out because paint ignores it.
    const QString sleutel = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
    auto it = cache_.constFind(sleutel);
    if (it != cache_.constEnd()) return *it;
    QPixmap pm(size);
    // The transparent fill lets only the drawn shape show over the toolbar.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    p.end();
    cache_.insert(sleutel, pm);
    return pm;
  }
  // The copy shares the drawing function but starts with an empty cache.
  QIconEngine* clone() const override { return new VectorIcoon(teken_); }

 private:
  Tekenaar teken_;
  QHash<QString, QPixmap> cache_;
};

const QColor kInkt(25, 25, 25);

// Draws a path given in a 0..100 square into r, filled and outlined.
void vorm(QPainter& p, const QRectF& r, const QPainterPath& pad, const QColor& vulling) {
  p.save();
  // s is pixels per unit of the 100-unit square, taken from the shorter side, so the shape stays
  // square and centred: a 32x24 rectangle gives s = 0.24.
  const double s = std::min(r.width(), r.height()) / 100.0;
  p.translate(r.center().x() - 50 * s, r.center().y() - 50 * s);
  p.scale(s, s);
  // The pen is scaled along with the path, so its width is divided by s. The line comes out at 5%
  // of the side and never under 1 pixel: at 16 pixels, 5 * 0.16 = 0.8 rises to 1, which is 6.25
  // units.
  p.setPen(QPen(kInkt, std::max(1.0, 5.0 * s) / s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(vulling);
  p.drawPath(pad);
  p.restore();
}

void blad(QPainter& p, const QRectF& r) {
  QPainterPath pad;
  pad.moveTo(22, 8);
  pad.lineTo(62, 8);
  pad.lineTo(80, 26);
  pad.lineTo(80, 92);
  pad.lineTo(22, 92);
  pad.closeSubpath();
  // The second subpath draws the folded corner at the top right.
  pad.moveTo(62, 8);
  pad.lineTo(62, 26);
  pad.lineTo(80, 26);
  vorm(p, r, pad, Qt::white);
}

void map(QPainter& p, const QRectF& r) {
  QPainterPath achter;
  achter.moveTo(8, 22);
  achter.lineTo(36, 22);
  achter.lineTo(44, 30);
  achter.lineTo(88, 30);
  achter.lineTo(88, 84);
  achter.lineTo(8, 84);
  achter.closeSubpath();
  vorm(p, r, achter, QColor(230, 190, 90));
  // The front flap is drawn after the back, so it covers the back's lower part.
  QPainterPath voor;
  voor.moveTo(8, 84);
  voor.lineTo(20, 44);
  voor.lineTo(96, 44);
  voor.lineTo(88, 84);
  voor.closeSubpath();
  vorm(p, r, voor, QColor(250, 215, 120));
}

void diskette(QPainter& p, const QRectF& r) {
  QPainterPath romp;
  romp.moveTo(10, 10);
  romp.lineTo(80, 10);
  romp.lineTo(90, 20);
  romp.lineTo(90, 90);
  romp.lineTo(10, 90);
  romp.closeSubpath();
  vorm(p, r, romp, QColor(70, 100, 170));
  QPainterPath schuif;
  schuif.addRect(28, 10, 40, 26);
  vorm(p, r, schuif, QColor(210, 210, 210));
  QPainterPath etiket;
  etiket.addRect(22, 52, 56, 38);
  vorm(p, r, etiket, Qt::white);
}

void vraag(QPainter& p, const QRectF& r) {
  QPainterPath cirkel;
  cirkel.addEllipse(QPointF(50, 50), 42, 42);
  vorm(p, r, cirkel, QColor(70, 120, 200));
  p.save();
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // The glyph is 60% of the shorter side, at least 1 pixel.
  f.setPixelSize(std::max(1, static_cast<int>(std::min(r.width(), r.height()) * 0.6)));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
  p.restore();
}

void afspelen(QPainter& p, const QRectF& r) {
  // The knight takes the left 70% of the width; the arrow lies in the lower right of the square.
  teken_stuk(p, Soort::paard, true, r.adjusted(0, 0, -r.width() * 0.3, 0));
  QPainterPath pijl;
  pijl.moveTo(58, 52);
  pijl.lineTo(96, 74);
  pijl.lineTo(58, 96);
  pijl.closeSubpath();
  vorm(p, r, pijl, QColor(60, 170, 80));
}

void een_speler(QPainter& p, const QRectF& r) { teken_stuk(p, Soort::koning, true, r); }

void twee_spelers(QPainter& p, const QRectF& r) {
  // Each piece is 68% of the width, so the two overlap by 36% in the middle, and the second is
  // drawn on top.
  const double b = r.width() * 0.68;
  teken_stuk(p, Soort::koning, true, QRectF(r.left(), r.top(), b, r.height()));
  teken_stuk(p, Soort::koning, false, QRectF(r.right() - b, r.top(), b, r.height()));
}

void terug(QPainter& p, const QRectF& r) {
  QPainterPath boog;
  boog.moveTo(30, 40);
  boog.cubicTo(60, 20, 92, 40, 86, 66);
  boog.cubicTo(82, 82, 64, 88, 48, 86);
  p.save();
  const double s = std::min(r.width(), r.height()) / 100.0;
  p.translate(r.center().x() - 50 * s, r.center().y() - 50 * s);
  p.scale(s, s);
  // Unlike in vorm, the pen width of 12 is in square units, so the arc thickens as the icon grows.
  p.setPen(QPen(QColor(60, 90, 170), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(boog);
  QPainterPath punt;
  punt.moveTo(10, 44);
  punt.lineTo(42, 20);
  punt.lineTo(44, 58);
  punt.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 90, 170));
  p.drawPath(punt);
  p.restore();
}

void tandwiel(QPainter& p, const QRectF& r) {
  QPainterPath wiel;
  constexpr int tanden = 8;
  // Sixteen steps of pi/8 each: even steps are tooth tips at radius 44 and odd steps are gaps at
  // 32, each a flat 0.32 radians wide.
  for (int i = 0; i < tanden * 2; ++i) {
    const double hoek = i * std::numbers::pi / tanden;
    const double straal = (i % 2 == 0) ? 44 : 32;
    const double a1 = hoek - 0.16, a2 = hoek + 0.16;
    const QPointF p1(50 + straal * std::cos(a1), 50 + straal * std::sin(a1));
    const QPointF p2(50 + straal * std::cos(a2), 50 + straal * std::sin(a2));
    if (i == 0) wiel.moveTo(p1);
    else wiel.lineTo(p1);
    wiel.lineTo(p2);
  }
  wiel.closeSubpath();
  wiel.addEllipse(QPointF(50, 50), 13, 13);
  // The odd-even fill leaves the centre circle as a hole.
  wiel.setFillRule(Qt::OddEvenFill);
  vorm(p, r, wiel, QColor(170, 170, 180));
}

}  // namespace

QIcon knop_icoon(const QString& sleutel) {
  Tekenaar t;
  if (sleutel == QLatin1String("New")) t = blad;
  else if (sleutel == QLatin1String("Open")) t = map;
  else if (sleutel == QLatin1String("Save")) t = diskette;
  else if (sleutel == QLatin1String("Castle"))
    t = [](QPainter& p, const QRectF& r) { teken_stuk(p, Soort::toren, true, r); };
  else if (sleutel == QLatin1String("Help")) t = vraag;
  else if (sleutel == QLatin1String("Demo")) t = afspelen;
  else if (sleutel == QLatin1String("Single")) t = een_speler;
  else if (sleutel == QLatin1String("Multi")) t = twee_spelers;
  else if (sleutel == QLatin1String("Undo")) t = terug;
  else if (sleutel == QLatin1String("Prefs")) t = tandwiel;
  else return {};
  return QIcon(new VectorIcoon(std::move(t)));
}

}  // namespace ruitbord
