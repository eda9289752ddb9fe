#include "game/koppeling.h"

#include <random>

#include "game/proefzet.h"
#include "game/standcode.h"
#include "game/tellers.h"

namespace ruitbord {

namespace {
Bericht bericht(Berichtsoort soort) {
  Bericht b;
  b.soort = soort;
  return b;
}

Bericht voorstel_bericht(Berichtsoort soort, Voorstel v, int nummer) {
  Bericht b = bericht(soort);
  b.voorstel = v;
  b.zetnummer = nummer;
  return b;
}
}  // namespace

std::string willekeurige_code() {
  std::random_device bron;
  std::uniform_int_distribution<int> cijfer(0, 9);
  std::string code;
  for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + cijfer(bron));
  return code;
}

Koppeling::Koppeling(Scherm& scherm, Koppelspel& spel) : scherm_(scherm), spel_(spel) {}

Koppeling::~Koppeling() {
  for (auto& g : gasten_) g->lijn->sluit();
  if (lijn_) lijn_->sluit();
}

std::int64_t Koppeling::nu() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Koppeling::kantnaam(Kleur k) const { return k == Kleur::wit ? "White" : "Black"; }

bool Koppeling::aan_zet(Kleur k) const { return spel_.spel_nu().beurt == (k == Kleur::wit ? "wit" : "zwart"); }

void Koppeling::zet_fase(Koppelfase f, const std::string& tekst) {
  fase_ = f;
  scherm_.koppelstand(f, tekst);
  if (bij_fase) bij_fase(f);
}

// --- Starting and stopping ------------------------------------------------

void Koppeling::wachten(const std::string& code, const std::string& waar) {
  code_ = code;
  waar_ = waar;
  rol_ = Rol::wachter;
  foute_codes_ = 0;
  aangenomen_hallo_.reset();
  zet_fase(Koppelfase::wachten, "Waiting for a call on " + waar);
}

void Koppeling::neem_lijn(std::unique_ptr<Lijn> lijn) {
  lijn_ = std::move(lijn);
  lijn_->zet_ontvanger(this);
  overkant_ = lijn_->naam();
  lezer_ = Koppellezer{};
}

void Koppeling::bellen(const std::string& code, const std::string& wie) {
  code_ = code;
  rol_ = Rol::beller;
  overkant_ = wie;
  overname_.reset();
  welkom_.reset();
  handdruk_tot_ = nu() + tijden.handdruk;
  zet_fase(Koppelfase::bellen, "Calling " + wie);
}

void Koppeling::verbonden(std::unique_ptr<Lijn> lijn) {
  if (fase_ != Koppelfase::bellen) {
    lijn->sluit();
    afval_.push_back(std::move(lijn));
    return;
  }
  neem_lijn(std::move(lijn));
  ontvangen_op_ = nu();
  handdruk_tot_ = ontvangen_op_ + tijden.handdruk;
  stuur(hallo());
  hallo_op_ = nu();
  zet_fase(Koppelfase::handdruk, "Connected to " + overkant_ + ": giving the code");
}

void Koppeling::mislukt(const std::string& reden) {
  if (fase_ == Koppelfase::wachten || fase_ == Koppelfase::bellen || fase_ == Koppelfase::handdruk)
    einde_zonder_koppeling(reden);
}

void Koppeling::stoppen() {
  switch (fase_) {
    case Koppelfase::gekoppeld:
      stuur(bericht(Berichtsoort::doei));
      sluit_lijn();
      kant_.reset();
      aanbod_.reset();
      scherm_.titel_koppeling("");
      zet_fase(Koppelfase::los, "The link has ended.");
      break;
    case Koppelfase::handdruk:
      // A caller asked whether to take over a game says goodbye.
      if (overname_vraag_) stuur(bericht(Berichtsoort::doei));
      [[fallthrough]];
    case Koppelfase::wachten:
    case Koppelfase::bellen:
      sluit_lijn();
      zet_fase(kant_ ? Koppelfase::verbroken : Koppelfase::los, "Cancelled.");
      break;
    case Koppelfase::verbroken:
      kant_.reset();
      zet_fase(Koppelfase::los, "");
      break;
    case Koppelfase::los:
      break;
  }
}

