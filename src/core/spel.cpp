/*
 * Game state helpers: the off-board test for the opponent's candidate square and the clamped
 * captured-piece counters.
 */
#include "core/spel.h"

#include <algorithm>

#include "core/scherm.h"

namespace ruitbord {

// A number ending in 9 or 0, or outside 11..88, is off the board: 59 and 40 are, 58 is not.
void Spel::niet_van_bord() {
  const std::string tekst = std::to_string(kandidaat);
  const char laatste = tekst.back();
  if (laatste == '9') buiten_bord = 1;
  if (laatste == '0') buiten_bord = 1;
  if (kandidaat <= 10) buiten_bord = 1;
  if (kandidaat >= 89) buiten_bord = 1;
}

void Spel::teller_zet(int index, int waarde) {
  if (index < 0 || index >= kAantalTellers) return;
  const auto i = static_cast<unsigned>(index);
  tellers[i] = std::clamp(waarde, 0, kTellerMax[i]);
  scherm.teller(index, tellers[i]);
}

}  // namespace ruitbord
