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

#include "board/board.h"
#include "board/stukken.h"

class QPainter;

namespace ruitbord {


// The face the pieces are drawn from: DejaVu Sans at 100 pixels, unhinted,
// as its outlines are scaled to every size.
QFont vormlettertype();

// The open (white) or the solid (black) chess glyph of a piece in that face.
const QPainterPath& stukglyph(Soort stuk, bool vol);

// The contours of a path, each a path of its own, with its curves.
QList<QPainterPath> contouren(const QPainterPath& pad);

// A white piece is white with dark lines; a black piece is the solid shape
// with thin light lines inside and a light edge. So they are drawn on white
// squares, and elsewhere.
void teken_stuk(QPainter& painter, Soort stuk, bool wit, const QRectF& vak);

// The picture at `grootte` logical pixels for a screen of pixel ratio dpr,
// from the cache.
QPixmap plaatje_pixmap(Plaatje p, QSize grootte, qreal dpr);

// What of picture p at that size is its piece, as it lies on the picture:
// an image the picture's size, transparent where the square shows. Null for
// an empty square.
QImage stuk_van_plaatje(Plaatje p, QSize grootte, qreal dpr);

// A piece alone on a transparent square `zijde` pixels wide, as the pictures
// of squares with that shorter side and that colour show it. On a black
// square (op_zwart) a black piece is a solid dark body in a light rim with
// nothing light inside, so that it does not read as the line drawing of a
// white piece; white pieces look the same on both colours. Draws on any
// thread.
QImage teken_stuklaag(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr);
// Keeps a piece drawn ahead with teken_stuklaag for those pictures.
void bewaar_stuklaag(Soort stuk, bool wit, bool op_zwart, int zijde, qreal dpr, QImage laag);

}  // namespace ruitbord
