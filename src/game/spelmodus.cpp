/*
 * Changes the number of players unless the opponent link refuses it, then notifies the link, beeps
 * and, from the menus, moves both check marks.
 */
#include "game/spelmodus.h"

namespace ruitbord {

bool Spelmodus::geweigerd(int spelers) {
  if (gekoppeld(wacht_)) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return true;
  }
  // By e-mail, only the one-player choice is refused.
  if (spelers == 1 && wacht_ && wacht_->per_post()) {
    scherm_.bericht({Tekstsoort::niet_per_post});
    return true;
  }
  return false;
}

void Spelmodus::kies(int spelers, Vinkjes vinkjes) {
  if (geweigerd(spelers)) return;
  s.zet_spelers(spelers);
  if (wacht_) wacht_->spelers_gewijzigd();
  scherm_.piep();
  if (vinkjes == Vinkjes::verzetten) {
    scherm_.menu_vinkje(Menu::multi, spelers == 2);
    scherm_.menu_vinkje(Menu::een, spelers == 1);
  }
}

}  // namespace ruitbord
