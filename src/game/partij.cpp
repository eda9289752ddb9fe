#include "game/partij.h"

#include "game/tellers.h"

namespace ruitbord {

void Partij::voor_twee_computers() {
  if (demo.speelt()) demo.stoppen();
  if (spel.spelers() != 2) {
    // Two people play, one at each computer.
    spel.zet_spelers(2);
    scherm.menu_vinkje(Menu::multi, true);
    scherm.menu_vinkje(Menu::een, false);
  }
}

void Partij::poging_van_overkant(const Proefzet& proef) {
  Positie st = spel.positie();
  st.vorig_bord = proef.na.vorig_bord();
  st.rokade = proef.na.rokade();
  st.geslagen = proef.na.geslagen();
  spel.neem_positie(std::move(st));
  for (int t = 0; t < kAantalTellers; ++t) {
    const auto i = static_cast<unsigned>(t);
    if (proef.na.tellers()[i] != spel.tellers()[i]) zet_teller(spel, scherm, t, proef.na.tellers()[i]);
  }
}

void Partij::neem_over(const Spel& nieuw) { zet_spel_over(spel, scherm, nieuw); }

}  // namespace ruitbord
