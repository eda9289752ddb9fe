#include "opponent/toegestaan.h"

#include <array>
#include <string_view>

namespace ruitbord {

namespace {
struct Stuk {
  std::string_view tekst;
  Regel regel;
};
// The same lines as the second check of a move when it is placed.
constexpr std::array<Stuk, 12> kStukken = {{
    {"pionz", &Regels::pionz},
    {"pionw", &Regels::pionw},
    {"loperz", &Regels::loperz},
    {"loperw", &Regels::loperz},
    {"paardz", &Regels::paard},
    {"paardw", &Regels::paard},
    {"koningw", &Regels::koning},
    {"koningz", &Regels::koning},
    {"koninginw", &Regels::koningin},
    {"koninginz", &Regels::koningin},
    {"torenz", &Regels::toren},
    {"torenw", &Regels::toren},
}};

char kleur_van(const std::string& code) {
  if (bevat(code, "w")) return 'w';
  if (bevat(code, "z")) return 'z';
  return 0;
}
}  // namespace

Regel regel_voor(const std::string& code) {
  for (const auto& stuk : kStukken)
    if (bevat(code, stuk.tekst)) return stuk.regel;
  return nullptr;
}

bool toegestaan(Spel& s, Regels& r, int van, int naar) {
  if (!is_veld(van) || !is_veld(naar)) return false;
  const std::string& code = s.bord[van];
  const Regel regel = regel_voor(code);
  if (regel == nullptr) return false;
  const char eigen = kleur_van(code);
  if (!s.bord.leeg(naar) && kleur_van(s.bord[naar]) == eigen) return false;

  const Getal oud_van = s.van, oud_naar = s.naar, oud_fout = s.fout;
  s.van = van;
  s.naar = naar;
  s.fout = 0;
  (r.*regel)();
  const bool goed = s.fout != 1;
  s.van = oud_van;
  s.naar = oud_naar;
  s.fout = oud_fout;
  return goed;
}

std::vector<Zetkeuze> toegestane_zetten(Spel& s, Regels& r, char kleur) {
  std::vector<Zetkeuze> zetten;
  for (int van = 11; van <= 88; ++van) {
    if (!is_veld(van) || kleur_van(s.bord[van]) != kleur) continue;
    for (int naar = 11; naar <= 88; ++naar)
      if (toegestaan(s, r, van, naar)) zetten.push_back({van, naar});
  }
  return zetten;
}

}  // namespace ruitbord