void Koppeling::beeindigen() {
  stoppen();
  if (fase_ == Koppelfase::verbroken) stoppen();
}

void Koppeling::sluit_lijn() {
  sluit_gasten();
  if (lijn_) {
    lijn_->sluit();
    afval_.push_back(std::move(lijn_));
  }
  wachtrij_.clear();
  lezer_ = Koppellezer{};
  controle_verwacht_ = false;
  open_aanbod_.reset();
  overname_.reset();
  welkom_.reset();
  if (aanbod_vraag_ || overname_vraag_) scherm_.vraag_intrekken();
  aanbod_vraag_ = overname_vraag_ = 0;
}

void Koppeling::einde_zonder_koppeling(const std::string& melding) {
  sluit_lijn();
  zet_fase(kant_ ? Koppelfase::verbroken : Koppelfase::los, melding);
  scherm_.melding(melding);
}

void Koppeling::verbreek(const std::string& melding, Koppelfase na) {
  sluit_lijn();
  aanbod_.reset();
  scherm_.titel_koppeling("");
  zet_fase(na, melding);
  scherm_.melding(melding);
}

void Koppeling::verloren(const std::string& reden) {
  if (rol_ == Rol::beller) {
    verbreek("The link with " + overkant_ + " was lost: " + reden +
             ". The game stays on the board; call again to go on with it.");
    return;
  }
  // The waiting side waits again, on the same port with the same code, for
  // the same caller or a new one.
  foute_codes_ = 0;
  aangenomen_hallo_.reset();
  verbreek("The link with " + overkant_ + " was lost: " + reden +
               ". The game stays on the board. This computer waits for a call again on " + waar_ +
               " with the code " + code_ + ".",
           Koppelfase::wachten);
}

void Koppeling::fout_van_overkant(const std::string& wat) {
  verbreek("The link with " + overkant_ + " was closed: the other computer sent " + wat +
           ". The game is as it was before.");
}

void Koppeling::gekoppeld_met(Kleur kant) {
  kant_ = kant;
  aanbod_.reset();
  controle_verwacht_ = false;
  ontvangen_op_ = verstuurd_op_ = nu();
  venster_ = ontvangen_op_;
  regels_in_venster_ = 0;
  spel_.voor_twee_computers();
  scherm_.titel_koppeling(" - linked with " + overkant_);
  zet_fase(Koppelfase::gekoppeld,
           "Linked with " + overkant_ + ": this computer plays " + kantnaam(kant) + ".");
  scherm_.bericht("This computer plays " + kantnaam(kant));
}

// --- Lines out --------------------------------------------------------------

void Koppeling::stuur(const Bericht& b) {
  if (!lijn_) return;
  lijn_->stuur(schrijf_bericht(b));
  verstuurd_op_ = nu();
}

void Koppeling::stuur_met_controle(const Bericht& b) {
  if (!lijn_) return;
  Bericht c = bericht(Berichtsoort::controle);
  c.zetnummer = zetnummer_;
  c.standcode = standcode(spel_.spel_nu());
  lijn_->stuur(schrijf_bericht(b) + schrijf_bericht(c));
  verstuurd_op_ = nu();
}

Bericht Koppeling::hallo() const {
  Bericht b = bericht(Berichtsoort::hallo);
  b.naam = std::string(kProgrammaNaam);
  b.versie = kKoppelVersie;
  b.code = code_;
  b.zetnummer = zetnummer_;
  b.standcode = standcode(spel_.spel_nu());
  return b;
}

// --- What this computer does ------------------------------------------------

bool Koppeling::gekoppeld() const {
  return fase_ == Koppelfase::handdruk || fase_ == Koppelfase::gekoppeld;
}

std::optional<std::string> Koppeling::niet_aan_zet() const {
  if (fase_ == Koppelfase::handdruk) return "Waiting for the other computer";
  if (fase_ != Koppelfase::gekoppeld) return std::nullopt;
  if (controle_verwacht_) return "Waiting for the other computer";
  if (aanbod_) return "Waiting for the other computer's answer";
  if (open_aanbod_) return "Answer the other computer's offer first";
  if (!aan_zet(*kant_)) return kantnaam(andere(*kant_)) + " plays at the other computer";
  return std::nullopt;
}

