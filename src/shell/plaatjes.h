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

// A white piece is white with a dark outline, a black piece black with a
// light outline, so each reads on either square colour.
void teken_stuk(QPainter& painter, Soort stuk, bool wit, const QRectF& vak);

// The picture at `grootte` logical pixels for a screen of pixel ratio dpr,
// from the cache.
QPixmap plaatje_pixmap(Plaatje p, QSize grootte, qreal dpr);

// A piece alone on a transparent square `zijde` pixels wide, as the pictures
// of squares with that shorter side show it. Draws on any thread.
QImage teken_stuklaag(Soort stuk, bool wit, int zijde, qreal dpr);
// Keeps a piece drawn ahead with teken_stuklaag for those pictures.
void bewaar_stuklaag(Soort stuk, bool wit, int zijde, qreal dpr, QImage laag);

}  // namespace ruitbord
