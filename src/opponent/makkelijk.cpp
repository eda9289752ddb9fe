#include "opponent/makkelijk.h"

namespace ruitbord {

Makkelijk::Makkelijk() : toeval_(std::random_device{}()) {}

std::optional<Zetkeuze> Makkelijk::kies(const Bord& bord) {
  const std::vector<Zetkeuze> zetten = toegestane_zetten(bord, Kleur::zwart);
  if (zetten.empty()) return std::nullopt;
  std::vector<Zetkeuze> slagen;
  for (const Zetkeuze& z : zetten)
    if (!bord.leeg(z.naar)) slagen.push_back(z);
  // Half of the time a capture, when there is one; otherwise any move.
  const bool slaan = trek(2) == 0;
  const std::vector<Zetkeuze>& keus = (slaan && !slagen.empty()) ? slagen : zetten;
  return keus[trek(keus.size())];
}

}  // namespace ruitbord
