// The safety check and the flight list.
#include "opponent/bereik.h"
#include "opponent/patronen.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

void Tegenstander::veilig_verplaatsen() {
  lees_bord();
  // Pure arithmetic on the white pieces' squares from 1 to 88: nothing in
  // between shields the destination.
  for (int i : kaart_.witte_stukken()) {
    if (i >= 1 && reikt(i, Kleur::wit, werk.kandidaat)) {
      werk.onveilig = 1;
      return;
    }
  }
}

void Tegenstander::probeer_stuk_wegzetten() {
  lees_bord();
  const int t = werk.kandidaat;
  if (kaart_.is(t, kenmerk::pionz)) {
    const int x = t + patroon::pion_zwart_stap;
    if (kaart_.leeg(x)) toevoegen(t, x);
  }
  if (kaart_.is(t, kenmerk::paardz)) {
    for (int o : patroon::paard)
      if (kaart_.leeg(t + o)) toevoegen(t, t + o);
  }
  if (kaart_.is(t, kenmerk::koningz)) {
    for (int o : patroon::koning)
      if (kaart_.leeg(t + o)) toevoegen(t, t + o);
  }
  // Bishops, rooks and the queen: their walks stop on their own square,
  // which holds the black piece itself, so they get no flight.
}

}  // namespace ruitbord
