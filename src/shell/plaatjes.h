#pragma once
// The board's 26 pictures and the pieces they show, drawn as vectors from
// the chess glyphs of the DejaVu Sans font. A picture is drawn once for each
// size and pixel ratio it is shown at and then kept; so is each piece.
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "core/board.h"

class QPainter;

namespace ruitbord {

enum class Stuk { pion, paard, loper, toren, koning, koningin };

// The face the pieces are drawn from: DejaVu Sans at 100 pixels, unhinted,
// as its outlines are scaled to every size.
QFont vormlettertype();

// The open (white) or the solid (black) chess glyph of a piece in that face.
const QPainterPath& stukglyph(Stuk stuk, bool vol);

// The contours of a path, each a path of its own, with its curves.
QList<QPainterPath> contouren(const QPainterPath& pad);

// A white piece is white with dark lines. A black piece is black: on a
// white square the solid shape with thin light lines inside; on a black
// square (op_zwart) a solid dark body with a light rim round it and nothing
// light inside, so that it does not read as the line drawing of a white
// piece.
void teken_stuk(QPainter& painter, Stuk stuk, bool wit, const QRectF& vak, bool op_zwart = false);

// The picture at `grootte` logical pixels for a screen of pixel ratio dpr,
// from the cache.
QPixmap plaatje_pixmap(Plaatje p, QSize grootte, qreal dpr);

// A piece alone on a transparent square `zijde` pixels wide, as the pictures
// of squares with that shorter side and that colour show it. Draws on any
// thread.
QImage teken_stuklaag(Stuk stuk, bool wit, bool op_zwart, int zijde, qreal dpr);
// Keeps a piece drawn ahead with teken_stuklaag for those pictures.
void bewaar_stuklaag(Stuk stuk, bool wit, bool op_zwart, int zijde, qreal dpr, QImage laag);

}  // namespace ruitbord
