// The opponent's turn: the steps in their fixed order.
#include "opponent/tegenstander.h"

#include <algorithm>
#include <string>

namespace ruitbord {

void Werkvariabelen::niet_van_bord() {
  const std::string tekst = std::to_string(kandidaat);
  const char laatste = tekst.back();
  if (laatste == '9') buiten_bord = 1;
  if (laatste == '0') buiten_bord = 1;
  if (kandidaat <= 10) buiten_bord = 1;
  if (kandidaat >= 89) buiten_bord = 1;
}

void Tegenstander::lees_bord() {
  if (!in_beurt_) kaart_.lees(bord_);
}

void Tegenstander::opponent() {
  kaart_.lees(bord_);
  in_beurt_ = true;
  beurt();
  in_beurt_ = false;
}

void Tegenstander::beurt() {
  Werkvariabelen& w = werk;
  // 1. Reset.
  w.aantal_zetten = 0;
  std::fill(w.van_lijst.begin() + 1, w.van_lijst.end(), 0);
  std::fill(w.naar_lijst.begin() + 1, w.naar_lijst.end(), 0);
  w.kandidaat_van = 0;
  w.kandidaat = 0;

  // 2. Threat scan; the threatened square is traced on the background.
  kan_speler_slaan();
  if (w.kandidaat > 0) hand_.spoor(std::to_string(w.kandidaat));

  // 3. to 5. Take the attacker, or move the threatened piece away.
  if (w.kandidaat_van != 0) {
    if (aanvaller_nemen()) return;
  }

  // 6. Capture.
  w.kandidaat_van = 0;
  kan_pc_slaan_en_sla_hoogste_stuk();
  if (w.kandidaat_van != 0) {
    speel();
    return;
  }

  // 7. Quiet move.
  w.aantal_zetten = 0;
  bereid_slaan_voor();
  lijst_spelen();
}

bool Tegenstander::aanvaller_nemen() {
  Werkvariabelen& w = werk;
  const int aanvaller = w.kandidaat_van;
  Probeer_stuk_slaan();
  if (w.kandidaat_van == aanvaller) return vluchten();

  w.onveilig = 0;
  veilig_verplaatsen();
  // Taking the attacker where White takes back is not done; neither is a
  // flight then: the turn goes on to the capture search.
  if (w.onveilig == 1) return false;
  // One beep tells that the attacker was taken; it sounds also when the
  // attacker was White's king and the game has ended.
  speel();
  hand_.piep();
  return true;
}

bool Tegenstander::vluchten() {
  Werkvariabelen& w = werk;
  probeer_stuk_wegzetten();
  for (int nr = 1; nr <= w.aantal_zetten; ++nr) {
    w.kandidaat_van = w.van_lijst[static_cast<unsigned>(nr)];
    w.kandidaat = w.naar_lijst[static_cast<unsigned>(nr)];
    w.onveilig = 0;
    veilig_verplaatsen();
    if (!is_veld(w.kandidaat)) continue;
    if (w.onveilig == 0) {
      speel();
      return true;
    }
  }
  return false;
}

void Tegenstander::lijst_spelen() {
  Werkvariabelen& w = werk;
  for (int nr = 1; nr <= w.aantal_zetten; ++nr) {
    w.kandidaat_van = w.van_lijst[static_cast<unsigned>(nr)];
    w.kandidaat = w.naar_lijst[static_cast<unsigned>(nr)];
    w.buiten_bord = 0;
    w.niet_van_bord();
    if (w.buiten_bord == 1) continue;
    w.onveilig = 0;
    veilig_verplaatsen();
    if (w.onveilig == 1) continue;
    if (speel() != Zetuitslag::geweigerd) return;
  }
}

Zetuitslag Tegenstander::speel() { return hand_.speel(werk.kandidaat_van, werk.kandidaat); }

void Tegenstander::toevoegen(int van, int naar) {
  Werkvariabelen& w = werk;
  if (naar < 0 || naar > 88) return;
  if (w.aantal_zetten < 0 || w.aantal_zetten >= kLijstPlaatsen) return;
  ++w.aantal_zetten;
  w.van_lijst[static_cast<unsigned>(w.aantal_zetten)] = van;
  w.naar_lijst[static_cast<unsigned>(w.aantal_zetten)] = naar;
}

}  // namespace ruitbord
