#include "game/opstelling.h"

#include "game/tellers.h"

namespace ruitbord {

void Opstelling::new_() {
  if (gekoppeld(wacht_)) {
    wacht_->aanbieden(Voorstel::nieuw);
    return;
  }
  nieuw();
}

void Opstelling::nieuw() {
  s.noem_bestand("");
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) scherm_.plaatje(veld, leeg_plaatje(veld));
  s.leeg_bord();
  opstelling();
}

void Opstelling::opstelling() {
  scherm_.zetlijsten_leeg();
  s.geef_beurt(Kleur::wit);
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) s.zet_veld(k * 10 + r, begincode(k * 10 + r));
  for (int t = 0; t < kAantalTellers; ++t) zet_teller(s, scherm_, t, 0);
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) {
      const int veld = k * 10 + r;
      scherm_.plaatje(veld, *plaatje_voor(s.bord()[veld], veld));
    }
  s.rokade_terug();
}

}  // namespace ruitbord