void Koppeling::bezig(bool aan) {
  bezig_ += aan ? 1 : -1;
  if (bezig_ == 0) {
    verwerk();
    groet_gasten();
  }
}

void Koppeling::zet_gedaan(int van, int naar) {
  if (fase_ != Koppelfase::gekoppeld) return;
  Bericht b = bericht(Berichtsoort::zet);
  b.van = van;
  b.naar = naar;
  ++zetnummer_;
  stuur_met_controle(b);
}

void Koppeling::zet_geweigerd(int van, int naar) {
  if (fase_ != Koppelfase::gekoppeld) return;
  Bericht b = bericht(Berichtsoort::poging);
  b.van = van;
  b.naar = naar;
  stuur_met_controle(b);
}

void Koppeling::rokade_gedaan(int K) {
  if (fase_ != Koppelfase::gekoppeld) return;
  Bericht b = bericht(Berichtsoort::zet);
  b.van = kRokadeZet;
  b.naar = K;
  ++zetnummer_;
  stuur_met_controle(b);
}

bool Koppeling::aanbieden(Aanbod aanbod) {
  if (!gekoppeld()) return false;
  // The link carries offers of a new game and of an undo.
  if (aanbod != Aanbod::nieuw && aanbod != Aanbod::ongedaan) {
    scherm_.bericht(kNietGekoppeld);
    return true;
  }
  const Voorstel voorstel = aanbod == Aanbod::nieuw ? Voorstel::nieuw : Voorstel::ongedaan;
  if (fase_ != Koppelfase::gekoppeld || controle_verwacht_) {
    scherm_.bericht("Waiting for the other computer");
    return true;
  }
  if (aanbod_) {
    scherm_.bericht("Waiting for the other computer's answer");
    return true;
  }
  if (open_aanbod_) {
    scherm_.bericht("Answer the other computer's offer first");
    return true;
  }
  aanbod_ = voorstel;
  aanbod_nummer_ = zetnummer_;
  stuur(voorstel_bericht(Berichtsoort::aanbod, voorstel, zetnummer_));
  scherm_.bericht(voorstel == Voorstel::nieuw ? "New game offered to the other computer"
                                                : "Undo offered to the other computer");
  return true;
}

// --- Lines in ---------------------------------------------------------------

void Koppeling::ontvangen(std::string_view bytes) {
  if (!lijn_) return;
  const Scherm::ZonderWachten zonder_wachten(scherm_);
  if (!wachtrij_.empty() && std::holds_alternative<Vloed>(wachtrij_.back())) return;
  const auto t = nu();
  ontvangen_op_ = t;
  for (auto& g : lezer_.lees(bytes)) {
    if (fase_ == Koppelfase::gekoppeld) {
      if (t - venster_ >= 1000) {
        venster_ = t;
        regels_in_venster_ = 0;
      }
      if (++regels_in_venster_ > tijden.vloed) {
        wachtrij_.emplace_back(Vloed{});
        break;
      }
    }
    if (auto* b = std::get_if<Bericht>(&g)) wachtrij_.emplace_back(std::move(*b));
    else wachtrij_.emplace_back(std::get<Leesfout>(g));
  }
  ++in_lijn_;
  verwerk();
  --in_lijn_;
}

void Koppeling::lijn_gesloten() { lijn_fout("the other computer closed the line"); }

void Koppeling::lijn_fout(const std::string& reden) {
  const Scherm::ZonderWachten zonder_wachten(scherm_);
  ++in_lijn_;
  switch (fase_) {
    case Koppelfase::gekoppeld:
      verloren(reden);
      break;
    case Koppelfase::handdruk:
    case Koppelfase::wachten:
    case Koppelfase::bellen:
      einde_zonder_koppeling("No link was made: " + reden + ".");
      break;
    default:
      break;
  }
  --in_lijn_;
}

void Koppeling::verwerk() {
  if (wacht_met_lijnen() || verwerkend_) return;
  verwerkend_ = true;
  while (!wachtrij_.empty() && !wacht_met_lijnen()) {
    const Binnen b = std::move(wachtrij_.front());
    wachtrij_.pop_front();
    behandel(b);
  }
  verwerkend_ = false;
}

