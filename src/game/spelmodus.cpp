#include "game/spelmodus.h"

namespace ruitbord {

bool Spelmodus::geweigerd() {
  if (!gekoppeld(wacht_)) return false;
  scherm_.bericht(Koppelwacht::kNietGekoppeld);
  return true;
}

void Spelmodus::een() {
  if (geweigerd()) return;
  s.spelers = 1;
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, false);
  scherm_.menu_vinkje(Menu::een, true);
}

void Spelmodus::multi() {
  if (geweigerd()) return;
  s.spelers = 2;
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, true);
  scherm_.menu_vinkje(Menu::een, false);
}

void Spelmodus::spelmodus(int spelers) {
  if (geweigerd()) return;
  s.spelers = spelers;
  scherm_.piep();
}

}  // namespace ruitbord
