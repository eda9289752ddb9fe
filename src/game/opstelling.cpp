#include "game/opstelling.h"

#include "game/tellers.h"

namespace ruitbord {

void Opstelling::new_() {
  if (wacht_ && wacht_->aanbieden(Aanbod::nieuw)) return;
  nieuw();
}

void Opstelling::nieuw() {
  s.bestandsnaam.clear();
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) scherm_.plaatje(veld, leeg_plaatje(veld));
  for (int i = 1; i <= 88; ++i) s.bord.zet(i, "");
  opstelling();
}

void Opstelling::opstelling() {
  scherm_.zetlijsten_leeg();
  s.beurt = "wit";
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) s.bord.zet(k * 10 + r, begincode(k * 10 + r));
  for (int t = 0; t < kAantalTellers; ++t) zet_teller(s, scherm_, t, 0);
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) {
      const int veld = k * 10 + r;
      scherm_.plaatje(veld, *plaatje_voor(s.bord[veld], veld));
    }
  s.rokade[1] = 0;
  s.rokade[2] = 0;
}

}  // namespace ruitbord
