#include "game/invoer.h"

#include "game/demo.h"
#include "game/spelregels.h"
#include "game/statusregel.h"
#include "records/logboek.h"

namespace ruitbord {

void Invoer::wijs_aan(int index) {
  s.wijs(index);
  status_.status();
}

// A log that failed is reported after the turn message, which would
// otherwise hide the report at once.
void Invoer::meld_logboek() {
  if (const auto pad = log_.melding()) scherm_.bericht({.soort = Tekstsoort::logboek_kapot, .naam = *pad});
}

Zetuitslag Invoer::zet_van_overkant(int van, int naar, std::optional<Soort> promotie) {
  s.neem_zet(van, naar, promotie);
  return bestemming();
}

void Invoer::klik(int index) {
  if (demo_.speelt() || promotievraag_) return;
  // Linked or by e-mail, the board takes only this computer's side, on its
  // turn.
  if (niet_aan_zet(wacht_, scherm_)) return;
  const Tegenpartij::Bezig bezig(wacht_);
  s.wijs(index);

  if (s.klik() == 0) {
    scherm_.movefr_opschrift({Tekstsoort::zet_naar});
    switch (regels_.kies(s.naar())) {
      case Spelregels::Keuze::geen_stuk:
        return;
      case Spelregels::Keuze::niet_aan_zet:
        scherm_.bericht({s.beurt() == Kleur::zwart ? Tekstsoort::zwart_aan_zet_niet : Tekstsoort::wit_aan_zet_niet});
        return;
      case Spelregels::Keuze::partij_uit:
        scherm_.bericht({Tekstsoort::partij_is_uit});
        return;
      case Spelregels::Keuze::te_kiezen:
        break;
    }
    s.kies_van();
    scherm_.bericht({.soort = Tekstsoort::van_naar, .naam = status_.veldtekst()});
    regels_.gekozen();
    return;
  }

  if (s.klik() == 1 && regels_.kiest_opnieuw(s.naar())) {
    // Another piece of one's own instead, or the chosen one put down.
    if (s.naar() == s.van()) {
      s.klik_klaar();
      scherm_.movefr_opschrift({Tekstsoort::zet_naar});
    } else {
      s.kies_van();
      scherm_.bericht({.soort = Tekstsoort::van_naar, .naam = status_.veldtekst()});
    }
    regels_.gekozen();
    return;
  }

  if (s.klik() == 1) {
    scherm_.movefr_opschrift({Tekstsoort::zet_van});
    const int van = s.van(), naar = s.naar();
    if (const auto kleur = regels_.promotie_te_kiezen(van, naar)) {
      // The command ends here; the move is made when the answer comes.
      const int nummer = ++promotienummer_;
      promotievraag_ = Promotievraag{nummer, van, naar, s.positie()};
      scherm_.promotiekeuze(*kleur, [this, nummer](std::optional<Soort> keuze) { promotie_gekozen(nummer, keuze); });
      return;
    }
    speel_bestemming(van, naar);
    return;
  }

  scherm_.zetlijst_naar_voren();
}

void Invoer::speel_bestemming(int van, int naar) {
  const Zetuitslag uitslag = bestemming();
  if (wacht_) {
    if (uitslag == Zetuitslag::geweigerd) wacht_->zet_geweigerd(van, naar);
    else wacht_->zet_gedaan(van, naar);
  }
}

void Invoer::promotie_gekozen(int nummer, std::optional<Soort> keuze) {
  if (!promotievraag_ || promotievraag_->nummer != nummer) return;
  const Promotievraag vraag = *promotievraag_;
  promotievraag_.reset();
  const Tegenpartij::Bezig bezig(wacht_);
  const bool gekozen_stuk = s.klik() == 1 && s.van() == vraag.van;
  // The game changed while the player chose (the other computer's line, an
  // offer agreed, a clock run out), or this computer may no longer move (an
  // offer of the other computer waits for an answer): the move no longer
  // fits, and the pawn is put down.
  if (!gekozen_stuk || !(s.positie() == vraag.stand) || !regels_.promotie_te_kiezen(vraag.van, vraag.naar) ||
      niet_aan_zet(wacht_, scherm_)) {
    if (gekozen_stuk) {
      s.klik_klaar();
      scherm_.movefr_opschrift({Tekstsoort::zet_naar});
      regels_.gekozen();
    }
    return;
  }
  s.neem_zet(vraag.van, vraag.naar, keuze);
  speel_bestemming(vraag.van, vraag.naar);
}

Zetuitslag Invoer::bestemming() {
  s.bewaar_vorig_bord();
  Zetuitslag uitslag = Zetuitslag::geweigerd;
  if (regels_.toegestaan()) uitslag = regels_.plaats();
  if (s.fout() == 1) {
    if (const Tekst reden = regels_.weigering(); !reden.leeg()) scherm_.bericht(reden);
    s.klik_klaar();
    s.wis_fout();
    regels_.gekozen();
    return Zetuitslag::geweigerd;
  }
  log_.zet_toevoegen(s.van(), s.naar());
  s.klik_klaar();
  if (uitslag == Zetuitslag::partij_uit) {
    // The game ended (Ruitbord's: the king was taken and a new game stands
    // on the board): no turn hand-over, no reply.
    meld_logboek();
    return uitslag;
  }
  if (s.beurt() == Kleur::zwart) {
    s.geef_beurt(Kleur::wit);
    scherm_.bericht(regels_.beurttekst(Kleur::wit));
  } else if (s.beurt() == Kleur::wit) {
    s.geef_beurt(Kleur::zwart);
    scherm_.bericht(regels_.beurttekst(Kleur::zwart));
    // The computer, when it plays Black, answers here.
    if (wacht_) wacht_->aan_zet(Kleur::zwart);
  }
  meld_logboek();
  scherm_.zetlijst_naar_voren();
  return uitslag;
}

}  // namespace ruitbord
