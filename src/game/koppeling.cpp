#include "game/koppeling.h"

#include <random>

#include "game/proefzet.h"
#include "game/standcode.h"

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

Tekstsoort vraag_van(Voorstel v) {
  switch (v) {
    case Voorstel::nieuw: return Tekstsoort::vraag_nieuw;
    case Voorstel::ongedaan: return Tekstsoort::vraag_ongedaan;
    case Voorstel::remise: return Tekstsoort::vraag_remise;
  }
  return Tekstsoort::vraag_nieuw;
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

Tekstsoort Koppeling::leesfout_soort(Leesfout f) {
  switch (f) {
    case Leesfout::te_lang: return Tekstsoort::te_lange_regel;
    case Leesfout::onbekend: return Tekstsoort::onbekend_bericht;
    case Leesfout::misvormd: return Tekstsoort::misvormd_bericht;
  }
  return Tekstsoort::misvormd_bericht;
}

bool Koppeling::is_aan_zet(Kleur k) const { return spel_.spel_nu().beurt() == k; }

void Koppeling::zet_fase(Koppelfase f, const Tekst& tekst) {
  fase_ = f;
  scherm_.koppelstand(f, tekst);
  if (bij_fase) bij_fase(f);
}

// --- Starting and stopping ------------------------------------------------

void Koppeling::wachten(const std::string& code, const Tekst& waar) {
  code_ = code;
  waar_ = waar;
  rol_ = Rol::wachter;
  foute_codes_ = 0;
  aangenomen_hallo_.reset();
  zet_fase(Koppelfase::wachten, {.soort = Tekstsoort::wacht_op_oproep, .delen = {waar}});
}

void Koppeling::neem_lijn(std::unique_ptr<Lijn> lijn) {
  lijn_ = std::move(lijn);
  lijn_->zet_ontvanger(this);
  overkant_ = lijn_->naam();
  lezer_ = Koppellezer{versie_};
}

void Koppeling::bellen(const std::string& code, const std::string& wie) {
  code_ = code;
  rol_ = Rol::beller;
  overkant_ = wie;
  overname_.reset();
  schaakovername_.reset();
  welkom_.reset();
  handdruk_tot_ = nu() + tijden.handdruk;
  zet_fase(Koppelfase::bellen, {.soort = Tekstsoort::belt, .naam = wie});
}

void Koppeling::verbonden(std::unique_ptr<Lijn> lijn) {
  if (fase_ != Koppelfase::bellen) {
    lijn->sluit();
    afval_.push_back(std::move(lijn));
    return;
  }
  // The first version while Ruitbord's rules are played: any waiting side
  // plays them. Standard chess needs the second.
  versie_ = standaard() ? kKoppelVersie : kEersteVersie;
  neem_lijn(std::move(lijn));
  ontvangen_op_ = nu();
  handdruk_tot_ = ontvangen_op_ + tijden.handdruk;
  stuur(hallo());
  hallo_op_ = nu();
  zet_fase(Koppelfase::handdruk, {.soort = Tekstsoort::verbonden, .naam = overkant_});
}

void Koppeling::mislukt(const Tekst& reden) {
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
      remise_met_zet_ = false;
      scherm_.titel_koppeling({});
      zet_fase(Koppelfase::los, {Tekstsoort::koppeling_beeindigd});
      break;
    case Koppelfase::handdruk:
      // A caller asked whether to take over a game says goodbye.
      if (overname_vraag_) stuur(bericht(Berichtsoort::doei));
      [[fallthrough]];
    case Koppelfase::wachten:
    case Koppelfase::bellen:
      sluit_lijn();
      zet_fase(kant_ ? Koppelfase::verbroken : Koppelfase::los, {Tekstsoort::geannuleerd});
      break;
    case Koppelfase::verbroken:
      kant_.reset();
      zet_fase(Koppelfase::los, {});
      break;
    case Koppelfase::los:
      break;
  }
}

void Koppeling::beeindigen() {
  stoppen();
  if (fase_ == Koppelfase::verbroken) stoppen();
}

