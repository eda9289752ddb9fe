// Black's captures: taking the attacker, and the capture search.
#include <array>

#include "opponent/bereik.h"
#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

namespace {
// The white pieces by their value to the capture search, the king first.
constexpr std::array<unsigned, 6> kWitteDoelen = {kenmerk::koningw, kenmerk::koninginw,
                                                  kenmerk::torenw,  kenmerk::loperw,
                                                  kenmerk::paardw,  kenmerk::pionw};
}  // namespace

void Tegenstander::Probeer_stuk_slaan() {
  lees_bord();
  const int aanvaller = werk.kandidaat_van;
  for (int i = 11; i <= 88; ++i) {
    if (reikt(i, Kleur::zwart, aanvaller)) {
      werk.kandidaat = aanvaller;
      werk.kandidaat_van = i;
      return;
    }
  }
}

void Tegenstander::kan_pc_slaan_en_sla_hoogste_stuk() {
  hand_.piep();
  hand_.piep();
  lees_bord();
  // Black's pawns, knights and king, each by its pattern. The walks of
  // Black's bishops, rooks and queen stop on their own square, which holds
  // a black piece: they capture nothing here.
  const auto neemt = [this](int i, unsigned soort, const auto& offsets) {
    if (!kaart_.is(i, soort)) return false;
    for (unsigned doel : kWitteDoelen) {
      if (const auto x = eerste_doel(i, offsets, doel, false)) {
        werk.kandidaat_van = i;
        werk.kandidaat = *x;
        return true;
      }
    }
    return false;
  };
  for (int i = 1; i <= 88; ++i) {
    if (neemt(i, kenmerk::pionz, patroon::pion_zwart_slag) ||
        neemt(i, kenmerk::paardz, patroon::paard) || neemt(i, kenmerk::koningz, patroon::koning))
      return;
  }
}

}  // namespace ruitbord
