#include "game/spelmodus.h"

namespace ruitbord {

void Spelmodus::een() {
  s.spelers = 1;
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, false);
  scherm_.menu_vinkje(Menu::een, true);
}

void Spelmodus::multi() {
  s.spelers = 2;
  scherm_.piep();
  scherm_.menu_vinkje(Menu::multi, true);
  scherm_.menu_vinkje(Menu::een, false);
}

void Spelmodus::spelmodus(int spelers) {
  s.spelers = spelers;
  scherm_.piep();
}

}  // namespace ruitbord
