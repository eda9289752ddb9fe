// Threat scan: the first white piece that could take a black piece.
#include <array>
#include <utility>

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
  for (int i = 11; i <= 88; ++i) {
    // Only White's pawns, knights and king threaten anything here.
    if (!kaart_.is(i, kenmerk::pionw | kenmerk::paardw | kenmerk::koningw)) continue;
    for (unsigned doel : kZwarteDoelen) {
      const std::array<std::pair<unsigned, std::span<const int>>, 3> dreigers = {{
          {kenmerk::pionw, patroon::pion_wit},
          {kenmerk::paardw,
           doel == kenmerk::torenz ? patroon::paard_tegen_toren : patroon::paard},
          {kenmerk::koningw, patroon::koning},
      }};
      for (const auto& [soort, offsets] : dreigers) {
        if (!kaart_.is(i, soort)) continue;
        if (const auto x = eerste_doel(i, offsets, doel, true)) {
          werk.kandidaat_van = i;
          werk.kandidaat = *x;
          return;
        }
      }
      // The walks of White's bishops, rooks and queen stop on their own
      // square, which holds a white piece: they threaten nothing here.
    }
  }
}

}  // namespace ruitbord
