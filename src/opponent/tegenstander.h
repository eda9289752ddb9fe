#pragma once
// The computer opponent: plays Black in single-player games by a fixed
// sequence of board scans.
#include <span>

#include "core/kern.h"
#include "opponent/kaart.h"

namespace ruitbord {

class Tegenstander {
 public:
  Tegenstander(Spel& spel, Kern& kern) : s(spel), k(kern) {}

  // One turn for Black: at most one move, handed to plaatsstuk.
  void opponent();

  // The scans. Each reads bord and the working variables of Spel.
  void kan_speler_slaan();                  // threat scan
  void Probeer_stuk_slaan();                // take the attacker
  void kan_pc_slaan_en_sla_hoogste_stuk();  // capture search
  void bereid_slaan_voor();                 // quiet moves
  void veilig_verplaatsen();                // safety check
  void probeer_stuk_wegzetten();            // flight list

  // Game mode: the menu commands move the check marks, the toolbar
  // buttons only set the mode.
  void een();
  void multi();
  void spelmodus(int spelers);

 private:
  void beurt();
  bool aanvaller_nemen();  // step 4; true when the turn ended there
  bool vluchten();         // step 5; true when a flight was played
  void lijst_spelen();     // step 7
  void speel();            // hands kandidaat_van -> kandidaat to plaatsstuk
  void toevoegen(int van, int naar);  // appends to the candidate list
  bool kan_nemen(int i, int doel) const;   // black piece on i reaches doel
  bool bereikt(int i, int doel) const;     // white piece on i reaches doel
  bool dreigt(int i, std::span<const int> offsets, unsigned doelsoort);
  bool neemt(int i, std::span<const int> offsets);

  // The scans see the board through this map. Outside a turn every scan
  // reads the board afresh; during a turn the board stays as the turn
  // found it until a move is carried out, and that move ends the turn.
  void lees_bord();

  Spel& s;
  Kern& k;
  Kaart kaart_;
  bool in_beurt_ = false;
};

}  // namespace ruitbord
