#include "game/ongedaan.h"

#include "game/tellers.h"

namespace ruitbord {

// Back to the position before the latest destination click. The snapshot
// stays, so undo may be chosen again and shows the same position.
void Ongedaan::undo() {
  if (wacht_ && wacht_->aanbieden(Aanbod::ongedaan)) return;
  terugnemen();
}

void Ongedaan::terugnemen() {
  s.beurt = s.beurt == "wit" ? "zwart" : "wit";

  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) scherm_.plaatje(veld, leeg_plaatje(veld));
  for (int i = 1; i <= 88; ++i) s.bord.zet(i, "");

  for (int i = 1; i <= 88; ++i) {
    s.bord.zet(i, s.vorig_bord[i]);
    if (const auto p = plaatje_voor(s.bord[i], i)) scherm_.plaatje(i, *p);
  }

  // Only the first undo after a capture lowers a counter; a counter that a
  // New game or a game file already set to 0 stays at 0.
  if (const auto teller = ongedaan_teller(s.geslagen)) teller_af(s, scherm_, *teller);
  s.geslagen.clear();
}

void Ongedaan::ongedaan() { undo(); }

}  // namespace ruitbord
