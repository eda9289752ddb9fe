#pragma once
// The board's 26 pictures and the pieces they show, drawn as vectors from
// the chess glyphs of the DejaVu Sans font. A picture is drawn once for each
// size and pixel ratio it is shown at and then kept.
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "core/board.h"

class QPainter;

namespace ruitbord {

enum class Stuk { pion, paard, loper, toren, koning, koningin };

// A white piece is white with a dark outline, a black piece black with a
// light outline, so each reads on either square colour.
void teken_stuk(QPainter& painter, Stuk stuk, bool wit, const QRectF& vak);

// The whole picture: the square's white or black background and the piece.
void teken_plaatje(QPainter& painter, Plaatje p, const QRectF& vak);

// The picture at `grootte` logical pixels for a screen of pixel ratio dpr,
// from the cache.
QPixmap plaatje_pixmap(Plaatje p, QSize grootte, qreal dpr);

}  // namespace ruitbord