void Koppeling::behandel(const Binnen& b) {
  if (fase_ == Koppelfase::handdruk) {
    behandel_handdruk(b);
    return;
  }
  if (fase_ != Koppelfase::gekoppeld) return;
  if (const auto* f = std::get_if<Leesfout>(&b)) return fout_van_overkant(std::string(leesfout_tekst(*f)));
  if (std::holds_alternative<Vloed>(b)) return fout_van_overkant("a flood of lines");
  behandel_gekoppeld(std::get<Bericht>(b));
}

void Koppeling::behandel_gekoppeld(const Bericht& b) {
  if (controle_verwacht_ && b.soort != Berichtsoort::controle)
    return fout_van_overkant("a change without its position check");
  controle_verwacht_ = false;
  switch (b.soort) {
    case Berichtsoort::zet: return zet_van_overkant(b);
    case Berichtsoort::poging: return poging_van_overkant(b);
    case Berichtsoort::controle:
      if (b.zetnummer != zetnummer_ || b.standcode != standcode(spel_.spel_nu()))
        verbreek("The two boards differ (move " + std::to_string(zetnummer_) + " here, " +
                 std::to_string(b.zetnummer) + " at the other computer): the link with " +
                 overkant_ + " was closed. This board keeps its game.");
      return;
    case Berichtsoort::aanbod: return aanbod_van_overkant(b);
    case Berichtsoort::akkoord:
    case Berichtsoort::afgewezen: return antwoord_van_overkant(b);
    case Berichtsoort::ping: return;
    case Berichtsoort::doei:
      if (rol_ == Rol::wachter) return verloren("the other computer ended the link");
      verbreek("The other computer ended the link. The game stays on the board.");
      return;
    case Berichtsoort::hallo:
      // A caller on a serial cable greets again until it hears an answer;
      // its greeting may come twice.
      if (rol_ == Rol::wachter && aangenomen_hallo_ && b == *aangenomen_hallo_) return;
      [[fallthrough]];
    case Berichtsoort::welkom:
    case Berichtsoort::geweigerd:
      return fout_van_overkant("a greeting in the middle of the game");
    case Berichtsoort::veld:
    case Berichtsoort::stand:
      return fout_van_overkant("a game to take over in the middle of the game");
  }
}

