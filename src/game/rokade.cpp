#include "game/rokade.h"

#include <string>

#include "records/logboek.h"

namespace ruitbord {

struct Rokade::Kant {
  const char* naam;      // beurt while this side is to move
  int vlag;              // its slot in rokade
  int lijst;             // its move list: 1 = List1, 2 = List2
  Stuk koning;           // its king
  const char* volgende;  // beurt after its castle
  int thuis;             // K for the menu, popup and toolbar
};
const Rokade::Kant Rokade::kZwart{"zwart", 1, 2, {Soort::koning, Kleur::zwart}, "wit", 48};
const Rokade::Kant Rokade::kWit{"wit", 2, 1, {Soort::koning, Kleur::wit}, "zwart", 41};

void Rokade::roc() { commando(true); }
void Rokade::kasteel() { roc(); }
void Rokade::toolbar_castle() { commando(false); }

void Rokade::commando(bool met_lijst) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  // Black is asked first; a command castles at most one side.
  for (const Kant* k : {&kZwart, &kWit}) {
    if (s.beurt != k->naam) continue;
    s.naar = k->thuis;
    // Linked, the other computer takes a castle only with the side's king
    // on K, so this one makes no other.
    const bool koning = !gekoppeld(wacht_) || bevat_stuk(s.bord[k->thuis], k->koning);
    if (koning && mag(*k, k->thuis)) {
      rokeer(*k, k->thuis);
      if (met_lijst) in_lijst(*k);
      gedaan_melden(k->thuis, false);
    }
    return;
  }
}

void Rokade::Tegel_DblClick(int index) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  for (const Kant* k : {&kZwart, &kWit}) {
    if (bevat_stuk(s.bord[index], k->koning) && s.beurt == k->naam && mag(*k, index)) {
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
    if (s.beurt != k->naam) continue;
    // As the double-click: the side's own king stands on K.
    if (!bevat_stuk(s.bord[K], k->koning) || !mag(*k, K)) return false;
    rokeer(*k, K);
    log_rokade();
    in_lijst(*k);
    return true;
  }
  return false;
}

void Rokade::log_rokade() {
  log_.rokade_toevoegen();
  if (const auto pad = log_.melding()) scherm_.bericht({.soort = Tekstsoort::logboek_kapot, .naam = *pad});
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
  return s.rokade[static_cast<unsigned>(k.vlag)] == 0 && op_bord && s.bord.leeg(K - 10) &&
         s.bord.leeg(K - 20);
}

void Rokade::rokeer(const Kant& k, int K) {
  const std::string koning = s.bord[K];
  const std::string toren = s.bord[K - 30];
  s.bord.zet(K - 20, koning);
  s.bord.zet(K - 10, toren);
  s.bord.zet(K, "");
  s.bord.zet(K - 30, "");
  s.beurt = k.volgende;
  scherm_.bericht({Tekstsoort::rokade_gedaan});
  scherm_.plaatje(K - 10, beeld(K - 10));
  scherm_.plaatje(K - 20, beeld(K - 20));
  s.rokade[static_cast<unsigned>(k.vlag)] = 1;
  scherm_.plaatje(K, leeg_plaatje(K));
  scherm_.plaatje(K - 30, leeg_plaatje(K - 30));
  s.klik = 0;
}

void Rokade::in_lijst(const Kant& k) { scherm_.zetlijst_toevoegen(k.lijst, "Castle"); }

Plaatje Rokade::beeld(int veld) const {
  // The pieces that moved, or the empty square when nothing stood there.
  return plaatje_voor(s.bord[veld], veld).value_or(leeg_plaatje(veld));
}

}  // namespace ruitbord
