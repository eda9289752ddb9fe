// Threat scan: the first white piece that could take a black piece.
#include <array>

#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

namespace {
// The black pieces by their value to the scan, the king first.
constexpr std::array<unsigned, 6> kZwarteDoelen = {kenmerk::koningz, kenmerk::koninginz,
                                                   kenmerk::torenz,  kenmerk::loperz,
                                                   kenmerk::paardz,  kenmerk::pionz};
}  // namespace

bool Tegenstander::dreigt(int i, std::span<const int> offsets, unsigned doelsoort) {
  for (int o : offsets) {
    const int x = i + o;
    if (kaart_.is(x, doelsoort) && is_veld(x)) {
      s.kandidaat_van = i;
      s.kandidaat = x;
      return true;
    }
  }
  return false;
}

void Tegenstander::kan_speler_slaan() {
  lees_bord();
  for (int i = 11; i <= 88; ++i) {
    // Only White's pawns, knights and king threaten anything here.
    if (!kaart_.is(i, kenmerk::pionw | kenmerk::paardw | kenmerk::koningw)) continue;
    for (unsigned doel : kZwarteDoelen) {
      if (kaart_.is(i, kenmerk::pionw) && dreigt(i, patroon::pion_wit, doel)) return;
      if (kaart_.is(i, kenmerk::paardw)) {
        const auto& offsets = doel == kenmerk::torenz ? patroon::paard_tegen_toren : patroon::paard;
        if (dreigt(i, offsets, doel)) return;
      }
      if (kaart_.is(i, kenmerk::koningw) && dreigt(i, patroon::koning, doel)) return;
      // The walks of White's bishops, rooks and queen stop on their own
      // square, which holds a white piece: they threaten nothing here.
    }
  }
}

}  // namespace ruitbord
