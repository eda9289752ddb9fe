#include "game/spelmodus.h"

namespace ruitbord {

bool Spelmodus::geweigerd(int spelers) {
  if (gekoppeld(wacht_)) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return true;
  }
  if (spelers == 1 && wacht_ && wacht_->per_post()) {
    scherm_.bericht({Tekstsoort::niet_per_post});
    return true;
  }
  return false;
}

void Spelmodus::een() {
  if (geweigerd(1)) return;
  s.zet_spelers(1);
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, false);
  scherm_.menu_vinkje(Menu::een, true);
}

void Spelmodus::multi() {
  if (geweigerd(2)) return;
  s.zet_spelers(2);
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, true);
  scherm_.menu_vinkje(Menu::een, false);
}

void Spelmodus::spelmodus(int spelers) {
  if (geweigerd(spelers)) return;
  s.zet_spelers(spelers);
  scherm_.piep();
}

}  // namespace ruitbord
