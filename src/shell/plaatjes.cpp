#include "shell/plaatjes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>

#include "shell/maskers.h"

namespace ruitbord {

namespace {

// The shapes of one piece: the open glyph (outline and inner lines of the
// white piece), the solid glyph (the black piece, with its inner lines cut
// out), the silhouette (the outer contours of the open glyph, without holes)
// and the solid glyph's outer contours.
struct Vormen {
  QPainterPath vol, open, omtrek, volomtrek;
};

// The contours of a glyph that lie inside no other contour.
QPainterPath omtrek_van(const QPainterPath& glyph) {
  const QList<QPolygonF> delen = glyph.toSubpathPolygons();
  const QList<QPainterPath> krommen = contouren(glyph);
  QPainterPath omtrek;
  omtrek.setFillRule(Qt::WindingFill);
  if (krommen.size() != delen.size()) return omtrek;
  for (qsizetype i = 0; i < delen.size(); ++i) {
    if (delen[i].isEmpty()) continue;
    bool binnen = false;
    for (qsizetype j = 0; j < delen.size() && !binnen; ++j) {
      binnen = j != i && delen[j].boundingRect().contains(delen[i].boundingRect()) &&
               delen[j].containsPoint(delen[i].first(), Qt::OddEvenFill);
    }
    if (!binnen) omtrek.addPath(krommen[i]);
  }
  return omtrek;
}

// Taken from the font once for each piece, by whichever thread first asks
// for it: the splash's pictures need only three of them.
const Vormen& glyphvorm(Soort stuk) {
  static std::array<Vormen, 6> alle;
  static std::array<std::once_flag, 6> gedaan;
  const auto i = static_cast<std::size_t>(stuk);
  std::call_once(gedaan[i], [stuk, &doel = alle[i]] {
    // Open glyphs U+2654.. and solid glyphs U+265A.., in the order king,
    // queen, rook, bishop, knight, pawn.
    constexpr std::array<Soort, 6> volgorde = {Soort::koning, Soort::koningin, Soort::toren,
                                              Soort::loper, Soort::paard, Soort::pion};
    const auto plek = static_cast<char16_t>(std::find(volgorde.begin(), volgorde.end(), stuk) - volgorde.begin());
    const QRawFont ruw = QRawFont::fromFont(vormlettertype());
    const auto pad = [&ruw](char16_t teken) {
      const QList<quint32> index = ruw.glyphIndexesForString(QString(QChar(teken)));
      return index.isEmpty() ? QPainterPath() : ruw.pathForGlyph(index.first());
    };
    doel.open = pad(static_cast<char16_t>(0x2654 + plek));
    doel.vol = pad(static_cast<char16_t>(0x265A + plek));
    doel.omtrek = omtrek_van(doel.open);
    doel.volomtrek = omtrek_van(doel.vol);
  });
  return alle[i];
}

// A copy that shares nothing with the original: drawing a path keeps data
// in it that all its ordinary copies share, so two threads must not draw the
// same one.
QPainterPath eigen_kopie(const QPainterPath& pad) {
  QPainterPath kopie;
  kopie.setFillRule(pad.fillRule());
  kopie.addPath(pad);
  return kopie;
}

// The shapes for drawing on this thread: the pieces are drawn on the window
// thread and ahead on others.
const Vormen& vorm(Soort stuk) {
  thread_local std::array<std::optional<Vormen>, 6> eigen;
  std::optional<Vormen>& v = eigen[static_cast<std::size_t>(stuk)];
  if (!v) {
    const Vormen& bron = glyphvorm(stuk);
    v = Vormen{eigen_kopie(bron.vol), eigen_kopie(bron.open), eigen_kopie(bron.omtrek),
               eigen_kopie(bron.volomtrek)};
  }
  return *v;
}

// One scale for all pieces, so a pawn stays smaller than a king.
double hoogste_stuk() {
  static const double h = [] {
    double m = 1;
    for (int i = 0; i < 6; ++i) m = std::max(m, vorm(static_cast<Soort>(i)).omtrek.boundingRect().height());
    return m;
  }();
  return h;
}

struct Ontleed {
  bool zwart_veld = false;
  bool leeg = true;
  Soort stuk = Soort::pion;
  bool wit = true;
};

// What the picture shows, by the piece vocabulary.
Ontleed ontleed(Plaatje p) {
  Ontleed o;
  o.zwart_veld = op_zwart_veld(p);
  if (const auto stuk = stuk_op_plaatje(p)) {
    o.leeg = false;
    o.stuk = stuk->soort;
    o.wit = stuk->kleur == Kleur::wit;
  }
  return o;
}

}  // namespace

QFont vormlettertype() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(100);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

const QPainterPath& stukglyph(Soort stuk, bool vol) {
  const Vormen& v = vorm(stuk);
  return vol ? v.vol : v.open;
}

QList<QPainterPath> contouren(const QPainterPath& pad) {
  QList<QPainterPath> delen;
  for (int i = 0; i < pad.elementCount(); ++i) {
    const QPainterPath::Element e = pad.elementAt(i);
    if (e.isMoveTo() || delen.isEmpty()) {
      delen.append(QPainterPath());
      delen.last().moveTo(e);
    } else if (e.isLineTo()) {
      delen.last().lineTo(e);
    } else if (e.isCurveTo() && i + 2 < pad.elementCount()) {
      delen.last().cubicTo(e, pad.elementAt(i + 1), pad.elementAt(i + 2));
      i += 2;
    }
  }
  return delen;
}

namespace {

// Puts the glyphs' units onto the square `vak`: one scale for all pieces, so
// a pawn stays smaller than a king. Returns the scale.
double plaats_stuk(QPainter& painter, const Vormen& v, const QRectF& vak) {
  const QRectF rand = v.omtrek.boundingRect();
  const double schaal = 0.82 * std::min(vak.width(), vak.height()) / hoogste_stuk();
  painter.translate(vak.center());
  painter.scale(schaal, schaal);
  painter.translate(-rand.center());
  return schaal;
}

const QColor kDonker(20, 20, 20), kLicht(235, 235, 235), kGrijs(96, 96, 96);

// A colour wherever a mask covers.
QImage in_kleur(const QImage& masker, const QColor& kleur) {
  QImage beeld(masker.size(), QImage::Format_ARGB32_Premultiplied);
  beeld.fill(kleur);
  beeld.setAlphaChannel(masker);
  return beeld;
}

// A black piece on a black square, onto the transparent image `laag`: its
// silhouette as a dark body in a light rim. Gaps the rim would fill from
// both sides, such as a rook's notches or the spaces between a queen's
// points, close into the body, and so does whatever the rim would enclose;
// what closed and the solid glyph's inner lines are dark grey, which keeps
// a bishop from a pawn without reading as the lines of a white piece. The
// body and the rim are worked out as coverage masks.
void teken_zwart_op_zwart(QImage& laag, const Vormen& v, double zijde) {
  const qreal dpr = laag.devicePixelRatio();
  const QRectF vak(0, 0, zijde, zijde);
  const double rand_px = std::max(1.5, 0.035 * zijde) * dpr;
  const double spleet_px = 2 * rand_px + 2 * dpr;  // and a pixel either side for soft edges
  // The silhouette widened by half the gap all round ...
  QImage breed(laag.size(), QImage::Format_Alpha8);
  breed.fill(0);
  breed.setDevicePixelRatio(dpr);
  {
    QPainter p(&breed);
    p.setRenderHint(QPainter::Antialiasing);
    const double schaal = plaats_stuk(p, v, vak);
    p.setPen(QPen(Qt::black, spleet_px / dpr / schaal, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(v.omtrek);
  }
  // ... and narrowed back: the gaps stay closed. Holes fill, and the soft
  // values that widening and narrowing leave inside, such as across a closed
  // gap, become solid, so that the rim below does not show through.
  const QImage gesloten = versmal(breed, spleet_px / 2);
  const QImage ingesloten = gaten(gesloten);
  QImage lichaam =
      samen(samen(gesloten, ingesloten), versmal(samen(drempel(gesloten), ingesloten), 1.0));
  QImage rand = verbreed(lichaam, rand_px);
  lichaam = samen(lichaam, verbreed(gaten(rand), rand_px + 1));
  rand = verbreed(lichaam, rand_px);

  QPainter p(&laag);
  p.drawImage(QRectF(vak), in_kleur(rand, kLicht));
  p.drawImage(QRectF(vak), in_kleur(lichaam, kGrijs));
  p.setRenderHint(QPainter::Antialiasing);
  plaats_stuk(p, v, vak);
  p.setPen(Qt::NoPen);
  p.setBrush(kDonker);
  p.drawPath(v.omtrek);
  p.setBrush(kGrijs);
  p.drawPath(v.volomtrek);
  p.setBrush(kDonker);
  p.drawPath(v.vol);
}

}  // namespace

void teken_stuk(QPainter& painter, Soort stuk, bool wit, const QRectF& vak) {
  const Vormen& v = vorm(stuk);
  if (std::min(vak.width(), vak.height()) <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double schaal = plaats_stuk(painter, v, vak);
  const double lijn = std::max(1.0, 0.03 * std::min(vak.width(), vak.height())) / schaal;
  if (wit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(v.omtrek);
    painter.setBrush(kDonker);
    painter.drawPath(v.open);
  } else {
    // A light edge and light inner lines, so the piece reads on white.
    painter.setPen(QPen(kLicht, lijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kLicht);
    painter.drawPath(v.omtrek);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(v.vol);
  }
  painter.restore();
}

namespace {

quint64 maat_sleutel(QSize grootte, qreal dpr) {
  const auto ratio = static_cast<quint64>(std::lround(dpr * 100));
  return (ratio << 32) | (static_cast<quint64>(grootte.width() & 0xffff) << 16) |
         static_cast<quint64>(grootte.height() & 0xffff);
}

// A white piece looks the same on either square colour.
quint64 laag_sleutel(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr) {
  return (static_cast<quint64>(stuk) << 58) | (static_cast<quint64>(wit) << 57) |
         (static_cast<quint64>(op_zwart && !wit) << 56) | maat_sleutel(QSize(zijde, zijde), dpr);
}

QHash<quint64, QImage>& stuklagen() {
  static QHash<quint64, QImage> cache;
  return cache;
}

// The board's squares differ in width and height, but their pieces come in
// a few sizes only: each piece is drawn once per size.
const QImage& stuklaag(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr) {
  const quint64 sleutel = laag_sleutel(stuk, wit, op_zwart, zijde, dpr);
  auto it = stuklagen().constFind(sleutel);
  if (it == stuklagen().constEnd())
    it = stuklagen().insert(sleutel, teken_stuklaag(stuk, wit, op_zwart, zijde, dpr));
  return *it;
}

// Where a piece of side zijde lies on a picture of that size: in the middle.
QPoint stukplek(QSize grootte, int zijde) {
  return {(grootte.width() - zijde) / 2, (grootte.height() - zijde) / 2};
}

}  // namespace

QImage teken_stuklaag(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr) {
  QImage laag(QSize(zijde, zijde) * dpr, QImage::Format_ARGB32_Premultiplied);
  laag.setDevicePixelRatio(dpr);
  laag.fill(Qt::transparent);
  if (!wit && op_zwart) {
    teken_zwart_op_zwart(laag, vorm(stuk), zijde);
    return laag;
  }
  QPainter painter(&laag);
  teken_stuk(painter, stuk, wit, QRectF(0, 0, zijde, zijde));
  painter.end();
  return laag;
}

void bewaar_stuklaag(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr, QImage laag) {
  if (!laag.isNull()) stuklagen().insert(laag_sleutel(stuk, wit, op_zwart, zijde, dpr), std::move(laag));
}

QImage stuk_van_plaatje(Plaatje p, QSize grootte, qreal dpr) {
  const Ontleed o = ontleed(p);
  if (o.leeg || grootte.isEmpty()) return {};
  QImage beeld(grootte * dpr, QImage::Format_ARGB32_Premultiplied);
  beeld.setDevicePixelRatio(dpr);
  beeld.fill(Qt::transparent);
  const int zijde = std::min(grootte.width(), grootte.height());
  QPainter painter(&beeld);
  painter.drawImage(stukplek(grootte, zijde), stuklaag(o.stuk, o.wit, o.zwart_veld, zijde, dpr));
  return beeld;
}

QPixmap plaatje_pixmap(Plaatje p, QSize grootte, qreal dpr) {
  static QHash<quint64, QPixmap> cache;
  if (grootte.isEmpty()) return {};
  const quint64 sleutel = (static_cast<quint64>(p) << 56) | maat_sleutel(grootte, dpr);
  auto it = cache.constFind(sleutel);
  if (it != cache.constEnd()) return *it;

  QPixmap pm(grootte * dpr);
  pm.setDevicePixelRatio(dpr);
  QPainter painter(&pm);
  const Ontleed o = ontleed(p);
  painter.fillRect(QRect(QPoint(0, 0), grootte), o.zwart_veld ? Qt::black : Qt::white);
  if (!o.leeg) {
    const int zijde = std::min(grootte.width(), grootte.height());
    painter.drawImage(stukplek(grootte, zijde), stuklaag(o.stuk, o.wit, o.zwart_veld, zijde, dpr));
  }
  painter.end();
  cache.insert(sleutel, pm);
  return pm;
}

}  // namespace ruitbord
