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

void Tegenstander::kan_speler_slaan() {
  lees_bord();
  const auto dreigt = [this](int i, unsigned soort, const auto& offsets, unsigned doel) {
    if (!kaart_.is(i, soort)) return false;
    const auto x = eerste_doel(i, offsets, doel, true);
    if (!x) return false;
    werk.kandidaat_van = i;
    werk.kandidaat = *x;
    return true;
  };
  for (int i = 11; i <= 88; ++i) {
    // Only White's pawns, knights and king threaten anything here.
    if (!kaart_.is(i, kenmerk::pionw | kenmerk::paardw | kenmerk::koningw)) continue;
    for (unsigned doel : kZwarteDoelen) {
      const auto& paard = doel == kenmerk::torenz ? patroon::paard_tegen_toren : patroon::paard;
      if (dreigt(i, kenmerk::pionw, patroon::pion_wit, doel) ||
          dreigt(i, kenmerk::paardw, paard, doel) ||
          dreigt(i, kenmerk::koningw, patroon::koning, doel))
        return;
      // The walks of White's bishops, rooks and queen stop on their own
      // square, which holds a white piece: they threaten nothing here.
    }
  }
}

}  // namespace ruitbord
