// How far a piece reaches in the opponent's eyes: by its offset pattern or
// its lines, the same for both colours but for the pawns' diagonals.
// Inline: the safety check and the attacker's capture ask it for every
// square of the board.
#pragma once
#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

namespace bereik {
struct Bereik {
  unsigned pion, paard, loper, toren, koningin, koning;
  std::span<const int> pion_slag;
};
constexpr Bereik kWit{kenmerk::pionw,  kenmerk::paardw,    kenmerk::loperw, kenmerk::torenw,
                      kenmerk::koninginw, kenmerk::koningw, patroon::pion_wit};
constexpr Bereik kZwart{kenmerk::pionz,  kenmerk::paardz,    kenmerk::loperz, kenmerk::torenz,
                        kenmerk::koninginz, kenmerk::koningz, patroon::pion_zwart_slag};
}  // namespace bereik

inline bool Tegenstander::reikt(int i, Kleur kleur, int doel) const {
  using namespace patroon;
  // Most numbers hold no piece of that colour: one test settles them.
  if (!kaart_.is(i, kleur == Kleur::wit ? kenmerk::wit_stuk : kenmerk::zwart_stuk)) return false;
  const bereik::Bereik& b = kleur == Kleur::wit ? bereik::kWit : bereik::kZwart;
  return (kaart_.is(i, b.pion) && in_patroon(i, b.pion_slag, doel)) ||
         (kaart_.is(i, b.paard) && in_patroon(i, paard, doel)) ||
         (kaart_.is(i, b.loper) && op_lijn(i, loper_stappen, doel)) ||
         (kaart_.is(i, b.toren) && op_lijn(i, toren_stappen, doel)) ||
         (kaart_.is(i, b.koningin) && op_lijn(i, koningin_stappen, doel)) ||
         (kaart_.is(i, b.koning) && in_patroon(i, koning, doel));
}

}  // namespace ruitbord
