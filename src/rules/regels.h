#pragma once
// The seven rule routines, as plain functions of the board and the two
// squares: true when the piece on van may go to naar. They never look at
// whose turn it is, nor at the colour of a piece on naar: whether a piece
// there may be taken is placing's decision. A move that starts or ends on a
// number that is not a square of the board is never allowed.
#include "board/board.h"
#include "board/stukken.h"

namespace ruitbord::regels {

bool pionw(const Bord& bord, int van, int naar);     // white pawns
bool pionz(const Bord& bord, int van, int naar);     // black pawns
bool paard(const Bord& bord, int van, int naar);     // knights
bool loperz(const Bord& bord, int van, int naar);    // bishops of both colours
bool toren(const Bord& bord, int van, int naar);     // rooks
bool koningin(const Bord& bord, int van, int naar);  // queens
bool koning(const Bord& bord, int van, int naar);    // kings

// The routine of that name. Inline, by a table in the order of Regel, so
// that a rule call is one call.
inline bool mag(Regel regel, const Bord& bord, int van, int naar) {
  using Routine = bool (*)(const Bord&, int, int);
  static constexpr Routine kRoutines[] = {pionw, pionz, paard, loperz, toren, koningin, koning};
  return kRoutines[static_cast<unsigned>(regel)](bord, van, naar);
}

}  // namespace ruitbord::regels
