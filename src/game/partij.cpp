/*
 * Partij's commands that switch who plays and which rules hold, together with the Koppelspel hooks
 * the link calls. Most commands first refuse with a message while linked or in e-mail play, then
 * stop a demo, and only then change players, menu checks, rules or setup, starting or ending the
 * engine last. Every change to the standard game reaches the clocks and the engine through the
 * single callback installed by volg_de_partij. Opening a file or pasting a FEN tells the engine
 * that it now faces another game.
 */
#include "game/partij.h"

#include <random>

#include "chess/fen.h"
#include "game/overname.h"
#include "game/tellers.h"

namespace ruitbord {

void Partij::voor_twee_computers() {
  // A running demo would otherwise keep moving on the shared board.
  if (demo.speelt()) demo.stoppen();
  // Linked, no engine plays: one that did is ended.
  motorspeler.beeindig();
  // The menu checks change only together with the player count, so a game that already has two
  // players keeps its menu as it stands.
  if (spel.spelers() != 2) {
    // Two people play, one at each computer.
    spel.zet_spelers(2);
    scherm.menu_vinkje(Menu::multi, true);
    scherm.menu_vinkje(Menu::een, false);
  }
}

void Partij::poging_van_overkant(const Proefzet& proef) {
  // Only the undo snapshot, castling flags, captured piece and counters come from the trial, and
  // the rest of the current position stays.
  Positie st = spel.positie();
  st.vorig_bord = proef.na.vorig_bord();
  st.rokade = proef.na.rokade();
  st.geslagen = proef.na.geslagen();
  spel.neem_positie(std::move(st));
  for (int t = 0; t < kAantalTellers; ++t) {
    const auto i = static_cast<unsigned>(t);
    // Only counters that differ go through zet_teller, so unchanged ones are not redrawn.
    if (proef.na.tellers()[i] != spel.tellers()[i]) zet_teller(spel, scherm, t, proef.na.tellers()[i]);
  }
}

void Partij::speel_volgens(Regelset r) {
  if (wijze.gekoppeld()) {
    scherm.bericht({Tekstsoort::niet_gekoppeld});
    return;
  }
  wissel_regels(r);
}

void Partij::wissel_regels(Regelset r) {
  if (demo.speelt()) demo.stoppen();
  // The engines know standard chess only.
  if (r != Regelset::standaard) motorspeler.beeindig();
  // The rules switch first, so the screen, the new setup, the analysis and the clocks all see the
  // new rule set.
  regels.gebruik(r);
  scherm.regelset(r);
  opstelling.nieuw();
  analyse.volg();
  klokken.volg(StandaardRegels::Wijziging::nieuw);
}

void Partij::volg_de_partij() {
  // This one callback feeds every change to both the clocks and the engine, with the clocks first.
  standaardregels.bij_wijziging([this](StandaardRegels::Wijziging w) {
    klokken.volg(w);
    motorspeler.volg();
  });
  motorspeler.zet_klokken([this] { return klokken.voor_motor(); });
}

void Partij::eindig_motorspel_bij_openen() {
  // The hook wraps whatever hook was there before; when that earlier hook refuses the file, the
  // engine is left alone.
  bestanden.voor_openen = [this, eerder = std::move(bestanden.voor_openen)](const Bord& bord) {
    if (eerder && !eerder(bord)) return false;
    motorspeler.andere_partij();
    return true;
  };
  pgn.voor_openen = [this, eerder = std::move(pgn.voor_openen)](const chess::PgnGame& game) {
    if (eerder && !eerder(game)) return false;
    motorspeler.andere_partij();
    return true;
  };
}

bool Partij::klokken_mogen() const {
  // Clocks run only in standard chess played at this computer, and not during a demo.
  return regels.standaard() && !wijze.gekoppeld() && !wijze.per_post() && !demo.speelt();
}

void Partij::speel_tegen_motor(const Motorkeuze& keuze) {
  if (wijze.gekoppeld()) {
    scherm.bericht({Tekstsoort::niet_gekoppeld});
    return;
  }
  if (wijze.per_post()) {
    scherm.bericht({Tekstsoort::niet_per_post});
    return;
  }
  if (demo.speelt()) demo.stoppen();
  // Any choice other than zwart starts as wit, and willekeurig then draws a side.
  Kleur speler = keuze.speler == Spelerskant::zwart ? Kleur::zwart : Kleur::wit;
  if (keuze.speler == Spelerskant::willekeurig) {
    // The generator is seeded once per run and shared by all later draws.
    static std::mt19937 toeval{std::random_device{}()};
    speler = std::bernoulli_distribution(0.5)(toeval) ? Kleur::zwart : Kleur::wit;
  }
  spel.zet_spelers(1);
  scherm.menu_vinkje(Menu::een, true);
  scherm.menu_vinkje(Menu::multi, false);
  // wissel_regels already calls opstelling.nieuw, so each branch makes exactly one new setup.
  if (regels.standaard()) opstelling.nieuw();
  else wissel_regels(Regelset::standaard);
  // Last: an engine that cannot even be started fails at once, and makes
  // the game two players at this computer.
  motorspeler.speel_tegen(keuze, speler == Kleur::wit ? Kleur::zwart : Kleur::wit);
}

void Partij::ga_door_met_motor(const Motorkeuze& keuze) {
  // When the game on the board cannot simply go on, a whole new game against the engine is started
  // instead.
  if (wijze.gekoppeld() || wijze.per_post() || !regels.standaard() || demo.speelt()) {
    speel_tegen_motor(keuze);
    return;
  }
  spel.zet_spelers(1);
  scherm.menu_vinkje(Menu::een, true);
  scherm.menu_vinkje(Menu::multi, false);
  // The new engine keeps the side the previous one had.
  motorspeler.speel_tegen(keuze, motorspeler.motorkant());
}

Proefzet Partij::proefzet(int van, int naar, std::optional<Soort> promotie) const {
  // Outside standard chess the Ruitbord rules judge the move; in standard chess the game is
  // returned unchanged, marked only as gezet or geweigerd.
  if (!regels.standaard()) return regels.proefzet(van, naar);
  // The other computer names its promotion piece: the click's own question
  // is never asked for its move.
  const bool legaal =
      !standaardregels.uit() && zet_van_regel(standaardregels.partij().stand(), van, naar, promotie).has_value();
  return {legaal ? Zetuitslag::gezet : Zetuitslag::geweigerd, spel};
}

std::optional<Soort> Partij::laatste_promotie() const {
  if (!regels.standaard()) return std::nullopt;
  const auto m = standaardregels.partij().laatste();
  if (!m || m->kind() != chess::Move::promotion) return std::nullopt;
  switch (m->promoted()) {
    case chess::knight: return Soort::paard;
    case chess::bishop: return Soort::loper;
    case chess::rook: return Soort::toren;
    default: return Soort::koningin;
  }
}

bool Partij::partij_bezig() const {
  // In standard chess a game is in progress once a move has been played; under Ruitbord rules it
  // is in progress when the position differs from a game nobody has played.
  if (regels.standaard()) return standaardregels.partij().gespeeld() > 0;
  return !regels.onbespeeld(spel);
}

// The side that gives up or offers: against the computer, the player.
static Kleur speler(const Spel& spel, const StandaardRegels& standaard) {
  // With one player the side is the opposite of the computer's; otherwise it is the side to move,
  // or wit when there is none.
  if (spel.spelers() == 1) return standaard.computerkant() == Kleur::wit ? Kleur::zwart : Kleur::wit;
  return spel.beurt().kleur().value_or(Kleur::wit);
}

// After the end of a game there is nothing to give up or to offer.
static bool uitgespeeld(const Regelkeuze& regels, const StandaardRegels& standaard, Scherm& scherm) {
  // Outside standard chess there is nothing to resign or offer, so no message is shown either.
  if (!regels.standaard()) return true;
  if (standaard.uit()) scherm.bericht({Tekstsoort::partij_is_uit});
  return standaard.uit();
}

void Partij::opgeven() {
  if (uitgespeeld(regels, standaardregels, scherm)) return;
  // When wijze takes the offer, for instance for the other party, nothing more happens here.
  if (wijze.aanbieden(Aanbod::opgeven)) return;
  const Kleur k = speler(spel, standaardregels);
  scherm.vraag({.soort = Tekstsoort::vraag_opgeven, .kleur = k}, [this, k](bool ja) {
    if (ja) standaardregels.opgeven(k);
  });
}

void Partij::remise_aanbieden() {
  if (uitgespeeld(regels, standaardregels, scherm)) return;
  if (wijze.aanbieden(Aanbod::remise)) return;
  const auto antwoord = [this](bool ja) {
    if (ja) standaardregels.remise();
    else scherm.bericht({Tekstsoort::remise_afgewezen});
  };
  // Against the computer no question is asked, and its answer goes through the same handler at
  // once.
  if (spel.spelers() == 1) return antwoord(standaardregels.computer_neemt_remise());
  scherm.vraag({.soort = Tekstsoort::vraag_remise, .kleur = speler(spel, standaardregels)}, antwoord);
}

std::string Partij::fen() const { return chess::write_fen(standaardregels.partij().stand()); }

bool Partij::neem_fen(const std::string& tekst) {
  if (wijze.gekoppeld()) {
    scherm.bericht({Tekstsoort::niet_gekoppeld});
    return false;
  }
  if (wijze.per_post()) {
    scherm.bericht({Tekstsoort::niet_per_post});
    return false;
  }
  // One line of text at most is a position; what surrounds it on the
  // clipboard (spaces, a line end) is not part of it.
  const auto begin = tekst.find_first_not_of(" \t\r\n");
  const auto einde = tekst.find_last_not_of(" \t\r\n");
  // Surrounding blanks are stripped, so "  fen\n" becomes "fen"; a text made only of blanks hands
  // read_fen an empty string.
  const std::string regel = begin == std::string::npos ? std::string() : tekst.substr(begin, einde - begin + 1);
  const chess::FenRead gelezen = chess::read_fen(regel);
  if (!gelezen.position) {
    // The reader's own error text is shown, and nothing else has changed yet.
    scherm.melding({.soort = Tekstsoort::fen_ongeldig, .naam = gelezen.error});
    return false;
  }
  if (demo.speelt()) demo.stoppen();
  // The engine is told about the other game before the rules change and before the new game
  // replaces the current one.
  motorspeler.andere_partij();
  // speel_volgens makes a new game of its own; the FEN game is put in place after it, so that game
  // is what remains.
  if (!regels.standaard()) speel_volgens(Regelset::standaard);
  opstelling.nieuw();
  Schaakpartij partij;
  partij.begin(*gelezen.position);
  standaardregels.neem_partij(std::move(partij));
  return true;
}

void Partij::neem_over(const Spel& nieuw) { zet_spel_over(spel, scherm, nieuw); }

}  // namespace ruitbord
