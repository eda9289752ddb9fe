#include "rules/regels.h"

namespace ruitbord::regels {

namespace {
// One rule for both colours; they differ in direction and rows. A pawn that
// reaches its last row stays a pawn: there is no exchange.
bool pion(const Bord& bord, int v, int n, int vooruit, int startrij, int slag1, int slag2) {
  if (!is_veld(v) || !is_veld(n) || rij(v) < 2 || rij(v) > 7) return false;
  // Both ends are squares, so a capture square off the board never counts.
  if (!bord.leeg(n)) return n == v + slag1 || n == v + slag2;
  if (n == v + vooruit) return true;
  return rij(v) == startrij && n == v + 2 * vooruit && bord.leeg(v + vooruit);
}
}  // namespace

bool pionw(const Bord& bord, int van, int naar) { return pion(bord, van, naar, +1, 2, +11, -9); }
bool pionz(const Bord& bord, int van, int naar) { return pion(bord, van, naar, -1, 7, -11, +9); }

}  // namespace ruitbord::regels
