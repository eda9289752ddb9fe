#include "game/invoer.h"

#include "game/demo.h"
#include "game/plaatsen.h"
#include "game/regelroutine.h"
#include "game/statusregel.h"
#include "records/logboek.h"

namespace ruitbord {

void Invoer::Tegel_MouseMove(int index) {
  s.naar = index;
  status_.status();
}

// A log that failed is reported after the turn message, which would
// otherwise hide the report at once.
void Invoer::meld_logboek() {
  if (const auto pad = log_.melding()) scherm_.bericht({.soort = Tekstsoort::logboek_kapot, .naam = *pad});
}

Zetuitslag Invoer::zet_van_overkant(int van, int naar) {
  s.van = van;
  s.naar = naar;
  return bestemming();
}

void Invoer::Tegel_MouseUp(int index) {
  if (demo_.speelt()) return;
  // Linked or by e-mail, the board takes only this computer's side, on its
  // turn.
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  s.naar = index;

  if (s.klik == 0) {
    scherm_.movefr_opschrift({Tekstsoort::zet_naar});
    const std::string& code = s.bord[s.naar];
    if (code.empty()) return;
    if (s.beurt == "zwart" && is_wit(code)) {
      scherm_.bericht({Tekstsoort::zwart_aan_zet_niet});
      return;
    }
    if (s.beurt == "wit" && is_zwart(code)) {
      scherm_.bericht({Tekstsoort::wit_aan_zet_niet});
      return;
    }
    s.van = s.naar;
    s.klik = 1;
    scherm_.bericht({.soort = Tekstsoort::van_naar, .naam = status_.veldtekst()});
    return;
  }

  if (s.klik == 1) {
    scherm_.movefr_opschrift({Tekstsoort::zet_van});
    const int van = s.van, naar = s.naar;
    const Zetuitslag uitslag = bestemming();
    if (wacht_) {
      if (uitslag == Zetuitslag::geweigerd) wacht_->zet_geweigerd(van, naar);
      else wacht_->zet_gedaan(van, naar);
    }
    return;
  }

  scherm_.zetlijst_naar_voren();
}

Zetuitslag Invoer::bestemming() {
  for (int i = 1; i <= 88; ++i) s.vorig_bord.zet(i, s.bord[i]);
  if (const auto regel = klikregel(s.bord[s.van])) regelroutine(s, *regel);
  Zetuitslag uitslag = Zetuitslag::geweigerd;
  if (s.fout != 1) uitslag = plaatsen_.plaatsstuk();
  if (s.fout == 1) {
    scherm_.bericht({Tekstsoort::kan_niet});
    s.klik = 0;
    s.fout = 0;
    return Zetuitslag::geweigerd;
  }
  log_.zet_toevoegen(s.van, s.naar);
  s.klik = 0;
  if (uitslag == Zetuitslag::partij_uit) {
    // The king was taken and a new game stands on the board: no turn
    // hand-over, no reply.
    meld_logboek();
    return uitslag;
  }
  if (s.beurt == "zwart") {
    s.beurt = "wit";
    scherm_.bericht({.soort = Tekstsoort::aan_zet, .kleur = Kleur::wit});
  } else if (s.beurt == "wit") {
    s.beurt = "zwart";
    scherm_.bericht({.soort = Tekstsoort::aan_zet, .kleur = Kleur::zwart});
    // The computer, when it plays Black, answers here.
    if (wacht_) wacht_->aan_zet(Kleur::zwart);
  }
  meld_logboek();
  scherm_.zetlijst_naar_voren();
  return uitslag;
}

}  // namespace ruitbord
