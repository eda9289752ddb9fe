// The opponent's turn: the steps in their fixed order.
#include "opponent/tegenstander.h"

#include <algorithm>
#include <string>

#include "core/scherm.h"
#include "opponent/patronen.h"

namespace ruitbord {

void Tegenstander::lees_bord() {
  if (!in_beurt_) kaart_.lees(s.bord);
}

void Tegenstander::opponent() {
  kaart_.lees(s.bord);
  in_beurt_ = true;
  beurt();
  in_beurt_ = false;
  // 8. A refused move of the computer never carries over to White's move.
  s.fout = 0;
}

void Tegenstander::beurt() {
  // 1. Reset.
  s.aantal_zetten = 0;
  std::fill(s.van_lijst.begin() + 1, s.van_lijst.end(), 0);
  std::fill(s.naar_lijst.begin() + 1, s.naar_lijst.end(), 0);
  s.kandidaat_van = 0;
  s.kandidaat = 0;

  // 2. Threat scan; the threatened square is traced on the background.
  kan_speler_slaan();
  if (s.kandidaat > 0) s.scherm.spoor(std::to_string(s.kandidaat));

  // 3. to 5. Take the attacker, or move the threatened piece away.
  if (s.kandidaat_van != 0) {
    if (aanvaller_nemen()) return;
  }

  // 6. Capture.
  s.kandidaat_van = 0;
  kan_pc_slaan_en_sla_hoogste_stuk();
  if (s.kandidaat_van != 0) {
    speel();
    return;
  }

  // 7. Quiet move.
  s.aantal_zetten = 0;
  bereid_slaan_voor();
  lijst_spelen();
}

bool Tegenstander::aanvaller_nemen() {
  const int aanvaller = s.kandidaat_van;
  Probeer_stuk_slaan();
  if (s.kandidaat_van == aanvaller) return vluchten();

  s.onveilig = 0;
  veilig_verplaatsen();
  // Taking the attacker where White takes back is not done; neither is a
  // flight then: the turn goes on to the capture search.
  if (s.onveilig == 1) return false;
  speel();
  // One beep tells that the attacker was taken. A move that took White's
  // king has ended the game, and the turn with it.
  if (!s.partij_uit) s.scherm.piep();
  return true;
}

bool Tegenstander::vluchten() {
  probeer_stuk_wegzetten();
  for (int nr = 1; nr <= s.aantal_zetten; ++nr) {
    s.kandidaat_van = s.van_lijst[static_cast<unsigned>(nr)];
    s.kandidaat = s.naar_lijst[static_cast<unsigned>(nr)];
    s.onveilig = 0;
    veilig_verplaatsen();
    if (!is_veld(s.kandidaat)) continue;
    if (s.onveilig == 0) {
      speel();
      return true;
    }
  }
  return false;
}

void Tegenstander::lijst_spelen() {
  for (int nr = 1; nr <= s.aantal_zetten; ++nr) {
    s.kandidaat_van = s.van_lijst[static_cast<unsigned>(nr)];
    s.kandidaat = s.naar_lijst[static_cast<unsigned>(nr)];
    s.buiten_bord = 0;
    s.niet_van_bord();
    if (s.buiten_bord == 1) continue;
    s.onveilig = 0;
    veilig_verplaatsen();
    if (s.onveilig == 1) continue;
    s.van = s.kandidaat_van;
    s.naar = s.kandidaat;
    s.fout = 0;
    k.plaatsstuk();
    if (s.fout != 1) return;
  }
}

void Tegenstander::speel() {
  s.van = s.kandidaat_van;
  s.naar = s.kandidaat;
  k.plaatsstuk();
}

void Tegenstander::toevoegen(int van, int naar) {
  if (naar < 0 || naar > 88) return;
  if (s.aantal_zetten < 0 || s.aantal_zetten >= kLijstPlaatsen) return;
  ++s.aantal_zetten;
  s.van_lijst[static_cast<unsigned>(s.aantal_zetten)] = van;
  s.naar_lijst[static_cast<unsigned>(s.aantal_zetten)] = naar;
}

}  // namespace ruitbord
