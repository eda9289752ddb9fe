/*
 * Decides whether position `na` can follow position `voor` by one move of side `kant`. It lists
 * the slots whose codes differ, then accepts a plain move when exactly two changed, or a castle
 * when exactly four changed. Otherwise it accepts only the new-game case, where `na` is the
 * starting position and `voor` lets `kant` take the other king. Legality is always judged on
 * `voor`, and `na` is only compared against what that move would leave.
 */
#include "game/opvolging.h"

#include <vector>

#include "rules/regels.h"

namespace ruitbord {

namespace {

// Slots come out in rising order, so a plain move yields two entries and a castle four, whichever
// way the piece went.
std::vector<int> verschillen(const Bord& voor, const Bord& na) {
  std::vector<int> velden;
  for (int i = 0; i < kBordSlots; ++i)
    if (voor[i] != na[i]) velden.push_back(i);
  return velden;
}

// A move of `kant` from van to naar that both checks allow.
bool zet_mag(const Bord& bord, int van, int naar, Kleur kant) {
  const std::string& code = bord[van];
  if (!is_veld(van) || !is_veld(naar) || !is_van(code, kant)) return false;
  const auto klik = klikregel(code);
  const auto stuk = plaatsstuk_stuk(code);
  if (!stuk) return false;  // placing refuses a code that names no piece
  // The click rule is checked only when klikregel names one, while the piece's own rule is always
  // checked.
  if (klik && !regels::mag(*klik, bord, van, naar)) return false;
  if (!regels::mag(regel_van(*stuk), bord, van, naar)) return false;
  const std::string& doel = bord[naar];
  // The target must be empty or must not share the mover's colour: a white code may land on a
  // black one, but never on a white one.
  return doel.empty() || !((is_zwart(code) && is_zwart(doel)) || (is_wit(code) && is_wit(doel)));
}

bool is_zet(const Bord& voor, const Bord& na, const std::vector<int>& anders, Kleur kant) {
  if (anders.size() != 2) return false;
  for (int k = 0; k < 2; ++k) {
    // Both orders are tried because the differences come out sorted and not as from and to; for
    // {23, 45} it tries 23 to 45, then 45 to 23.
    const int van = anders[static_cast<unsigned>(k)], naar = anders[static_cast<unsigned>(1 - k)];
    // The vacated slot must be empty afterwards, and the target must hold exactly the code that
    // left, so a move that changes the piece's code does not match.
    if (na[van].empty() && na[naar] == voor[van] && zet_mag(voor, van, naar, kant)) return true;
  }
  return false;
}

// King from K to K - 20, rook from K - 30 to K - 10, both squares between
// empty; K is the side's home square, or a square that holds its king.
bool is_rokade(const Bord& voor, const Bord& na, const std::vector<int>& anders, Kleur kant) {
  if (anders.size() != 4) return false;
  const int thuis = kant == Kleur::wit ? 41 : 48;
  for (int K : anders) {
    // Any of the four changed slots may serve as K, but only the home square or a slot holding
    // this side's king is tried.
    if (K != thuis && !bevat_stuk(voor[K], {Soort::koning, kant})) continue;
    // The rook's slot must be a square, and the two slots the king passes must be empty before the
    // move.
    if (!is_veld(K - 30) || !voor[K - 10].empty() || !voor[K - 20].empty()) continue;
    if (na[K].empty() && na[K - 30].empty() && na[K - 20] == voor[K] && na[K - 10] == voor[K - 30])
      return true;
  }
  return false;
}

bool is_beginstelling(const Bord& bord) {
  for (int i = 0; i < kBordSlots; ++i)
    if (bord[i] != begincode(i)) return false;
  return true;
}

bool kan_koning_nemen(const Bord& bord, Kleur kant) {
  const Stuk andere_koning{Soort::koning, kant == Kleur::wit ? Kleur::zwart : Kleur::wit};
  // Indices between squares are scanned too; zet_mag turns down any `van` or `naar` that is not a
  // square.
  for (int naar = 11; naar <= 88; ++naar) {
    if (!geslagen_stuk(bord[naar]) || *geslagen_stuk(bord[naar]) != andere_koning) continue;
    for (int van = 11; van <= 88; ++van)
      if (zet_mag(bord, van, naar, kant)) return true;
  }
  return false;
}

}  // namespace

bool volgt_op(const Bord& voor, const Bord& na, Kleur kant) {
  const std::vector<int> anders = verschillen(voor, na);
  if (is_zet(voor, na, anders, kant) || is_rokade(voor, na, anders, kant)) return true;
  // This is reached only when neither a move nor a castle explains the change.
  return is_beginstelling(na) && kan_koning_nemen(voor, kant);
}

}  // namespace ruitbord
