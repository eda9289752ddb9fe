// The three pieces that move along lines: bishop, rook and queen. Columns
// and rows are worked out from the square numbers; a difference that is a
// multiple of 9 or 11 is not by itself a diagonal.
#include <cstdlib>

#include "rules/regels.h"

namespace ruitbord::regels {

namespace {
int teken(int x) { return (x > 0) - (x < 0); }

struct Richting {
  bool recht;   // along a column or a row
  bool schuin;  // along a diagonal
  int stap;     // the step towards naar
};
inline Richting richting(int van, int naar) {
  const int dk = kolom(naar) - kolom(van);
  const int dr = rij(naar) - rij(van);
  return {(dk == 0) != (dr == 0), dk != 0 && std::abs(dk) == std::abs(dr),
          10 * teken(dk) + teken(dr)};
}

// Both ends on the board, and every square strictly between them empty.
bool vrije_weg(const Bord& bord, int van, int naar, int stap) {
  if (!is_veld(van) || !is_veld(naar)) return false;
  for (int i = van + stap; i != naar; i += stap)
    if (!bord.leeg(i)) return false;
  return true;
}
}  // namespace

bool loperz(const Bord& bord, int van, int naar) {
  const Richting r = richting(van, naar);
  return r.schuin && vrije_weg(bord, van, naar, r.stap);
}

bool toren(const Bord& bord, int van, int naar) {
  const Richting r = richting(van, naar);
  return r.recht && vrije_weg(bord, van, naar, r.stap);
}

bool koningin(const Bord& bord, int van, int naar) {
  const Richting r = richting(van, naar);
  return (r.recht || r.schuin) && vrije_weg(bord, van, naar, r.stap);
}

}  // namespace ruitbord::regels
