#include "game/koppeling.h"

#include <random>

#include "game/partij.h"
#include "game/proefzet.h"
#include "game/standcode.h"
#include "game/tellers.h"

namespace ruitbord {

namespace {
constexpr int kFouteCodesMax = 3;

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

std::string weigertekst(Weigerreden r) {
  switch (r) {
    case Weigerreden::code: return "The other computer refused the code. No link was made.";
    case Weigerreden::versie:
      return "The other computer runs another version of the link. No link was made.";
    case Weigerreden::bezet: return "The other computer is busy with another caller. No link was made.";
    case Weigerreden::stand:
      return "The other computer has another game on its board. Start a new game on both "
             "computers, then call again.";
  }
  return "No link was made.";
}
}  // namespace

std::string willekeurige_code() {
  std::random_device bron;
  std::uniform_int_distribution<int> cijfer(0, 9);
  std::string code;
  for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + cijfer(bron));
  return code;
}

Koppeling::Koppeling(Partij& partij) : p_(partij) {}

Koppeling::~Koppeling() {
  if (lijn_) lijn_->sluit();
}

std::int64_t Koppeling::nu() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Koppeling::kantnaam(Kleur k) const { return k == Kleur::wit ? "White" : "Black"; }

bool Koppeling::aan_zet(Kleur k) const { return p_.spel.beurt == (k == Kleur::wit ? "wit" : "zwart"); }

