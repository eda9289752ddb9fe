#pragma once
// How the board lies on the screen. Ruitbord's own diagram has column A at
// the left and row 1 at the top. Standard chess shows the same board turned
// half a circle: White at the bottom, a1 at the bottom left, files a to h
// from White's left. View > Flip board turns either half a circle more. The
// screen's columns and rows keep their sizes; only the squares on them
// change places.
#include <QStringList>

#include "game/regelset.h"

namespace ruitbord {

// Whether the board shows turned from Ruitbord's own diagram.
constexpr bool gedraaid(Regelset r, bool omgedraaid) { return (r == Regelset::standaard) != omgedraaid; }

// The board square at screen column kol and screen row rij (1..8 from the
// top left). Turning half a circle twice gives the square back, so the same
// function gives a square's screen column and row as kolom() and rij() of
// its result.
constexpr int veld_op_scherm(int kol, int rij, bool gedraaid) {
  return gedraaid ? (9 - kol) * 10 + (9 - rij) : kol * 10 + rij;
}

// The labels over the screen's columns, left to right: Ruitbord's A..H or
// the files of standard chess. And those beside its rows, top to bottom: a
// rank of standard chess has the number of Ruitbord's row.
QStringList kolomnamen(Regelset r, bool gedraaid);
QStringList rijnamen(bool gedraaid);

}  // namespace ruitbord
