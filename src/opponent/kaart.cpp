#include "opponent/kaart.h"

#include <string_view>

namespace ruitbord {

namespace {
struct Tekst {
  std::string_view tekst;
  unsigned kenmerk;
};
constexpr std::array<Tekst, 13> kTeksten = {{
    {"pionw", kenmerk::pionw},
    {"pionz", kenmerk::pionz},
    {"paardw", kenmerk::paardw},
    {"paardz", kenmerk::paardz},
    {"loperw", kenmerk::loperw},
    {"loperz", kenmerk::loperz},
    {"torenw", kenmerk::torenw},
    {"torenz", kenmerk::torenz},
    {"koninginw", kenmerk::koninginw},
    {"koninginz", kenmerk::koninginz},
    {"koningw", kenmerk::koningw},
    {"koningz", kenmerk::koningz},
    {"z", kenmerk::zwart},
}};
}  // namespace

unsigned kenmerken(const std::string& code) {
  if (code.empty()) return kenmerk::leeg;
  unsigned m = 0;
  for (const auto& t : kTeksten)
    if (bevat(code, t.tekst)) m |= t.kenmerk;
  return m;
}

void Kaart::lees(const Bord& bord) {
  for (int n = 0; n < kBordSlots; ++n) {
    const std::string& code = bord[n];
    if (code == codes_[idx(n)]) continue;
    codes_[idx(n)] = code;
    kenmerken_[idx(n)] = kenmerken(code);
  }
  aantal_wit_ = 0;
  for (int n = 0; n < kBordSlots; ++n)
    if (is(n, kenmerk::wit_stuk)) wit_[aantal_wit_++] = n;
}

}  // namespace ruitbord
