#include "opponent/makkelijk.h"

namespace ruitbord {

Makkelijk::Makkelijk(Spel& spel, Regels& regels)
    : s(spel), r(regels), toeval_(std::random_device{}()) {}

std::optional<Zetkeuze> Makkelijk::kies() {
  const std::vector<Zetkeuze> zetten = toegestane_zetten(s, r, 'z');
  if (zetten.empty()) return std::nullopt;
  std::vector<Zetkeuze> slagen;
  for (const Zetkeuze& z : zetten)
    if (!s.bord.leeg(z.naar)) slagen.push_back(z);
  // Half of the time a capture, when there is one; otherwise any move.
  const bool slaan = trek(2) == 0;
  const std::vector<Zetkeuze>& keus = (slaan && !slagen.empty()) ? slagen : zetten;
  return keus[trek(keus.size())];
}

}  // namespace ruitbord