void Koppeling::opnieuw_wachten() {
  if (fase_ != Koppelfase::verbroken || rol_ != Rol::wachter) return;
  foute_codes_ = 0;
  aangenomen_hallo_.reset();
  zet_fase(Koppelfase::wachten, {.soort = Tekstsoort::wacht_op_oproep, .delen = {waar_}});
}

void Koppeling::sluit_lijn() {
  sluit_gasten();
  if (lijn_) {
    lijn_->sluit();
    afval_.push_back(std::move(lijn_));
  }
  wachtrij_.clear();
  lezer_ = Koppellezer{versie_};
  controle_verwacht_ = false;
  open_aanbod_.reset();
  overname_.reset();
  schaakovername_.reset();
  welkom_.reset();
  if (aanbod_vraag_ || overname_vraag_ || opgeven_vraag_) scherm_.vraag_intrekken();
  aanbod_vraag_ = overname_vraag_ = opgeven_vraag_ = 0;
}

void Koppeling::einde_zonder_koppeling(const Tekst& melding) {
  sluit_lijn();
  zet_fase(kant_ ? Koppelfase::verbroken : Koppelfase::los, melding);
  scherm_.melding(melding);
}

void Koppeling::verbreek(const Tekst& melding, Koppelfase na) { verbreek_met(melding, na, {}, nullptr); }

void Koppeling::verbreek_met(const Tekst& melding, Koppelfase na, const Tekst& keuze, std::function<void()> gekozen) {
  sluit_lijn();
  aanbod_.reset();
  remise_met_zet_ = false;
  scherm_.titel_koppeling({});
  zet_fase(na, melding);
  if (gekozen) scherm_.melding_met_keuze(melding, keuze, std::move(gekozen));
  else scherm_.melding(melding);
}

void Koppeling::verloren(const Tekst& reden) {
  if (rol_ == Rol::beller) {
    verbreek({.soort = Tekstsoort::verloren_beller, .naam = overkant_, .delen = {reden}});
    return;
  }
  // The waiting side waits again, on the same port with the same code, for
  // the same caller or a new one.
  foute_codes_ = 0;
  aangenomen_hallo_.reset();
  verbreek({.soort = Tekstsoort::verloren_wachter, .naam = overkant_, .naam2 = code_, .delen = {reden, waar_}},
           Koppelfase::wachten);
}

void Koppeling::fout_van_overkant(Tekstsoort wat) {
  const Tekst melding{.soort = Tekstsoort::fout_van_overkant, .naam = overkant_, .delen = {{wat}}};
  if (rol_ != Rol::wachter) return verbreek(melding);
  // The waiting side does not wait again by itself after bad input, which
  // may come again; its player may have it wait again as it did.
  verbreek_met(melding, Koppelfase::verbroken, {Tekstsoort::opnieuw_wachten}, [this] { opnieuw_wachten(); });
}

void Koppeling::gekoppeld_met(Kleur kant) {
  kant_ = kant;
  aanbod_.reset();
  remise_met_zet_ = false;
  controle_verwacht_ = false;
  ontvangen_op_ = verstuurd_op_ = nu();
  venster_ = ontvangen_op_;
  regels_in_venster_ = 0;
  spel_.voor_twee_computers();
  scherm_.titel_koppeling({.soort = Tekstsoort::titel_gekoppeld, .naam = overkant_});
  zet_fase(Koppelfase::gekoppeld, {.soort = Tekstsoort::gekoppeld, .naam = overkant_, .kleur = kant});
  scherm_.bericht({.soort = Tekstsoort::speelt_hier, .kleur = kant});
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
  c.standcode = eigen_standcode();
  lijn_->stuur(schrijf_bericht(b) + schrijf_bericht(c));
  verstuurd_op_ = nu();
}

Bericht Koppeling::hallo() const {
  Bericht b = bericht(Berichtsoort::hallo);
  b.naam = std::string(kProgrammaNaam);
  b.versie = versie_;
  b.code = code_;
  b.zetnummer = zetnummer_;
  b.standcode = eigen_standcode();
  if (versie_ >= 2) b.spelsoort = standaard() ? Spelsoort::standaard : Spelsoort::ruitbord;
  return b;
}

std::uint64_t Koppeling::eigen_standcode() const {
  return standaard() ? standcode(spel_.schaakpartij()) : standcode(spel_.spel_nu());
}

