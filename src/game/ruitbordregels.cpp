#include "game/ruitbordregels.h"

#include "game/regelroutine.h"

namespace ruitbord {

void RuitbordRegels::beginstand(Spel& spel) const {
  spel.geef_beurt(Kleur::wit);
  for (int k = 1; k <= 8; ++k)
    for (int r : {1, 2, 7, 8}) spel.zet_veld(k * 10 + r, begincode(k * 10 + r));
  for (int t = 0; t < kAantalTellers; ++t) spel.zet_teller(t, 0);
  spel.rokade_terug();
}

bool RuitbordRegels::is_beginbord(const Bord& b) const {
  for (int veld = 0; veld < kBordSlots; ++veld)
    if (b[veld] != begincode(veld)) return false;
  return true;
}

// With no side to move (an edited game file), every piece may be picked.
Spelregels::Keuze RuitbordRegels::kies(int veld) const {
  const std::string& code = s.bord()[veld];
  if (code.empty()) return Keuze::geen_stuk;
  if (s.beurt() == Kleur::zwart && is_wit(code)) return Keuze::niet_aan_zet;
  if (s.beurt() == Kleur::wit && is_zwart(code)) return Keuze::niet_aan_zet;
  return Keuze::te_kiezen;
}

// The rule routine the piece's code chooses; a code that names no piece has
// none, and placing judges it.
bool RuitbordRegels::toegestaan() {
  if (const auto regel = klikregel(s.bord()[s.van()])) regelroutine(s, *regel);
  return s.fout() != 1;
}

Zetuitslag RuitbordRegels::plaats() { return plaatsen_.plaatsstuk(); }

void RuitbordRegels::antwoord() { niveaus_.opponent(); }

Proefzet RuitbordRegels::proefzet(int van, int naar) const { return ruitbord::proefzet(*this, s, van, naar); }

bool RuitbordRegels::is_koning(Kleur k, int veld) const {
  return bevat_stuk(s.bord()[veld], {Soort::koning, k});
}

// Flag still 0, all four squares on the board, K-10 and K-20 empty. A king
// on column A, B or C (possible after opening a game file) would send the
// pieces off the board.
bool RuitbordRegels::mag_rokeren(Kleur k, int K) const {
  const bool op_bord = is_veld(K) && is_veld(K - 10) && is_veld(K - 20) && is_veld(K - 30);
  return s.rokade_vrij(k) && op_bord && s.bord().leeg(K - 10) && s.bord().leeg(K - 20);
}

Spelregels::Rokadevelden RuitbordRegels::rokeer(Kleur k, int K) {
  const std::string koning = s.bord()[K];
  const std::string toren = s.bord()[K - 30];
  s.zet_veld(K - 20, koning);
  s.zet_veld(K - 10, toren);
  s.zet_veld(K, "");
  s.zet_veld(K - 30, "");
  s.geef_beurt(andere_kant(k));
  s.rokade_kwijt(k);
  return {K - 10, K - 20, K, K - 30};
}

// The snapshot stays, so undo may be chosen again and shows the same
// position. Only the first undo after a capture lowers a counter; a counter
// that a New game or a game file already set to 0 stays at 0.
std::optional<int> RuitbordRegels::terugnemen() {
  s.wissel_beurt();
  s.vorig_bord_terug();
  const auto teller = ongedaan_teller(s.geslagen());
  if (teller) s.zet_teller(*teller, s.tellers()[static_cast<unsigned>(*teller)] - 1);
  s.vergeet_slag();
  return teller;
}

}  // namespace ruitbord
