#include "game/overname.h"

#include "game/tellers.h"

namespace ruitbord {

namespace {
Bericht veldregel(bool vorig, int veld, const std::string& code) {
  Bericht b;
  b.soort = Berichtsoort::veld;
  b.vorig = vorig;
  b.naar = veld;
  b.stukcode = code;
  return b;
}
}  // namespace

std::optional<std::vector<Bericht>> overname_regels(const Spel& s) {
  std::vector<Bericht> uit;
  for (const bool vorig : {false, true}) {
    const Bord& bord = vorig ? s.vorig_bord() : s.bord();
    for (int veld = 11; veld <= 88; ++veld) {
      if (!is_veld(veld) || bord.leeg(veld)) continue;
      if (!overdraagbare_code(bord[veld])) return std::nullopt;
      uit.push_back(veldregel(vorig, veld, bord[veld]));
    }
  }
  const auto kant = s.beurt().kleur();
  if (!kant) return std::nullopt;
  if (!s.geslagen().empty() && !overdraagbare_code(s.geslagen())) return std::nullopt;
  Bericht st;
  st.soort = Berichtsoort::stand;
  st.zijde = *kant;
  for (unsigned i = 0; i < 2; ++i) {
    st.rokade[i] = s.rokade()[i + 1];
    if (st.rokade[i] != 0 && st.rokade[i] != 1) return std::nullopt;
  }
  st.stukcode = s.geslagen();
  for (unsigned t = 0; t < kAantalTellers; ++t) {
    if (s.tellers()[t] < 0 || s.tellers()[t] > kTellerMax[t]) return std::nullopt;
    st.tellers[t] = s.tellers()[t];
  }
  uit.push_back(st);
  return uit;
}

bool Overname::neem(const Bericht& b) {
  if (compleet_) return false;
  if (b.soort == Berichtsoort::veld) {
    auto& gezien = b.vorig ? vorig_gezien_ : gezien_;
    const auto i = static_cast<std::size_t>(b.naar);
    if (gezien.test(i)) return false;
    gezien.set(i);
    (b.vorig ? st_.vorig_bord : st_.bord).zet(b.naar, b.stukcode);
    return true;
  }
  if (b.soort != Berichtsoort::stand) return false;
  st_.beurt = b.zijde;
  st_.rokade[1] = b.rokade[0];
  st_.rokade[2] = b.rokade[1];
  st_.geslagen = b.stukcode;
  st_.tellers = b.tellers;
  compleet_ = true;
  return true;
}

Spel Overname::spel(const Spel& basis) const {
  Spel s = basis;
  s.neem_positie(st_);
  return s;
}

void zet_spel_over(Spel& s, Scherm& scherm, const Spel& nieuw) {
  // The counters were within their range when they were handed over.
  s.neem_positie(nieuw.positie());
  s.klik_klaar();
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    scherm.plaatje(veld, plaatje_voor(s.bord()[veld], veld).value_or(leeg_plaatje(veld)));
  }
  for (int t = 0; t < kAantalTellers; ++t) zet_teller(s, scherm, t, nieuw.tellers()[static_cast<unsigned>(t)]);
  scherm.zetlijsten_leeg();
  scherm.movefr_opschrift({Tekstsoort::zet_van});
}

bool onbespeeld(const Spel& s) {
  if (s.beurt() != Kleur::wit || s.rokade()[1] != 0 || s.rokade()[2] != 0) return false;
  for (int t : s.tellers())
    if (t != 0) return false;
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld) && s.bord()[veld] != begincode(veld)) return false;
  return true;
}

}  // namespace ruitbord