// --- What this computer does ------------------------------------------------

bool Koppeling::gekoppeld() const {
  return fase_ == Koppelfase::handdruk || fase_ == Koppelfase::gekoppeld;
}

std::optional<Tekst> Koppeling::niet_aan_zet() const {
  if (fase_ == Koppelfase::handdruk) return Tekst{Tekstsoort::wacht_op_overkant};
  if (fase_ != Koppelfase::gekoppeld) return std::nullopt;
  if (controle_verwacht_) return Tekst{Tekstsoort::wacht_op_overkant};
  if (aanbod_) return Tekst{Tekstsoort::wacht_op_antwoord};
  // A draw offer of the other computer is declined by a move here.
  if (open_aanbod_ && open_aanbod_->voorstel != Voorstel::remise) return Tekst{Tekstsoort::eerst_antwoorden};
  if (!is_aan_zet(*kant_)) return Tekst{.soort = Tekstsoort::speelt_daar, .kleur = andere(*kant_)};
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
  b.promotie = spel_.laatste_promotie();
  remise_afgewezen_door_zet();
  ++zetnummer_;
  stuur_met_controle(b);
  stuur_remise_met_zet();
}

void Koppeling::remise_afgewezen_door_zet() {
  if (!open_aanbod_ || open_aanbod_->voorstel != Voorstel::remise) return;
  const OpenAanbod a = *open_aanbod_;
  open_aanbod_.reset();
  aanbod_vraag_ = 0;
  scherm_.vraag_intrekken();
  stuur(voorstel_bericht(Berichtsoort::afgewezen, a.voorstel, a.zetnummer));
}

void Koppeling::stuur_remise_met_zet() {
  if (!remise_met_zet_) return;
  remise_met_zet_ = false;
  // A move that ended the game leaves nothing to offer.
  if (fase_ != Koppelfase::gekoppeld || spel_.schaakpartij().uitslag()) return;
  aanbod_ = Voorstel::remise;
  aanbod_nummer_ = zetnummer_;
  stuur(voorstel_bericht(Berichtsoort::aanbod, Voorstel::remise, zetnummer_));
  scherm_.bericht({Tekstsoort::wacht_op_antwoord});
}

void Koppeling::zet_geweigerd(int van, int naar) {
  // A refused move of standard chess changes nothing to tell.
  if (fase_ != Koppelfase::gekoppeld || standaard()) return;
  Bericht b = bericht(Berichtsoort::poging);
  b.van = van;
  b.naar = naar;
  stuur_met_controle(b);
}

void Koppeling::rokade_gedaan(int K) {
  if (fase_ != Koppelfase::gekoppeld) return;
  Bericht b = bericht(Berichtsoort::zet);
  // Standard chess castles by the king's two squares towards its rook: the
  // Castle command's castle is the king's side one.
  b.van = standaard() ? K : kRokadeZet;
  b.naar = standaard() ? K - 20 : K;
  remise_afgewezen_door_zet();
  ++zetnummer_;
  stuur_met_controle(b);
  stuur_remise_met_zet();
}

