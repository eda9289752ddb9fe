// The preparation list: quiet moves of Black's pieces onto empty numbers.
#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

void Tegenstander::bereid_slaan_voor() {
  lees_bord();
  // Row by row from row 1, and within a row from column A to H.
  for (int rij_nr = 1; rij_nr <= 8; ++rij_nr) {
    for (int kol = 1; kol <= 8; ++kol) {
      const int v = kol * 10 + rij_nr;
      if (kaart_.is(v, kenmerk::pionz)) {
        const int x = v + patroon::pion_zwart_stap;
        if (kaart_.leeg(x)) toevoegen(v, x);
      }
      if (kaart_.is(v, kenmerk::paardz)) {
        for (int x : {v - 21, v - 11, v - 19})
          if (x > 10 && kaart_.leeg(x)) toevoegen(v, x);
        if (kaart_.leeg(v - 8)) toevoegen(v, v - 8);
      }
      if (kaart_.is(v, kenmerk::koninginz)) {
        // Downwards from v + 8 to the first number that holds a black
        // piece, at the latest the queen's own square.
        for (int x = v + 8; x >= v; --x) {
          if (x > 88) continue;
          if (kaart_.is(x, kenmerk::zwart)) break;
          if (kaart_.leeg(x)) toevoegen(v, x);
        }
      }
      if (kaart_.is(v, kenmerk::koningz)) {
        for (int x : {v - 1, v - 10, v - 11, v - 9})
          if (kaart_.leeg(x)) toevoegen(v, x);
      }
      // Bishops and rooks: their walks look only at numbers above their
      // square and stop only at or below it, so they give nothing.
    }
  }
}

}  // namespace ruitbord
