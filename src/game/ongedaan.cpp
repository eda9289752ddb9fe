#include "game/ongedaan.h"

#include "game/spelregels.h"

namespace ruitbord {

void Ongedaan::maak_ongedaan() {
  if (wacht_ && wacht_->aanbieden(Aanbod::ongedaan)) return;
  zet_vorig_bord_terug();
}

void Ongedaan::opnieuw() {
  if (wacht_ && wacht_->gekoppeld()) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return;
  }
  if (wacht_ && wacht_->per_post()) {
    scherm_.bericht({Tekstsoort::niet_per_post});
    return;
  }
  if (!regels_.opnieuw()) scherm_.bericht({Tekstsoort::geen_opnieuw});
}

// Back to the position before the latest destination click. The snapshot
// stays, so undo may be chosen again and shows the same position.
void Ongedaan::zet_vorig_bord_terug() {
  const auto teller = regels_.terugnemen();
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) scherm_.plaatje(veld, leeg_plaatje(veld));
  for (int i = 1; i <= 88; ++i)
    if (const auto p = plaatje_voor(s.bord()[i], i)) scherm_.plaatje(i, *p);
  if (teller) scherm_.teller(*teller, s.tellers()[static_cast<unsigned>(*teller)]);
}

}  // namespace ruitbord
