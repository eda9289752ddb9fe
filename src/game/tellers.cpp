#include "game/tellers.h"

#include <algorithm>

namespace ruitbord {

void zet_teller(Spel& s, Scherm& scherm, int index, int waarde) {
  if (index < 0 || index >= kAantalTellers) return;
  const auto i = static_cast<unsigned>(index);
  s.tellers[i] = std::clamp(waarde, 0, kTellerMax[i]);
  scherm.teller(index, s.tellers[i]);
}

}  // namespace ruitbord
