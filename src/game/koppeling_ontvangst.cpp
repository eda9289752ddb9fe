// How a link is made: the waiting side greets its callers, several at once,
// and the caller hears its answer. A caller whose board holds another game,
// or plays by other rules, is offered the waiting side's game.
#include <algorithm>

#include "game/koppeling.h"
#include "game/standcode.h"

namespace ruitbord {

namespace {
constexpr int kFouteCodesMax = 3;

Bericht bericht_doei() {
  Bericht b;
  b.soort = Berichtsoort::doei;
  return b;
}

Bericht geweigerd(Weigerreden r) {
  Bericht b;
  b.soort = Berichtsoort::geweigerd;
  b.reden = r;
  return b;
}

Spelsoort spelsoort_van(Regelset r) { return r == Regelset::standaard ? Spelsoort::standaard : Spelsoort::ruitbord; }
Regelset regelset_van(std::optional<Spelsoort> s) {
  return s == Spelsoort::standaard ? Regelset::standaard : Regelset::ruitbord;
}

// A game of standard chess that nobody has played yet.
bool onbespeeld(const Schaakpartij& p) {
  return p.gespeeld() == 0 && !p.uitslag() && p.beginstand() == chess::Position::start();
}

Tekst weigertekst(Weigerreden r) {
  switch (r) {
    case Weigerreden::code: return {Tekstsoort::weigert_code};
    case Weigerreden::versie: return {Tekstsoort::weigert_versie};
    case Weigerreden::bezet: return {Tekstsoort::weigert_bezet};
    case Weigerreden::stand: return {Tekstsoort::weigert_stand};
  }
  return {Tekstsoort::geen_koppeling_kaal};
}
}  // namespace

// --- The waiting side's guests ----------------------------------------------

Koppeling::Gast::Gast(Koppeling& koppeling, std::unique_ptr<Lijn> l, std::int64_t t)
    : k(koppeling), lijn(std::move(l)), tot(t) {}

void Koppeling::Gast::ontvangen(std::string_view bytes) {
  if (weg) return;
  const Scherm::ZonderWachten zonder_wachten(k.scherm_);
  for (auto& g : lezer.lees(bytes)) gelezen.push_back(std::move(g));
  ++k.in_lijn_;
  k.gast_gelezen(*this);
  --k.in_lijn_;
}

void Koppeling::Gast::lijn_gesloten() { lijn_fout({Tekstsoort::gast_lijn_dicht}); }

void Koppeling::Gast::lijn_fout(const Tekst& reden) {
  if (weg) return;
  const Scherm::ZonderWachten zonder_wachten(k.scherm_);
  ++k.in_lijn_;
  // A cable that broke ends the waiting; a caller that went leaves room. A
  // caller of the first version goes when told that standard chess is
  // played here.
  if (lijn->staand()) k.einde_zonder_koppeling({.soort = Tekstsoort::geen_koppeling, .delen = {reden}});
  else if (eerste_versie) k.gast_weg(*this, {Tekstsoort::gast_versie});
  else k.gast_weg(*this, {.soort = Tekstsoort::gast_weg, .delen = {reden}});
  --k.in_lijn_;
}

void Koppeling::beller(std::unique_ptr<Lijn> lijn) {
  if (fase_ != Koppelfase::wachten) {
    lijn->stuur(schrijf_bericht(geweigerd(Weigerreden::bezet)));
    lijn->sluit();
    afval_.push_back(std::move(lijn));
    return;
  }
  // Callers that do not greet cannot keep the door shut: the oldest guest
  // makes room for the newest.
  if (static_cast<int>(gasten_.size()) >= std::max(1, tijden.gasten)) gast_weg(*gasten_.front(), {});
  auto g = std::make_unique<Gast>(*this, std::move(lijn), nu() + tijden.eerste_regel);
  Gast& gast = *g;
  gasten_.push_back(std::move(g));
  gast.lijn->zet_ontvanger(&gast);
}

void Koppeling::wachten_op(std::unique_ptr<Lijn> lijn, const std::string& code) {
  wachten(code, letterlijk(lijn->naam()));
  // A standing line waits as long as it takes.
  auto g = std::make_unique<Gast>(*this, std::move(lijn), 0);
  Gast& gast = *g;
  gasten_.push_back(std::move(g));
  gast.lijn->zet_ontvanger(&gast);
}

void Koppeling::gast_gelezen(Gast& g) {
  if (g.weg) return;
  // Noise or the tail of an old line on a standing line, before a caller
  // greets, is forgotten.
  while (!g.gelezen.empty()) {
    const auto* b = std::get_if<Bericht>(&g.gelezen.front());
    if (b && b->soort == Berichtsoort::hallo) break;
    if (!g.lijn->staand()) {
      gast_weg(g, {.soort = Tekstsoort::gast_groet_niet, .naam = g.lijn->naam()});
      return;
    }
    g.gelezen.clear();
    g.lezer.opnieuw();
  }
  groet_gasten();
}

void Koppeling::groet_gasten() {
  if (fase_ != Koppelfase::wachten || bezig_ > 0) return;
  // Each greeting takes a guest away, or links it and ends the waiting.
  while (fase_ == Koppelfase::wachten) {
    const auto it = std::find_if(gasten_.begin(), gasten_.end(), [](const auto& g) { return !g->gelezen.empty(); });
    if (it == gasten_.end()) return;
    Gast& g = **it;
    const Bericht groet = std::get<Bericht>(g.gelezen.front());
    g.gelezen.pop_front();
    groet_gast(g, groet);
  }
}

void Koppeling::gast_weg(Gast& g, const Tekst& tekst) {
  if (g.weg) return;
  g.weg = true;
  if (g.lijn->staand()) {
    // The cable stays for the next caller.
    g.weg = false;
    g.gelezen.clear();
    g.lezer.opnieuw();
  } else {
    g.lijn->sluit();
    afval_.push_back(std::move(g.lijn));
    const auto it = std::find_if(gasten_.begin(), gasten_.end(), [&g](const auto& p) { return p.get() == &g; });
    if (it != gasten_.end()) {
      gast_afval_.push_back(std::move(*it));
      gasten_.erase(it);
    }
  }
  if (!tekst.leeg()) scherm_.koppelstand(fase_, tekst);
}

void Koppeling::sluit_gasten() {
  for (auto& g : gasten_) {
    g->weg = true;
    g->lijn->sluit();
    afval_.push_back(std::move(g->lijn));
    gast_afval_.push_back(std::move(g));
  }
  gasten_.clear();
}

void Koppeling::groet_gast(Gast& g, const Bericht& b) {
  const auto weiger = [&g](Weigerreden r) { g.lijn->stuur(schrijf_bericht(geweigerd(r))); };
  const bool tweede = b.versie == 2 && b.spelsoort;
  if (b.naam != kProgrammaNaam || (b.versie != kEersteVersie && !tweede)) {
    weiger(Weigerreden::versie);
    gast_weg(g, {Tekstsoort::gast_versie});
    return;
  }
  if (!tweede && standaard()) {
    // The first version plays Ruitbord's rules only. A caller of the
    // second greets again on the same line, in the second; one of the
    // first goes. A cable's caller repeats its greeting until it hears an
    // answer: the same greeting within that while is answered once.
    const std::int64_t t = nu();
    if (g.eerste_versie && *g.eerste_versie == b && t - g.eerste_versie_op <= tijden.hallo + 1000) return;
    weiger(Weigerreden::versie);
    g.eerste_versie = b;
    g.eerste_versie_op = t;
    if (g.tot) g.tot = t + tijden.eerste_regel;
    return;
  }
  if (b.code != code_) {
    weiger(Weigerreden::code);
    if (++foute_codes_ >= kFouteCodesMax) {
      einde_zonder_koppeling({Tekstsoort::drie_foute_codes});
      return;
    }
    gast_weg(g, {.soort = Tekstsoort::foute_code, .getal = foute_codes_, .getal2 = kFouteCodesMax});
    return;
  }
  // The caller's board holds another game, or plays by other rules: it is
  // offered this one, whole.
  const Spelsoort mijn_soort = spelsoort_van(spel_.regelset());
  const bool zelfde = b.standcode == eigen_standcode() && b.spelsoort.value_or(Spelsoort::ruitbord) == mijn_soort;
  std::optional<std::vector<Bericht>> overname;
  if (!zelfde) {
    overname = standaard() ? schaak_overname_regels(spel_.schaakpartij()) : overname_regels(spel_.spel_nu());
    if (!overname) {
      weiger(Weigerreden::stand);
      gast_weg(g, {Tekstsoort::gast_andere_stand});
      return;
    }
  }
  neem_gast(g);
  versie_ = tweede ? kKoppelVersie : kEersteVersie;
  lezer_.zet_versie(versie_);
  if (overname) {
    std::string regels;
    for (const Bericht& r : *overname) regels += schrijf_bericht(r);
    lijn_->stuur(regels);
  }
  // A link that broke keeps its sides when it is made again.
  const Kleur mijn = kant_.value_or(Kleur::wit);
  Bericht w;
  w.soort = Berichtsoort::welkom;
  w.zijde = andere(mijn);
  w.zetnummer = zetnummer_;
  w.standcode = eigen_standcode();
  // The second version names the rules both play: this side's.
  if (tweede) w.spelsoort = mijn_soort;
  stuur(w);
  aangenomen_hallo_ = b;
  gekoppeld_met(mijn);
  verwerk();
}

void Koppeling::neem_gast(Gast& g) {
  std::deque<Koppellezer::Gelezen> rest = std::move(g.gelezen);
  Koppellezer lezer = std::move(g.lezer);
  g.weg = true;
  std::unique_ptr<Lijn> lijn = std::move(g.lijn);
  const auto it = std::find_if(gasten_.begin(), gasten_.end(), [&g](const auto& p) { return p.get() == &g; });
  gast_afval_.push_back(std::move(*it));
  gasten_.erase(it);
  // The others are told that the waiting side is taken.
  for (auto& ander : gasten_) ander->lijn->stuur(schrijf_bericht(geweigerd(Weigerreden::bezet)));
  sluit_gasten();
  neem_lijn(std::move(lijn));
  lezer_ = std::move(lezer);
  for (auto& r : rest) {
    if (auto* m = std::get_if<Bericht>(&r)) wachtrij_.emplace_back(std::move(*m));
    else wachtrij_.emplace_back(std::get<Leesfout>(r));
  }
}

// --- The caller hears the answer --------------------------------------------

void Koppeling::behandel_handdruk(const Binnen& b) {
  const Bericht* m = std::get_if<Bericht>(&b);
  if (!m) {
    const Tekstsoort wat =
        std::holds_alternative<Leesfout>(b) ? leesfout_soort(std::get<Leesfout>(b)) : Tekstsoort::vloed;
    einde_zonder_koppeling({.soort = Tekstsoort::antwoordde_met, .delen = {{wat}}});
    return;
  }
  switch (m->soort) {
    case Berichtsoort::welkom: return behandel_welkom(*m);
    case Berichtsoort::geweigerd:
      if (m->reden == Weigerreden::versie && versie_ == kEersteVersie) {
        // A waiting side of the second version that plays standard chess:
        // greet again, in the second version, and it will say so.
        versie_ = kKoppelVersie;
        lezer_.zet_versie(versie_);
        stuur(hallo());
        hallo_op_ = nu();
        handdruk_tot_ = hallo_op_ + tijden.handdruk;
        return;
      }
      // A waiting side of the first version cannot play standard chess.
      if (m->reden == Weigerreden::versie && standaard()) return einde_zonder_koppeling({Tekstsoort::weigert_schaak});
      return einde_zonder_koppeling(weigertekst(m->reden));
    case Berichtsoort::ping: return;
    case Berichtsoort::veld:
    case Berichtsoort::stand:
      if (!overname_) overname_.emplace();
      if (schaakovername_ || !overname_->neem(*m)) einde_zonder_koppeling({Tekstsoort::overname_past_niet});
      return;
    case Berichtsoort::bord:
    case Berichtsoort::begin:
    case Berichtsoort::gespeeld:
    case Berichtsoort::einde:
      if (!schaakovername_) schaakovername_.emplace();
      if (overname_ || !schaakovername_->neem(*m)) einde_zonder_koppeling({Tekstsoort::overname_past_niet});
      return;
    default:
      einde_zonder_koppeling({Tekstsoort::geen_groet});
  }
}

void Koppeling::behandel_welkom(const Bericht& b) {
  const Kleur zijde = b.zijde;
  // A caller that goes on with a game keeps the side it played.
  if (kant_ && zijde != *kant_) {
    stuur(bericht_doei());
    einde_zonder_koppeling({.soort = Tekstsoort::andere_kant, .kleur = zijde, .kleur2 = *kant_});
    return;
  }
  // The rules the waiting side plays, which hold for both.
  const Regelset hun = regelset_van(b.spelsoort);
  if (hun == spel_.regelset() && b.standcode == eigen_standcode()) {
    overname_.reset();
    schaakovername_.reset();
    return gekoppeld_als_beller(b, false);
  }
  // The game handed over, whole and as the digest says; and whether it
  // has begun.
  bool past = false, begonnen = true;
  if (hun == Regelset::standaard) {
    past = schaakovername_ && schaakovername_->compleet() && standcode(schaakovername_->partij()) == b.standcode;
    begonnen = past && !onbespeeld(schaakovername_->partij());
  } else if (overname_ && overname_->compleet()) {
    const Spel daar = overname_->spel(spel_.spel_nu());
    past = standcode(daar) == b.standcode;
    begonnen = hun == spel_.regelset() ? !spel_.onbespeeld(daar) : !onbespeeld(daar);
  }
  if (!past) {
    einde_zonder_koppeling(weigertekst(Weigerreden::stand));
    return;
  }
  // Nothing to lose on a board nobody has played on yet, when the other
  // computer's game has not begun either.
  if (spel_.onbespeeld(spel_.spel_nu()) && !begonnen) return gekoppeld_als_beller(b, true);
  welkom_ = b;
  ontvangen_op_ = verstuurd_op_ = nu();
  const int vraag = overname_vraag_ = ++vraagnummer_;
  scherm_.vraag({.soort = Tekstsoort::vraag_overnemen, .naam = overkant_},
                  [this, vraag](bool ja) { overname_beantwoord(vraag, ja); });
}

void Koppeling::overname_beantwoord(int vraag, bool ja) {
  if (vraag != overname_vraag_ || fase_ != Koppelfase::handdruk || !welkom_) return;
  overname_vraag_ = 0;
  const Bericht w = *welkom_;
  welkom_.reset();
  if (!ja) {
    stuur(bericht_doei());
    einde_zonder_koppeling({.soort = Tekstsoort::geen_koppeling, .delen = {{Tekstsoort::spel_blijft}}});
    return;
  }
  gekoppeld_als_beller(w, true);
  verwerk();
}

void Koppeling::gekoppeld_als_beller(const Bericht& welkom, bool overnemen) {
  const Regelset hun = regelset_van(welkom.spelsoort);
  const bool andere_regels = overnemen && hun != spel_.regelset();
  if (overnemen) {
    // The waiting side's rules hold: this board takes them, then its game.
    if (andere_regels) spel_.speel_volgens_overkant(hun);
    if (hun == Regelset::standaard) spel_.neem_over(schaakovername_->partij());
    else spel_.neem_over(overname_->spel(spel_.spel_nu()));
  }
  overname_.reset();
  schaakovername_.reset();
  zetnummer_ = welkom.zetnummer;
  gekoppeld_met(welkom.zijde);
  if (andere_regels)
    scherm_.melding({.soort = Tekstsoort::regels_van_overkant,
                     .naam = overkant_,
                     .delen = {{hun == Regelset::standaard ? Tekstsoort::regels_standaard : Tekstsoort::regels_ruitbord}}});
}

}  // namespace ruitbord
