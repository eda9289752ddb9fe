#include "game/rokade.h"

#include "game/spelregels.h"
#include "records/logboek.h"

namespace ruitbord {

void Rokade::rokeer(Zetlijst zetlijst) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  // A command castles the side to move, and none when no side is.
  const auto k = s.beurt().kleur();
  if (!k) return;
  const int K = regels_.rokadeveld(*k);
  s.wijs(K);
  // Linked, the other computer takes a castle only with the side's king on
  // K, so this one makes no other.
  const bool koning = !gekoppeld(wacht_) || regels_.is_koning(*k, K);
  if (koning && regels_.mag_rokeren(*k, K)) {
    rokeer(*k, K);
    if (zetlijst == Zetlijst::bijwerken) in_lijst(*k);
    gedaan_melden(K, false);
    beantwoorden();
  }
}

void Rokade::rokeer_met_koning(int index) {
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  const auto k = s.beurt().kleur();
  if (k && regels_.is_koning(*k, index) && regels_.mag_rokeren(*k, index)) {
    rokeer(*k, index);
    log_rokade(index);
    in_lijst(*k);
    gedaan_melden(index, true);
    beantwoorden();
  }
}

bool Rokade::rokade_van_overkant(int K) {
  const auto k = s.beurt().kleur();
  // As the double-click: the side's own king stands on K.
  if (!k || !regels_.is_koning(*k, K) || !regels_.mag_rokeren(*k, K)) return false;
  rokeer(*k, K);
  log_rokade(K);
  in_lijst(*k);
  return true;
}

void Rokade::log_rokade(int K) {
  if (regels_.rokade_is_zet()) log_.zet_toevoegen(K, K - 20);
  else log_.rokade_toevoegen();
  if (const auto pad = log_.melding()) scherm_.bericht({.soort = Tekstsoort::logboek_kapot, .naam = *pad});
}

void Rokade::gedaan_melden(int K, bool gelogd) {
  // Linked, every castle goes into the log, so that it replays the game;
  // a castle that is a move goes there as every move does.
  if ((gekoppeld(wacht_) || regels_.rokade_is_zet()) && !gelogd) log_rokade(K);
  if (wacht_) wacht_->rokade_gedaan(K);
}

void Rokade::rokeer(Kleur k, int K) {
  const Spelregels::Rokadevelden velden = regels_.rokeer(k, K);
  // A castle that is a move like any other is followed by the turn, as any
  // move is.
  const auto beurt = s.beurt().kleur();
  scherm_.bericht(regels_.rokade_is_zet() && beurt ? regels_.beurttekst(*beurt) : Tekst{Tekstsoort::rokade_gedaan});
  // The pieces that moved, or the empty square when nothing stands there.
  for (int veld : velden)
    scherm_.plaatje(veld, plaatje_voor(s.bord()[veld], veld).value_or(leeg_plaatje(veld)));
  s.klik_klaar();
}

void Rokade::in_lijst(Kleur k) {
  if (regels_.rokade_genoteerd()) return;
  scherm_.zetlijst_toevoegen(k == Kleur::wit ? 1 : 2, "Castle");
}

void Rokade::beantwoorden() {
  if (wacht_ && regels_.rokade_is_zet() && s.beurt().kleur()) wacht_->aan_zet(*s.beurt().kleur());
}

}  // namespace ruitbord