void Koppeling::zet_fase(Koppelfase f, const std::string& tekst) {
  fase_ = f;
  p_.scherm.koppelstand(f, tekst);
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

void Koppeling::beller(std::unique_ptr<Lijn> lijn) {
  if (fase_ != Koppelfase::wachten || lijn_) {
    lijn->stuur(schrijf_bericht([] {
      Bericht b = bericht(Berichtsoort::geweigerd);
      b.reden = Weigerreden::bezet;
      return b;
    }()));
    lijn->sluit();
    afval_.push_back(std::move(lijn));
    return;
  }
  neem_lijn(std::move(lijn));
  ontvangen_op_ = nu();
  handdruk_tot_ = ontvangen_op_ + tijden.handdruk;
  zet_fase(Koppelfase::handdruk, "A call from " + overkant_ + ": checking its code");
}

void Koppeling::neem_lijn(std::unique_ptr<Lijn> lijn) {
  lijn_ = std::move(lijn);
  lijn_->zet_ontvanger(this);
  overkant_ = lijn_->naam();
  lezer_ = Koppellezer{};
}

void Koppeling::wachten_op(std::unique_ptr<Lijn> lijn, const std::string& code) {
  wachten(code, lijn->naam());
  neem_lijn(std::move(lijn));
}

void Koppeling::bellen(const std::string& code, const std::string& wie) {
  code_ = code;
  rol_ = Rol::beller;
  overkant_ = wie;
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
      p_.scherm.titel_koppeling("");
      zet_fase(Koppelfase::los, "The link has ended.");
      break;
    case Koppelfase::wachten:
    case Koppelfase::bellen:
    case Koppelfase::handdruk:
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

void Koppeling::sluit_lijn() {
  if (lijn_) {
    lijn_->sluit();
    afval_.push_back(std::move(lijn_));
  }
  wachtrij_.clear();
  lezer_ = Koppellezer{};
}

void Koppeling::einde_zonder_koppeling(const std::string& melding) {
  sluit_lijn();
  zet_fase(kant_ ? Koppelfase::verbroken : Koppelfase::los, melding);
  p_.scherm.melding(melding);
}

void Koppeling::beller_weg(const std::string& tekst) {
  if (lijn_ && lijn_->staand()) {
    lezer_.opnieuw();
    p_.scherm.koppelstand(fase_, tekst);
    return;
  }
  sluit_lijn();
  zet_fase(Koppelfase::wachten, tekst);
}

void Koppeling::verbreek(const std::string& melding) {
  sluit_lijn();
  aanbod_.reset();
  p_.scherm.titel_koppeling("");
  zet_fase(Koppelfase::verbroken, melding);
  p_.scherm.melding(melding);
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
  Spel& s = p_.spel;
  if (p_.demo.speelt()) p_.demo.mnustop();
  if (s.spelers != 2) {
    // Two people play, one at each computer.
    s.spelers = 2;
    p_.scherm.menu_vinkje(Menu::multi, true);
    p_.scherm.menu_vinkje(Menu::een, false);
  }
  p_.scherm.titel_koppeling(" - linked with " + overkant_);
  zet_fase(Koppelfase::gekoppeld,
           "Linked with " + overkant_ + ": this computer plays " + kantnaam(kant) + ".");
  p_.scherm.bericht("This computer plays " + kantnaam(kant));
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
  c.standcode = standcode(p_.spel);
  lijn_->stuur(schrijf_bericht(b) + schrijf_bericht(c));
  verstuurd_op_ = nu();
}

Bericht Koppeling::hallo() const {
  Bericht b = bericht(Berichtsoort::hallo);
  b.naam = std::string(kProgrammaNaam);
  b.versie = kKoppelVersie;
  b.code = code_;
  b.zetnummer = zetnummer_;
  b.standcode = standcode(p_.spel);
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
  if (!aan_zet(*kant_)) return kantnaam(andere(*kant_)) + " plays at the other computer";
  return std::nullopt;
}

void Koppeling::bezig(bool aan) {
  bezig_ += aan ? 1 : -1;
  if (bezig_ == 0) verwerk();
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

void Koppeling::aanbieden(Voorstel voorstel) {
  if (fase_ != Koppelfase::gekoppeld || controle_verwacht_) {
    p_.scherm.bericht("Waiting for the other computer");
    return;
  }
  if (aanbod_) {
    p_.scherm.bericht("Waiting for the other computer's answer");
    return;
  }
  aanbod_ = voorstel;
  aanbod_nummer_ = zetnummer_;
  stuur(voorstel_bericht(Berichtsoort::aanbod, voorstel, zetnummer_));
  p_.scherm.bericht(voorstel == Voorstel::nieuw ? "New game offered to the other computer"
                                                : "Undo offered to the other computer");
}

// --- Lines in ---------------------------------------------------------------

void Koppeling::ontvangen(std::string_view bytes) {
  if (!lijn_) return;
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
  ++in_lijn_;
  switch (fase_) {
    case Koppelfase::gekoppeld:
      verbreek("The link with " + overkant_ + " was lost: " + reden +
               ". The game stays on the board; call again to go on with it.");
      break;
    case Koppelfase::handdruk:
      if (rol_ == Rol::wachter) beller_weg("The caller went away: " + reden + ".");
      else einde_zonder_koppeling("No link was made: " + reden + ".");
      break;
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
  if (bezig_ > 0 || verwerkend_) return;
  verwerkend_ = true;
  while (!wachtrij_.empty()) {
    const Binnen b = std::move(wachtrij_.front());
    wachtrij_.pop_front();
    behandel(b);
  }
  verwerkend_ = false;
}

void Koppeling::behandel(const Binnen& b) {
  if (fase_ == Koppelfase::handdruk || (fase_ == Koppelfase::wachten && lijn_)) {
    behandel_handdruk(b);
    return;
  }
  if (fase_ != Koppelfase::gekoppeld) return;
  if (const auto* f = std::get_if<Leesfout>(&b)) return fout_van_overkant(std::string(leesfout_tekst(*f)));
  if (std::holds_alternative<Vloed>(b)) return fout_van_overkant("a flood of lines");
  behandel_gekoppeld(std::get<Bericht>(b));
}

void Koppeling::behandel_handdruk(const Binnen& b) {
  const Bericht* m = std::get_if<Bericht>(&b);
  if (rol_ == Rol::wachter) {
    if (m && m->soort == Berichtsoort::hallo) return behandel_hallo(*m);
    // On a serial cable the waiting side may hear noise, or the tail of an
    // old line, before a caller greets.
    if (lijn_ && lijn_->staand()) return lezer_.opnieuw();
    beller_weg("A caller from " + overkant_ + " did not greet; it was turned away.");
    return;
  }
  if (!m) {
    einde_zonder_koppeling("The other computer answered with " +
                           std::string(std::holds_alternative<Leesfout>(b)
                                           ? leesfout_tekst(std::get<Leesfout>(b))
                                           : "a flood of lines") +
                           ". No link was made.");
    return;
  }
  switch (m->soort) {
    case Berichtsoort::welkom: return behandel_welkom(*m);
    case Berichtsoort::geweigerd: return einde_zonder_koppeling(weigertekst(m->reden));
    case Berichtsoort::ping: return;
    default:
      einde_zonder_koppeling("The other computer did not answer the greeting. No link was made.");
  }
}

void Koppeling::behandel_hallo(const Bericht& b) {
  const auto weiger = [this](Weigerreden r) {
    Bericht w = bericht(Berichtsoort::geweigerd);
    w.reden = r;
    stuur(w);
  };
  if (b.naam != kProgrammaNaam || b.versie != kKoppelVersie) {
    weiger(Weigerreden::versie);
    beller_weg("A caller with another program or version was turned away.");
    return;
  }
  if (b.code != code_) {
    weiger(Weigerreden::code);
    if (++foute_codes_ >= kFouteCodesMax) {
      einde_zonder_koppeling("Three callers gave a wrong code: the waiting has ended.");
      return;
    }
    beller_weg("A caller gave a wrong code (" + std::to_string(foute_codes_) + " of " +
               std::to_string(kFouteCodesMax) + ").");
    return;
  }
  if (b.standcode != standcode(p_.spel)) {
    weiger(Weigerreden::stand);
    beller_weg("A caller has another game on its board; it was turned away.");
    return;
  }
  // A link that broke keeps its sides when it is made again.
  const Kleur mijn = kant_.value_or(Kleur::wit);
  Bericht w = bericht(Berichtsoort::welkom);
  w.zijde = mijn == Kleur::wit ? Zijde::zwart : Zijde::wit;
  w.zetnummer = zetnummer_;
  w.standcode = standcode(p_.spel);
  stuur(w);
  aangenomen_hallo_ = b;
  gekoppeld_met(mijn);
}

void Koppeling::behandel_welkom(const Bericht& b) {
  if (b.standcode != standcode(p_.spel)) {
    einde_zonder_koppeling(weigertekst(Weigerreden::stand));
    return;
  }
  zetnummer_ = b.zetnummer;
  gekoppeld_met(b.zijde == Zijde::wit ? Kleur::wit : Kleur::zwart);
}

void Koppeling::behandel_gekoppeld(const Bericht& b) {
  if (controle_verwacht_ && b.soort != Berichtsoort::controle)
    return fout_van_overkant("a change without its position check");
  controle_verwacht_ = false;
  switch (b.soort) {
    case Berichtsoort::zet: return zet_van_overkant(b);
    case Berichtsoort::poging: return poging_van_overkant(b);
    case Berichtsoort::controle:
      if (b.zetnummer != zetnummer_ || b.standcode != standcode(p_.spel))
        verbreek("The two boards differ (move " + std::to_string(zetnummer_) + " here, " +
                 std::to_string(b.zetnummer) + " at the other computer): the link with " +
                 overkant_ + " was closed. This board keeps its game.");
      return;
    case Berichtsoort::aanbod: return aanbod_van_overkant(b);
    case Berichtsoort::akkoord:
    case Berichtsoort::afgewezen: return antwoord_van_overkant(b);
    case Berichtsoort::ping: return;
    case Berichtsoort::doei:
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
  }
}

void Koppeling::zet_van_overkant(const Bericht& b) {
  const Kleur hij = andere(*kant_);
  if (!aan_zet(hij)) return fout_van_overkant("a move out of turn");
  if (b.van == kRokadeZet) {
    if (!p_.rokade.rokade_van_overkant(b.naar)) return fout_van_overkant("a castle this board does not allow");
    ++zetnummer_;
    controle_verwacht_ = true;
    return;
  }
  // As its first click found it: a piece of the side to move.
  const std::string& code = p_.spel.bord[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant("a move of a piece that is not its own");
  if (proefzet(p_.spel, b.van, b.naar).uitslag == Zetuitslag::geweigerd)
    return fout_van_overkant("a move the rules refuse");
  p_.invoer.zet_van_overkant(b.van, b.naar);
  ++zetnummer_;
  controle_verwacht_ = true;
}

void Koppeling::poging_van_overkant(const Bericht& b) {
  const Kleur hij = andere(*kant_);
  if (!aan_zet(hij)) return fout_van_overkant("a move out of turn");
  const std::string& code = p_.spel.bord[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant("a move of a piece that is not its own");
  const Proefzet proef = proefzet(p_.spel, b.van, b.naar);
  if (proef.uitslag != Zetuitslag::geweigerd) return fout_van_overkant("a refused move that this board allows");
  // The refused click took its snapshot, and may have cost a castling
  // right or counted a piece; the board itself did not change.
  Spel& s = p_.spel;
  s.vorig_bord = proef.na.vorig_bord;
  s.rokade = proef.na.rokade;
  s.geslagen = proef.na.geslagen;
  for (int t = 0; t < kAantalTellers; ++t) {
    const auto i = static_cast<unsigned>(t);
    if (proef.na.tellers[i] != s.tellers[i]) zet_teller(s, p_.scherm, t, proef.na.tellers[i]);
  }
  controle_verwacht_ = true;
}

void Koppeling::aanbod_van_overkant(const Bericht& b) {
  // Offers that cross each other, or an offer made before a move that
  // crossed it, are declined.
  if (aanbod_ || b.zetnummer != zetnummer_) {
    stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
    return;
  }
  const bool ja = p_.scherm.vraag(b.voorstel == Voorstel::nieuw
                                      ? "The other computer offers a new game. Do you agree?"
                                      : "The other computer offers to undo the last move. Do you agree?");
  if (fase_ != Koppelfase::gekoppeld) return;  // the link went while the question was open
  if (!ja) {
    stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
    return;
  }
  voer_uit(b.voorstel);
  stuur_met_controle(voorstel_bericht(Berichtsoort::akkoord, b.voorstel, b.zetnummer));
}

void Koppeling::antwoord_van_overkant(const Bericht& b) {
  if (!aanbod_ || *aanbod_ != b.voorstel || b.zetnummer != aanbod_nummer_)
    return fout_van_overkant("an answer to no offer");
  aanbod_.reset();
  if (b.soort == Berichtsoort::akkoord) {
    voer_uit(b.voorstel);
    controle_verwacht_ = true;
    p_.scherm.bericht("The other computer agreed");
  } else {
    p_.scherm.bericht("The other computer declined");
  }
}

void Koppeling::voer_uit(Voorstel v) {
  if (v == Voorstel::nieuw) p_.opstelling.nieuw();
  else p_.ongedaan.terugnemen();
  ++zetnummer_;
}

// --- Time -------------------------------------------------------------------

void Koppeling::tik() {
  // Closed lines go here, never inside one of their own reports.
  if (in_lijn_ == 0 && !verwerkend_) afval_.clear();
  const auto t = nu();
  switch (fase_) {
    case Koppelfase::bellen:
      if (t > handdruk_tot_) einde_zonder_koppeling("The other computer did not answer. No link was made.");
      break;
    case Koppelfase::handdruk:
      if (t > handdruk_tot_) {
        if (rol_ == Rol::beller)
          einde_zonder_koppeling("The other computer did not answer the greeting. No link was made.");
        else
          beller_weg("A caller did not greet in time; it was turned away.");
      } else if (rol_ == Rol::beller && lijn_ && lijn_->staand() && t - hallo_op_ >= tijden.hallo) {
        stuur(hallo());
        hallo_op_ = t;
      }
      break;
    case Koppelfase::gekoppeld:
      if (t - ontvangen_op_ >= tijden.stilte)
        verbreek("The link with " + overkant_ + " was lost: nothing came for " +
                 std::to_string(tijden.stilte / 1000) +
                 " seconds. The game stays on the board; call again to go on with it.");
      else if (t - verstuurd_op_ >= tijden.ping)
        stuur(bericht(Berichtsoort::ping));
      break;
    default:
      break;
  }
}

}  // namespace ruitbord
