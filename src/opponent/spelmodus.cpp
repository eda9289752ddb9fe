// Single player (the computer plays Black) or multi player.
#include "core/scherm.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

void Tegenstander::een() {
  s.spelers = 1;
  s.scherm.piep();
  s.scherm.menu_vinkje(Menu::multi, false);
  s.scherm.menu_vinkje(Menu::een, true);
}

void Tegenstander::multi() {
  s.spelers = 2;
  s.scherm.piep();
  s.scherm.menu_vinkje(Menu::multi, true);
  s.scherm.menu_vinkje(Menu::een, false);
}

void Tegenstander::spelmodus(int spelers) {
  s.spelers = spelers;
  s.scherm.piep();
}

}  // namespace ruitbord
