#include "game/rokade.h"

#include <string>

#include "records/logboek.h"

namespace ruitbord {

struct Rokade::Kant {
  Kleur kleur;  // beurt while this side is to move
  int lijst;    // its move list: 1 = List1, 2 = List2
  Stuk koning;  // its king
  int thuis;    // K for the menu, popup and toolbar
};
const Rokade::Kant Rokade::kZwart{Kleur::zwart, 2, {Soort::koning, Kleur::zwart}, 48};
const Rokade::Kant Rokade::kWit{Kleur::wit, 1, {Soort::koning, Kleur::wit}, 41};

void Rokade::rokeer(Zetlijst zetlijst) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Koppelwacht::Bezig bezig(wacht_);
  // Black is asked first; a command castles at most one side.
  for (const Kant* k : {&kZwart, &kWit}) {
    if (s.beurt() != k->kleur) continue;
    s.wijs(k->thuis);
    // Linked, the other computer takes a castle only with the side's king
    // on K, so this one makes no other.
    const bool koning = !gekoppeld(wacht_) || bevat_stuk(s.bord()[k->thuis], k->koning);
    if (koning && mag(*k, k->thuis)) {
      rokeer(*k, k->thuis);
      if (zetlijst == Zetlijst::bijwerken) in_lijst(*k);
      gedaan_melden(k->thuis, false);
    }
    return;
  }
}

void Rokade::rokeer_met_koning(int index) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Koppelwacht::Bezig bezig(wacht_);
  for (const Kant* k : {&kZwart, &kWit}) {
    if (bevat_stuk(s.bord()[index], k->koning) && s.beurt() == k->kleur && mag(*k, index)) {
      rokeer(*k, index);
      log_rokade();
      in_lijst(*k);
      gedaan_melden(index, true);
      return;
    }
  }
}

bool Rokade::rokade_van_overkant(int K) {
  for (const Kant* k : {&kZwart, &kWit}) {
    if (s.beurt() != k->kleur) continue;
    // As the double-click: the side's own king stands on K.
    if (!bevat_stuk(s.bord()[K], k->koning) || !mag(*k, K)) return false;
    rokeer(*k, K);
    log_rokade();
    in_lijst(*k);
    return true;
  }
  return false;
}

void Rokade::log_rokade() {
  log_.rokade_toevoegen();
  if (const auto tekst = log_.melding()) scherm_.bericht(*tekst);
}

void Rokade::gedaan_melden(int K, bool gelogd) {
  if (!wacht_) return;
  // Linked, every castle goes into the log, so that it replays the game.
  if (gekoppeld(wacht_) && !gelogd) log_rokade();
  wacht_->rokade_gedaan(K);
}

bool Rokade::mag(const Kant& k, int K) const {
  // A king on column A, B or C (possible after opening a game file) would
  // send the pieces off the board.
  const bool op_bord = is_veld(K) && is_veld(K - 10) && is_veld(K - 20) && is_veld(K - 30);
  return s.rokade_vrij(k.kleur) && op_bord && s.bord().leeg(K - 10) && s.bord().leeg(K - 20);
}

void Rokade::rokeer(const Kant& k, int K) {
  const std::string koning = s.bord()[K];
  const std::string toren = s.bord()[K - 30];
  s.zet_veld(K - 20, koning);
  s.zet_veld(K - 10, toren);
  s.zet_veld(K, "");
  s.zet_veld(K - 30, "");
  s.geef_beurt(andere_kant(k.kleur));
  scherm_.bericht("You maked a Castle move");
  scherm_.plaatje(K - 10, beeld(K - 10));
  scherm_.plaatje(K - 20, beeld(K - 20));
  s.rokade_kwijt(k.kleur);
  scherm_.plaatje(K, leeg_plaatje(K));
  scherm_.plaatje(K - 30, leeg_plaatje(K - 30));
  s.klik_klaar();
}

void Rokade::in_lijst(const Kant& k) { scherm_.zetlijst_toevoegen(k.lijst, "Castle"); }

Plaatje Rokade::beeld(int veld) const {
  // The pieces that moved, or the empty square when nothing stood there.
  return plaatje_voor(s.bord()[veld], veld).value_or(leeg_plaatje(veld));
}

}  // namespace ruitbord