bool Koppeling::aanbieden(Aanbod aanbod) {
  if (!gekoppeld()) return false;
  // The link carries offers of a new game and of an undo, and in standard
  // chess draw offers and resigning.
  const bool schaak = aanbod == Aanbod::remise || aanbod == Aanbod::opgeven;
  if (schaak && (versie_ < 2 || !standaard())) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return true;
  }
  const Voorstel voorstel = aanbod == Aanbod::nieuw      ? Voorstel::nieuw
                            : aanbod == Aanbod::ongedaan ? Voorstel::ongedaan
                                                         : Voorstel::remise;
  if (fase_ != Koppelfase::gekoppeld || controle_verwacht_) {
    scherm_.bericht({Tekstsoort::wacht_op_overkant});
    return true;
  }
  // A draw offer that waits for this player's move: Offer draw takes it
  // back; the other offers wait until it went.
  if (remise_met_zet_) {
    if (aanbod == Aanbod::remise) {
      remise_met_zet_ = false;
      scherm_.bericht({Tekstsoort::remise_ingetrokken});
    } else {
      scherm_.bericht({Tekstsoort::remise_met_zet});
    }
    return true;
  }
  if (aanbod_) {
    scherm_.bericht({Tekstsoort::wacht_op_antwoord});
    return true;
  }
  if (open_aanbod_) {
    scherm_.bericht({Tekstsoort::eerst_antwoorden});
    return true;
  }
  if (aanbod == Aanbod::opgeven) {
    // Only on this side's own turn, so that no move of the other side can
    // cross it.
    if (!is_aan_zet(*kant_)) {
      scherm_.bericht({.soort = Tekstsoort::speelt_daar, .kleur = andere(*kant_)});
      return true;
    }
    const int vraag = opgeven_vraag_ = ++vraagnummer_;
    const int nummer = zetnummer_;
    scherm_.vraag({.soort = Tekstsoort::vraag_opgeven, .kleur = *kant_},
                  [this, vraag, nummer](bool ja) { opgeven_beantwoord(vraag, nummer, ja); });
    return true;
  }
  if (voorstel == Voorstel::remise && is_aan_zet(*kant_)) {
    // As the Laws of Chess have it: a draw is offered with one's move, and
    // the other side declines it by moving. Until the move, the offer is
    // this player's to take back.
    remise_met_zet_ = true;
    scherm_.bericht({Tekstsoort::remise_met_zet});
    return true;
  }
  aanbod_ = voorstel;
  aanbod_nummer_ = zetnummer_;
  stuur(voorstel_bericht(Berichtsoort::aanbod, voorstel, zetnummer_));
  switch (voorstel) {
    case Voorstel::nieuw: scherm_.bericht({Tekstsoort::nieuw_aangeboden}); break;
    case Voorstel::ongedaan: scherm_.bericht({Tekstsoort::ongedaan_aangeboden}); break;
    case Voorstel::remise: scherm_.bericht({Tekstsoort::wacht_op_antwoord}); break;
  }
  return true;
}

