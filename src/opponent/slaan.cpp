// Black's captures: taking the attacker, and the capture search.
#include <array>

#include "core/scherm.h"
#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

namespace {
// The white pieces by their value to the capture search, the king first.
constexpr std::array<unsigned, 6> kWitteDoelen = {kenmerk::koningw, kenmerk::koninginw,
                                                  kenmerk::torenw,  kenmerk::loperw,
                                                  kenmerk::paardw,  kenmerk::pionw};
}  // namespace

bool Tegenstander::kan_nemen(int i, int doel) const {
  using namespace patroon;
  if (!kaart_.is(i, kenmerk::zwart_stuk)) return false;
  if (kaart_.is(i, kenmerk::pionz) && in_patroon(i, pion_zwart_slag, doel)) return true;
  if (kaart_.is(i, kenmerk::paardz) && in_patroon(i, paard, doel)) return true;
  if (kaart_.is(i, kenmerk::loperz) && op_lijn(i, loper_stappen, doel)) return true;
  if (kaart_.is(i, kenmerk::torenz) && op_lijn(i, toren_stappen, doel)) return true;
  if (kaart_.is(i, kenmerk::koninginz) && op_lijn(i, koningin_stappen, doel)) return true;
  if (kaart_.is(i, kenmerk::koningz) && in_patroon(i, koning, doel)) return true;
  return false;
}

void Tegenstander::Probeer_stuk_slaan() {
  lees_bord();
  const int aanvaller = s.kandidaat_van;
  for (int i = 11; i <= 88; ++i) {
    if (kan_nemen(i, aanvaller)) {
      s.kandidaat = aanvaller;
      s.kandidaat_van = i;
      return;
    }
  }
}

bool Tegenstander::neemt(int i, std::span<const int> offsets) {
  for (unsigned doel : kWitteDoelen) {
    for (int o : offsets) {
      if (kaart_.is(i + o, doel)) {
        s.kandidaat_van = i;
        s.kandidaat = i + o;
        return true;
      }
    }
  }
  return false;
}

void Tegenstander::kan_pc_slaan_en_sla_hoogste_stuk() {
  s.scherm.piep();
  s.scherm.piep();
  lees_bord();
  for (int i = 1; i <= 88; ++i) {
    if (kaart_.is(i, kenmerk::pionz) && neemt(i, patroon::pion_zwart_slag)) return;
    if (kaart_.is(i, kenmerk::paardz) && neemt(i, patroon::paard)) return;
    if (kaart_.is(i, kenmerk::koningz) && neemt(i, patroon::koning)) return;
    // The walks of Black's bishops, rooks and queen stop on their own
    // square, which holds a black piece: they capture nothing here.
  }
}

}  // namespace ruitbord
