#pragma once
// The computer opponent: plays Black in single-player games by a fixed
// sequence of board scans.
#include "core/kern.h"

namespace ruitbord {

class Tegenstander {
 public:
  Tegenstander(Spel& spel, Kern& kern) : s(spel), k(kern) {}

  void opponent();
  void kan_speler_slaan();
  void Probeer_stuk_slaan();
  void kan_pc_slaan_en_sla_hoogste_stuk();
  void bereid_slaan_voor();
  void veilig_verplaatsen();
  void probeer_stuk_wegzetten();

  // Game mode: the menu commands move the check marks, the toolbar
  // buttons only set the mode.
  void een();
  void multi();
  void spelmodus(int spelers);

 private:
  Spel& s;
  Kern& k;
};

}  // namespace ruitbord
