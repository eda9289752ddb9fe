/*
 * Clears the board and sets up the starting position, both in the square codes and in the pictures
 * on screen.
 */
#include "core/kern.h"
#include "core/scherm.h"

namespace ruitbord {

// Wipes entries 1..88, including numbers that are no square, before opstelling fills rows 1, 2, 7
// and 8.
void Kern::new_() {
  s.bestandsnaam.clear();
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) s.scherm.plaatje(veld, leeg_plaatje(veld));
  for (int i = 1; i <= 88; ++i) s.bord.zet(i, "");
  opstelling();
}

void Kern::opstelling() {
  s.List1.clear();
  s.List2.clear();
  s.scherm.zetlijsten_leeg();
  s.beurt = "wit";
  for (int k = 1; k <= 8; ++k) {
    const auto i = static_cast<unsigned>(k - 1);
    s.bord.zet(k * 10 + 1, kRij1[i]);
    s.bord.zet(k * 10 + 2, "pionw" + std::to_string(k));
    s.bord.zet(k * 10 + 7, "pionz" + std::to_string(k));
    s.bord.zet(k * 10 + 8, kRij8[i]);
  }
  for (int t = 0; t < kAantalTellers; ++t) s.teller_zet(t, 0);
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) {
      const int veld = k * 10 + r;
      // Every code placed above contains a kind text from kSoorten, so the dereference always
      // finds a picture.
      s.scherm.plaatje(veld, *plaatje_voor(s.bord[veld], veld));
    }
  s.rokade[1] = 0;
  s.rokade[2] = 0;
}

}  // namespace ruitbord