void Koppeling::zet_van_overkant(const Bericht& b) {
  const Kleur hij = andere(*kant_);
  if (!aan_zet(hij)) return fout_van_overkant("a move out of turn");
  if (open_aanbod_) return fout_van_overkant("a move while its offer was open");
  if (b.van == kRokadeZet) {
    if (!spel_.rokade_van_overkant(b.naar)) return fout_van_overkant("a castle this board does not allow");
    ++zetnummer_;
    controle_verwacht_ = true;
    return;
  }
  // As its first click found it: a piece of the side to move.
  const std::string& code = spel_.spel_nu().bord[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant("a move of a piece that is not its own");
  if (proefzet(spel_.spel_nu(), b.van, b.naar).uitslag == Zetuitslag::geweigerd)
    return fout_van_overkant("a move the rules refuse");
  spel_.zet_van_overkant(b.van, b.naar);
  ++zetnummer_;
  controle_verwacht_ = true;
}

void Koppeling::poging_van_overkant(const Bericht& b) {
  const Kleur hij = andere(*kant_);
  if (!aan_zet(hij)) return fout_van_overkant("a move out of turn");
  if (open_aanbod_) return fout_van_overkant("a move while its offer was open");
  const std::string& code = spel_.spel_nu().bord[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant("a move of a piece that is not its own");
  const Proefzet proef = proefzet(spel_.spel_nu(), b.van, b.naar);
  if (proef.uitslag != Zetuitslag::geweigerd) return fout_van_overkant("a refused move that this board allows");
  // The refused click took its snapshot, and may have cost a castling
  // right or counted a piece; the board itself did not change.
  spel_.poging_van_overkant(proef);
  controle_verwacht_ = true;
}

void Koppeling::aanbod_van_overkant(const Bericht& b) {
  // Offers that cross each other, or an offer made before a move that
  // crossed it, are declined.
  if (aanbod_ || open_aanbod_ || b.zetnummer != zetnummer_) {
    stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
    return;
  }
  open_aanbod_ = OpenAanbod{b.voorstel, b.zetnummer};
  const int vraag = aanbod_vraag_ = ++vraagnummer_;
  scherm_.vraag(b.voorstel == Voorstel::nieuw
                      ? "The other computer offers a new game. Do you agree?"
                      : "The other computer offers to undo the last move. Do you agree?",
                  [this, vraag](bool ja) { beantwoord(vraag, ja); });
}

void Koppeling::beantwoord(int vraag, bool ja) {
  // An answer to a question that went with its link, or to an older one.
  if (vraag != aanbod_vraag_ || !open_aanbod_ || fase_ != Koppelfase::gekoppeld) return;
  const OpenAanbod a = *open_aanbod_;
  open_aanbod_.reset();
  aanbod_vraag_ = 0;
  const Tegenpartij::Bezig bezig(this);
  if (!ja || a.zetnummer != zetnummer_) {
    stuur(voorstel_bericht(Berichtsoort::afgewezen, a.voorstel, a.zetnummer));
    return;
  }
  voer_uit(a.voorstel);
  stuur_met_controle(voorstel_bericht(Berichtsoort::akkoord, a.voorstel, a.zetnummer));
}

void Koppeling::antwoord_van_overkant(const Bericht& b) {
  if (!aanbod_ || *aanbod_ != b.voorstel || b.zetnummer != aanbod_nummer_)
    return fout_van_overkant("an answer to no offer");
  aanbod_.reset();
  if (b.soort == Berichtsoort::akkoord) {
    // The change that the ACCEPT carries follows with its position check.
    controle_verwacht_ = true;
    if (zetnummer_ != aanbod_nummer_) {
      // The offer crossed a change of the game: it no longer fits, and this
      // board stays as it is. The check that follows then tells whether
      // the other board changed.
      stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
      scherm_.bericht("The other computer declined");
      return;
    }
    voer_uit(b.voorstel);
    scherm_.bericht("The other computer agreed");
  } else {
    scherm_.bericht("The other computer declined");
  }
}

void Koppeling::voer_uit(Voorstel v) {
  if (v == Voorstel::nieuw) spel_.nieuw_spel();
  else spel_.zet_terug();
  ++zetnummer_;
}

// --- Time -------------------------------------------------------------------

void Koppeling::tik() {
  const Scherm::ZonderWachten zonder_wachten(scherm_);
  // Closed lines go here, never inside one of their own reports.
  if (in_lijn_ == 0 && !verwerkend_) {
    afval_.clear();
    gast_afval_.clear();
  }
  const auto t = nu();
  switch (fase_) {
    case Koppelfase::wachten: {
      std::vector<Gast*> te_laat;
      for (auto& g : gasten_)
        if (g->tot && t > g->tot) te_laat.push_back(g.get());
      for (Gast* g : te_laat) gast_weg(*g, "A caller did not greet in time; it was turned away.");
      break;
    }
    case Koppelfase::bellen:
      if (t > handdruk_tot_) einde_zonder_koppeling("The other computer did not answer. No link was made.");
      break;
    case Koppelfase::handdruk:
      if (overname_vraag_) {
        // The player thinks about the other computer's game; the line stays.
        if (t - ontvangen_op_ >= tijden.stilte)
          einde_zonder_koppeling("No link was made: nothing came for " + std::to_string(tijden.stilte / 1000) +
                                 " seconds.");
        else if (t - verstuurd_op_ >= tijden.ping)
          stuur(bericht(Berichtsoort::ping));
      } else if (t > handdruk_tot_) {
        einde_zonder_koppeling("The other computer did not answer the greeting. No link was made.");
      } else if (lijn_ && lijn_->staand() && t - hallo_op_ >= tijden.hallo) {
        stuur(hallo());
        hallo_op_ = t;
      }
      break;
    case Koppelfase::gekoppeld:
      if (t - ontvangen_op_ >= tijden.stilte)
        verloren("nothing came for " + std::to_string(tijden.stilte / 1000) + " seconds");
      else if (t - verstuurd_op_ >= tijden.ping)
        stuur(bericht(Berichtsoort::ping));
      break;
    default:
      break;
  }
}

}  // namespace ruitbord
