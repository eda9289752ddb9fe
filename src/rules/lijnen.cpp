// The three pieces that move along lines: bishop, rook and queen. Columns
// and rows are worked out from the square numbers; a difference that is a
// multiple of 9 or 11 is not by itself a diagonal.
#include <cstdlib>

#include "rules/regels.h"

namespace ruitbord {

namespace {
int teken(int x) { return (x > 0) - (x < 0); }
}  // namespace

bool Regels::vrije_weg(int stap) const {
  for (int i = s.van + stap; i != s.naar; i += stap)
    if (!s.bord.leeg(i)) return false;
  return true;
}

void Regels::loperz() {
  const int dk = kolom(s.naar) - kolom(s.van);
  const int dr = rij(s.naar) - rij(s.van);
  const bool schuin = dk != 0 && std::abs(dk) == std::abs(dr);
  if (!op_bord() || !schuin || !vrije_weg(10 * teken(dk) + teken(dr))) s.fout = 1;
}

void Regels::toren() {
  const int dk = kolom(s.naar) - kolom(s.van);
  const int dr = rij(s.naar) - rij(s.van);
  const bool recht = (dk == 0) != (dr == 0);
  if (!op_bord() || !recht || !vrije_weg(10 * teken(dk) + teken(dr))) s.fout = 1;
}

void Regels::koningin() {
  const int dk = kolom(s.naar) - kolom(s.van);
  const int dr = rij(s.naar) - rij(s.van);
  const bool recht = (dk == 0) != (dr == 0);
  const bool schuin = dk != 0 && std::abs(dk) == std::abs(dr);
  if (!op_bord() || !(recht || schuin) || !vrije_weg(10 * teken(dk) + teken(dr))) s.fout = 1;
}

}  // namespace ruitbord
