#include "rules/regels.h"

namespace ruitbord {

void Regels::pionw() { pion(+1, 2, 8, +11, -9); }
void Regels::pionz() { pion(-1, 7, 1, -11, +9); }

void Regels::pion(int vooruit, int startrij, int laatste_rij, int slag1, int slag2) {
  const int v = s.van;
  const int n = s.naar;
  bool toegestaan = false;
  if (op_bord() && rij(v) >= 2 && rij(v) <= 7) {
    if (!s.bord.leeg(n)) {
      // Both ends are squares, so a capture square off the board never counts.
      toegestaan = n == v + slag1 || n == v + slag2;
    } else if (n == v + vooruit) {
      toegestaan = true;
    } else {
      toegestaan = rij(v) == startrij && n == v + 2 * vooruit && s.bord.leeg(v + vooruit);
    }
  }
  if (!toegestaan) {
    s.fout = 1;
    return;
  }
  if (rij(n) == laatste_rij) s.inruil();
}

}  // namespace ruitbord
