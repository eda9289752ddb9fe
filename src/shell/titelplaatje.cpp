#include "shell/titelplaatje.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "shell/plaatjes.h"
#include "shell/splash_bewaard.h"

namespace ruitbord {

namespace {

const QColor kDonker(0x1d, 0x3b, 0x2a);
const QColor kLicht(0x2f, 0x6b, 0x47);
const QColor kGoud(0xf0, 0xcf, 0x78);
const QColor kRuitLicht(0xee, 0xe2, 0xc4);
const QColor kRuitDonker(0x8b, 0x5a, 0x2b);

// The glyph's outline with its holes closed: its outer contours, each
// filled whole. A contour that starts inside another one is a hole.
QPainterPath silhouet(const QPainterPath& pad) {
  const QList<QPolygonF> delen = pad.toSubpathPolygons();
  const QList<QPainterPath> krommen = contouren(pad);
  QPainterPath vorm;
  vorm.setFillRule(Qt::WindingFill);
  if (krommen.size() != delen.size()) return vorm;
  for (qsizetype i = 0; i < delen.size(); ++i) {
    bool gat = false;
    for (qsizetype j = 0; j < delen.size() && !gat; ++j)
      gat = j != i && !delen[i].isEmpty() && delen[j].containsPoint(delen[i].first(), Qt::OddEvenFill);
    if (gat) continue;
    // Every outer contour the same way round, so that overlaps stay filled.
    const QPolygonF& deel = delen[i];
    double oppervlak = 0;
    for (qsizetype k = 0; k < deel.size(); ++k) {
      const QPointF& a = deel[k];
      const QPointF& b = deel[(k + 1) % deel.size()];
      oppervlak += a.x() * b.y() - b.x() * a.y();
    }
    vorm.addPath(oppervlak < 0 ? krommen[i].toReversed() : krommen[i]);
  }
  return vorm;
}

// The chess glyphs of the board's pieces: the open glyph, the solid one and
// the solid one's closed outline, made once for each piece that is drawn.
// Each thread has its own: the pictures are drawn ahead on other threads,
// and two threads must not draw the same path.
struct Glyf {
  QPainterPath open, vol, omtrek;
};

const Glyf& glyf(Soort stuk) {
  thread_local std::array<std::optional<Glyf>, 6> alle;
  std::optional<Glyf>& g = alle[static_cast<std::size_t>(stuk)];
  if (!g) {
    const QPainterPath& vol = stukglyph(stuk, true);
    g = Glyf{stukglyph(stuk, false), vol, silhouet(vol)};
  }
  return *g;
}

// A piece in the board's style: a white piece is white with a dark outline
// and the lines of the open glyph, a black piece the solid glyph in black
// with a light outline and light details.
void teken_titelstuk(QPainter& p, Soort stuk, const QRectF& rect, bool wit) {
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
  teken_titelstuk(p, Soort::koning, QRectF(vlak.left() + h * 0.18, boven, stuk * 0.8, stuk), true);
  teken_titelstuk(p, Soort::paard, QRectF(vlak.left() + h * 0.18 + stuk * 0.8, boven, stuk * 0.8, stuk), true);
  teken_titelstuk(p, Soort::paard, QRectF(vlak.right() - h * 0.18 - stuk * 1.6, boven, stuk * 0.8, stuk), false);
  teken_titelstuk(p, Soort::koning, QRectF(vlak.right() - h * 0.18 - stuk * 0.8, boven, stuk * 0.8, stuk), false);

  // The name.
  // The face of the pieces and of the window texts: no other font file to
  // load while the splash starts. A wide outline makes it bold.
  QPainterPath naam;
  naam.addText(0, 0, vormlettertype(), QStringLiteral("Ruitbord '98"));
  const QRectF b = naam.boundingRect();
  const QRectF doel(vlak.left() + h * 1.5, boven + h * 0.04, vlak.width() - h * 3.0, stuk * 0.92);
  const double schaal = std::min(doel.width() / b.width(), doel.height() / b.height());
  QTransform t;
  t.translate(doel.center().x(), doel.center().y());
  t.scale(schaal, schaal);
  t.translate(-b.center().x(), -b.center().y());
  const QPainterPath letters = t.map(naam);
  // The outlines are stroked contour by contour: the outline of the whole
  // name at once costs the rasteriser several times as much.
  const QList<QPainterPath> randen = contouren(letters);
  p.setPen(QPen(Qt::black, std::max(2.0, h / 22.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (const QPainterPath& rand : randen) p.drawPath(rand);
  p.setPen(Qt::NoPen);
  p.setBrush(kGoud);
  p.drawPath(letters);
  p.setPen(QPen(kGoud, std::max(1.0, h / 60.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (const QPainterPath& rand : randen) p.drawPath(rand);
}

// A small tile of four squares with one piece on it.
void teken_versiering(QPainter& p, const QRectF& r, Soort stuk, bool wit) {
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
  teken_titelstuk(p, stuk, vak.adjusted(z * 0.12, z * 0.1, -z * 0.12, -z * 0.1), wit);
}

}  // namespace

QString credits_tekst() {
  return QCoreApplication::translate(
      "ruitbord::InfoVenster",
      "<p style='font-size:large'>Version 1.0</p>"
      "<p>A chess board for two players at one computer,<br>"
      "or for one player against the computer.</p>"
      "<p>Program, pictures and help pages<br>by the Ruitbord developers.</p>");
}

QString plaatjes_credit() {
  return QCoreApplication::translate(
      "ruitbord::InfoVenster",
      "The chess pieces and the title picture are drawn from the chess glyphs "
      "of the DejaVu fonts, made by the DejaVu fonts team.");
}

namespace {

QString sleutel(Plaatjesvlak::Soort soort, QSize maat, qreal dpr) {
  return QStringLiteral("%1/%2x%3@%4").arg(static_cast<int>(soort)).arg(maat.width()).arg(maat.height()).arg(dpr);
}

// The splash and the Info window show the same pictures at the same sizes:
// each is drawn once.
QHash<QString, QPixmap>& getekend() {
  static QHash<QString, QPixmap> cache;
  return cache;
}

// Draws on any thread.
QImage teken(Plaatjesvlak::Soort soort, QSize maat, qreal dpr) {
  QImage beeld(maat * dpr, QImage::Format_ARGB32_Premultiplied);
  beeld.setDevicePixelRatio(dpr);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(maat));
  switch (soort) {
    case Plaatjesvlak::Soort::titel: teken_titel(p, r); break;
    case Plaatjesvlak::Soort::paard: teken_versiering(p, r, Soort::paard, true); break;
    case Plaatjesvlak::Soort::toren: teken_versiering(p, r, Soort::toren, false); break;
  }
  return beeld;
}

}  // namespace

struct Plaatjesvlak::Vooruit {
  QString sleutel;
  std::shared_future<std::vector<QImage>> beelden;  // of all widgets drawn together
  std::size_t nummer;                                // this widget's
};

Plaatjesvlak::Plaatjesvlak(Soort soort, QWidget* parent) : QWidget(parent), soort_(soort) {}

// A picture still being drawn is waited for: its thread uses the toolkit's
// fonts, which must outlive it.
Plaatjesvlak::~Plaatjesvlak() = default;

void Plaatjesvlak::vooruit_tekenen(std::initializer_list<Plaatjesvlak*> vlakken) {
  struct Opdracht {
    Plaatjesvlak* vlak;
    QString sleutel;
    Soort soort;
    QSize maat;
    qreal dpr;
  };
  std::vector<Opdracht> opdrachten;
  for (Plaatjesvlak* vlak : vlakken) {
    const qreal dpr = vlak->devicePixelRatioF();
    QString naam = sleutel(vlak->soort_, vlak->size(), dpr);
    if (!vlak->size().isEmpty() && !getekend().contains(naam))
      opdrachten.push_back({vlak, std::move(naam), vlak->soort_, vlak->size(), dpr});
  }
  if (opdrachten.empty()) return;
  std::shared_future<std::vector<QImage>> beelden;
  try {
    beelden = std::async(std::launch::async, [opdrachten, bewaard = SplashBewaard()] {
      std::vector<QImage> b;
      for (const Opdracht& o : opdrachten) {
        const QString wat = QStringLiteral("plaatje %1").arg(static_cast<int>(o.soort));
        QImage beeld = bewaard.laden(wat, o.maat * o.dpr, o.dpr);
        if (beeld.isNull()) {
          beeld = teken(o.soort, o.maat, o.dpr);
          bewaard.bewaren(wat, beeld);
        }
        b.push_back(std::move(beeld));
      }
      return b;
    });
  } catch (const std::system_error&) {
    return;  // no thread: each picture is drawn when it is first painted
  }
  for (std::size_t i = 0; i < opdrachten.size(); ++i)
    opdrachten[i].vlak->vooruit_ = std::make_unique<Vooruit>(Vooruit{opdrachten[i].sleutel, beelden, i});
}

void Plaatjesvlak::vergeten() { getekend().clear(); }

void Plaatjesvlak::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  const QString naam = sleutel(soort_, size(), dpr);
  auto it = getekend().constFind(naam);
  if (it == getekend().constEnd()) {
    QImage beeld;
    if (vooruit_ && vooruit_->sleutel == naam) beeld = vooruit_->beelden.get()[vooruit_->nummer];
    vooruit_.reset();
    if (beeld.isNull()) beeld = teken(soort_, size(), dpr);
    it = getekend().insert(naam, QPixmap::fromImage(std::move(beeld)));
  }
  QPainter(this).drawPixmap(0, 0, *it);
}

}  // namespace ruitbord