void Koppeling::opgeven_beantwoord(int vraag, int nummer, bool ja) {
  if (vraag != opgeven_vraag_) return;
  opgeven_vraag_ = 0;
  // Nothing changed while the player thought: no offer came, no line broke.
  if (!ja || fase_ != Koppelfase::gekoppeld || nummer != zetnummer_ || controle_verwacht_ || aanbod_ ||
      open_aanbod_ || !is_aan_zet(*kant_) || spel_.schaakpartij().uitslag())
    return;
  const Tegenpartij::Bezig bezig(this);
  spel_.opgegeven(*kant_);
  ++zetnummer_;
  stuur_met_controle(bericht(Berichtsoort::opgeven));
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

void Koppeling::lijn_gesloten() { lijn_fout({Tekstsoort::lijn_dicht}); }

void Koppeling::lijn_fout(const Tekst& reden) {
  const Scherm::ZonderWachten zonder_wachten(scherm_);
  ++in_lijn_;
  switch (fase_) {
    case Koppelfase::gekoppeld:
      verloren(reden);
      break;
    case Koppelfase::handdruk:
    case Koppelfase::wachten:
    case Koppelfase::bellen:
      einde_zonder_koppeling({.soort = Tekstsoort::geen_koppeling, .delen = {reden}});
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
  if (const auto* f = std::get_if<Leesfout>(&b)) return fout_van_overkant(leesfout_soort(*f));
  if (std::holds_alternative<Vloed>(b)) return fout_van_overkant(Tekstsoort::vloed);
  behandel_gekoppeld(std::get<Bericht>(b));
}

void Koppeling::behandel_gekoppeld(const Bericht& b) {
  if (controle_verwacht_ && b.soort != Berichtsoort::controle)
    return fout_van_overkant(Tekstsoort::zonder_controle);
  controle_verwacht_ = false;
  switch (b.soort) {
    case Berichtsoort::zet: return zet_van_overkant(b);
    case Berichtsoort::poging: return poging_van_overkant(b);
    case Berichtsoort::controle:
      if (b.zetnummer != zetnummer_ || b.standcode != eigen_standcode())
        verbreek({.soort = Tekstsoort::borden_verschillen, .naam = overkant_, .getal = zetnummer_, .getal2 = b.zetnummer});
      return;
    case Berichtsoort::aanbod: return aanbod_van_overkant(b);
    case Berichtsoort::akkoord:
    case Berichtsoort::afgewezen: return antwoord_van_overkant(b);
    case Berichtsoort::ping: return;
    case Berichtsoort::doei:
      if (rol_ == Rol::wachter) return verloren({Tekstsoort::overkant_stopte_reden});
      verbreek({Tekstsoort::overkant_stopte});
      return;
    case Berichtsoort::hallo:
      // A caller on a serial cable greets again until it hears an answer;
      // its greeting may come twice.
      if (rol_ == Rol::wachter && aangenomen_hallo_ && b == *aangenomen_hallo_) return;
      [[fallthrough]];
    case Berichtsoort::welkom:
    case Berichtsoort::geweigerd:
      return fout_van_overkant(Tekstsoort::groet_midden);
    case Berichtsoort::opgeven: return opgeven_van_overkant();
    case Berichtsoort::veld:
    case Berichtsoort::stand:
    case Berichtsoort::bord:
    case Berichtsoort::begin:
    case Berichtsoort::gespeeld:
    case Berichtsoort::einde:
      return fout_van_overkant(Tekstsoort::overname_midden);
  }
}

void Koppeling::zet_van_overkant(const Bericht& b) {
  const Kleur hij = andere(*kant_);
  if (!is_aan_zet(hij)) return fout_van_overkant(Tekstsoort::buiten_beurt);
  if (open_aanbod_) return fout_van_overkant(Tekstsoort::zet_bij_aanbod);
  // The side a draw was offered to moved: that declines it. Its DECLINE
  // comes first; a move without one declines it all the same.
  if (aanbod_ == Voorstel::remise) {
    aanbod_.reset();
    scherm_.bericht({Tekstsoort::remise_afgewezen});
  }
  if (b.van == kRokadeZet) {
    // Ruitbord's castle; standard chess castles by the king's move.
    if (standaard() || !spel_.rokade_van_overkant(b.naar)) return fout_van_overkant(Tekstsoort::rokade_niet);
    ++zetnummer_;
    controle_verwacht_ = true;
    return;
  }
  // As its first click found it: a piece of the side to move.
  const std::string& code = spel_.spel_nu().bord()[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant(Tekstsoort::niet_eigen_stuk);
  // Ruitbord's pawns do not promote.
  if ((b.promotie && !standaard()) || spel_.proefzet(b.van, b.naar, b.promotie).uitslag == Zetuitslag::geweigerd)
    return fout_van_overkant(Tekstsoort::regels_weigeren);
  spel_.zet_van_overkant(b.van, b.naar, b.promotie);
  ++zetnummer_;
  controle_verwacht_ = true;
}

void Koppeling::poging_van_overkant(const Bericht& b) {
  // A refused click of standard chess changes nothing, and is never sent.
  if (standaard()) return fout_van_overkant(Tekstsoort::misvormd_bericht);
  const Kleur hij = andere(*kant_);
  if (!is_aan_zet(hij)) return fout_van_overkant(Tekstsoort::buiten_beurt);
  if (open_aanbod_) return fout_van_overkant(Tekstsoort::zet_bij_aanbod);
  const std::string& code = spel_.spel_nu().bord()[b.van];
  if (code.empty() || is_van(code, andere(hij))) return fout_van_overkant(Tekstsoort::niet_eigen_stuk);
  const Proefzet proef = spel_.proefzet(b.van, b.naar, std::nullopt);
  if (proef.uitslag != Zetuitslag::geweigerd) return fout_van_overkant(Tekstsoort::weigering_toegestaan);
  // The refused click took its snapshot, and may have cost a castling
  // right or counted a piece; the board itself did not change.
  spel_.poging_van_overkant(proef);
  controle_verwacht_ = true;
}

void Koppeling::aanbod_van_overkant(const Bericht& b) {
  const bool remise = b.voorstel == Voorstel::remise;
  // Ruitbord's rules know no draw.
  if (remise && !standaard()) return fout_van_overkant(Tekstsoort::misvormd_bericht);
  // Offers that cross each other, an offer made before a move that crossed
  // it, or a draw offered in a game that has ended, are declined.
  if (aanbod_ || open_aanbod_ || b.zetnummer != zetnummer_ || (remise && spel_.schaakpartij().uitslag())) {
    stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
    return;
  }
  open_aanbod_ = OpenAanbod{b.voorstel, b.zetnummer};
  const int vraag = aanbod_vraag_ = ++vraagnummer_;
  // A draw offer names the side that offers it.
  Tekst tekst{vraag_van(b.voorstel)};
  if (remise) tekst.kleur = andere(*kant_);
  scherm_.vraag(tekst, [this, vraag](bool ja) { beantwoord(vraag, ja); });
}

void Koppeling::opgeven_van_overkant() {
  if (!standaard()) return fout_van_overkant(Tekstsoort::misvormd_bericht);
  const Kleur hij = andere(*kant_);
  // As its own side sends it: on its turn, with no offer of its own open,
  // in a game that goes on.
  if (!is_aan_zet(hij)) return fout_van_overkant(Tekstsoort::buiten_beurt);
  if (open_aanbod_) return fout_van_overkant(Tekstsoort::zet_bij_aanbod);
  if (spel_.schaakpartij().uitslag()) return fout_van_overkant(Tekstsoort::regels_weigeren);
  spel_.opgegeven(hij);
  ++zetnummer_;
  controle_verwacht_ = true;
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
    return fout_van_overkant(Tekstsoort::antwoord_zonder_aanbod);
  aanbod_.reset();
  if (b.soort == Berichtsoort::akkoord) {
    // The change that the ACCEPT carries follows with its position check.
    controle_verwacht_ = true;
    if (zetnummer_ != aanbod_nummer_) {
      // The offer crossed a change of the game: it no longer fits, and this
      // board stays as it is. The check that follows then tells whether
      // the other board changed.
      stuur(voorstel_bericht(Berichtsoort::afgewezen, b.voorstel, b.zetnummer));
      scherm_.bericht({b.voorstel == Voorstel::remise ? Tekstsoort::remise_afgewezen : Tekstsoort::afgewezen});
      return;
    }
    voer_uit(b.voorstel);
    scherm_.bericht({Tekstsoort::akkoord});
  } else {
    scherm_.bericht({b.voorstel == Voorstel::remise ? Tekstsoort::remise_afgewezen : Tekstsoort::afgewezen});
  }
}

void Koppeling::voer_uit(Voorstel v) {
  // The game changes otherwise than by this player's move: a draw offer
  // that waited for it no longer fits.
  remise_met_zet_ = false;
  switch (v) {
    case Voorstel::nieuw: spel_.nieuw_spel(); break;
    case Voorstel::ongedaan: spel_.zet_terug(); break;
    case Voorstel::remise: spel_.remise_afgesproken(); break;
  }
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
      for (Gast* g : te_laat) gast_weg(*g, {Tekstsoort::gast_te_laat});
      break;
    }
    case Koppelfase::bellen:
      if (t > handdruk_tot_) einde_zonder_koppeling({Tekstsoort::geen_antwoord});
      break;
    case Koppelfase::handdruk:
      if (overname_vraag_) {
        // The player thinks about the other computer's game; the line stays.
        if (t - ontvangen_op_ >= tijden.stilte)
          einde_zonder_koppeling({.soort = Tekstsoort::geen_koppeling, .delen = {stilte()}});
        else if (t - verstuurd_op_ >= tijden.ping)
          stuur(bericht(Berichtsoort::ping));
      } else if (t > handdruk_tot_) {
        einde_zonder_koppeling({Tekstsoort::geen_groet});
      } else if (lijn_ && lijn_->staand() && t - hallo_op_ >= tijden.hallo) {
        stuur(hallo());
        hallo_op_ = t;
      }
      break;
    case Koppelfase::gekoppeld:
      if (t - ontvangen_op_ >= tijden.stilte)
        verloren(stilte());
      else if (t - verstuurd_op_ >= tijden.ping)
        stuur(bericht(Berichtsoort::ping));
      break;
    default:
      break;
  }
}

}  // namespace ruitbord
