#pragma once
// Positions for the level tests: random boards and random games.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "opponent/toegestaan.h"
#include "support/recorder.h"

namespace ruitbord::test::niveaus {

// Any mix of pieces anywhere, pawns on every row included; each square is
// taken with the given chance.
inline void willekeurig_bord(std::mt19937& toeval, Spel& s, double dichtheid) {
  static const std::array<std::string, 6> soorten = {"pion",  "paard",  "loper",
                                                     "toren", "koning", "koningin"};
  std::bernoulli_distribution bezet(dichtheid);
  s.leeg_bord();
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld) || !bezet(toeval)) continue;
    const std::string& soort = soorten[toeval() % soorten.size()];
    const std::string kleur = toeval() % 2 == 0 ? "w" : "z";
    const bool genummerd = soort != "koning" && soort != "koningin";
    s.zet_veld(veld, soort + kleur + (genummerd ? std::to_string(1 + toeval() % 8) : ""));
  }
}

// Plays random allowed moves from the starting position, White first, each
// through plaatsstuk as the side to move. No king is taken. Returns the
// number of plies played.
inline int willekeurige_partij(std::mt19937& toeval, TestPartij& p, int plies) {
  Spel& s = p.s;
  p.partij.opstelling.nieuw_spel();
  for (int i = 0; i < plies; ++i) {
    const Kleur kleur = s.beurt().tekst() == "wit" ? Kleur::wit : Kleur::zwart;
    std::vector<Zetkeuze> zetten = toegestane_zetten(s.bord(), kleur);
    std::erase_if(zetten, [&](const Zetkeuze& z) {
      return bevat(s.bord()[z.naar], "koning") && !bevat(s.bord()[z.naar], "koningin");
    });
    if (zetten.empty()) return i;
    const Zetkeuze z = zetten[toeval() % zetten.size()];
    s.neem_zet(z.van, z.naar);
    s.wis_fout();
    p.partij.plaatsen.plaatsstuk();
    s.geef_beurt(Beurt::uit_tekst(s.beurt().tekst() == "wit" ? "zwart" : "wit"));
  }
  return plies;
}

// The one move that turned voor into na: the square left empty and the
// square the piece arrived on; {0, 0} when the boards are equal.
inline Zetkeuze gespeelde_zet(const Bord& voor, const Bord& na) {
  Zetkeuze z;
  for (int veld = 11; veld <= 88; ++veld) {
    if (voor[veld] == na[veld]) continue;
    if (na[veld].empty())
      z.van = veld;
    else
      z.naar = veld;
  }
  return z;
}

}  // namespace ruitbord::test::niveaus
