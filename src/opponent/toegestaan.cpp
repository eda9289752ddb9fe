/*
 * A move is allowed when both numbers are squares, the code on van names a known piece, naar holds
 * no piece of that colour, and the piece's rule routine agrees; toegestane_zetten tries this for
 * every pair of squares.
 */
#include "opponent/toegestaan.h"

#include "rules/regels.h"

namespace ruitbord {

bool toegestaan(const Bord& bord, int van, int naar) {
  if (!is_veld(van) || !is_veld(naar)) return false;
  const std::string& code = bord[van];
  const auto stuk = plaatsstuk_stuk(code);
  if (!stuk) return false;
  if (!bord.leeg(naar) && kleur_van(bord[naar]) == kleur_van(code)) return false;
  return regels::mag(regel_van(*stuk), bord, van, naar);
}

std::vector<Zetkeuze> toegestane_zetten(const Bord& bord, Kleur kleur) {
  std::vector<Zetkeuze> zetten;
  for (int van = 11; van <= 88; ++van) {
    if (!is_veld(van) || kleur_van(bord[van]) != kleur) continue;
    for (int naar = 11; naar <= 88; ++naar)
      if (toegestaan(bord, van, naar)) zetten.push_back({van, naar});
  }
  return zetten;
}

}  // namespace ruitbord
