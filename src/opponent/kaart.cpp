/*
 * Turns each slot's code into a set of piece marks and keeps those sets, plus the ascending list
 * of slots holding a white piece, in step with the board.
 */
#include "opponent/kaart.h"

namespace ruitbord {

unsigned kenmerken(const std::string& code) {
  if (code.empty()) return kenmerk::leeg;
  unsigned m = 0;
  for (unsigned n = 0; n < kAantalStukken; ++n) {
    const Stuk stuk{static_cast<Soort>(n / 2), static_cast<Kleur>(n % 2)};
    if (bevat_stuk(code, stuk)) m |= 1u << stuknummer(stuk);
  }
  if (is_zwart(code)) m |= kenmerk::zwart;
  return m;
}

void Kaart::lees(const Bord& bord) {
  for (int n = 0; n < kBordSlots; ++n) {
    const std::string& code = bord[n];
    // An unchanged code keeps its marks, but the white list is still rebuilt from every slot.
    if (code == codes_[idx(n)]) continue;
    codes_[idx(n)] = code;
    kenmerken_[idx(n)] = kenmerken(code);
  }
  aantal_wit_ = 0;
  for (int n = 0; n < kBordSlots; ++n)
    if (is(n, kenmerk::wit_stuk)) wit_[aantal_wit_++] = n;
}

}  // namespace ruitbord
