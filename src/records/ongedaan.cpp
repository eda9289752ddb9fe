#include "records/ongedaan.h"

#include <array>
#include <string_view>

#include "core/scherm.h"

namespace ruitbord {

namespace {
// The counter that a captured piece raised. A king lowers nothing.
struct Teller {
  std::string_view tekst;
  int index;
};
constexpr std::array<Teller, 10> kTellers = {{
    {"pionw", 0}, {"pionz", 1}, {"paardw", 2}, {"paardz", 3}, {"torenw", 4},
    {"torenz", 5}, {"loperw", 6}, {"loperz", 7}, {"koninginz", 8}, {"koninginw", 9},
}};
}  // namespace

// Back to the position before the latest destination click. The snapshot
// stays, so undo may be chosen again and shows the same position.
void Ongedaan::undo() {
  s.beurt = s.beurt == "wit" ? "zwart" : "wit";

  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) s.scherm.plaatje(veld, leeg_plaatje(veld));
  for (int i = 1; i <= 88; ++i) s.bord.zet(i, "");

  for (int i = 1; i <= 88; ++i) {
    s.bord.zet(i, s.vorig_bord[i]);
    if (const auto p = plaatje_voor(s.bord[i], i)) s.scherm.plaatje(i, *p);
  }

  // Only the first undo after a capture lowers a counter; a counter that a
  // New game or a game file already set to 0 stays at 0.
  for (const auto& t : kTellers) {
    if (bevat(s.geslagen, t.tekst)) {
      s.teller_af(t.index);
      break;
    }
  }
  s.geslagen.clear();
}

void Ongedaan::ongedaan() { undo(); }

}  // namespace ruitbord
