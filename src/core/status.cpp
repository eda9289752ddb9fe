#include "core/kern.h"
#include "core/scherm.h"

namespace ruitbord {

void Kern::status() {
  if (!is_veld(s.naar)) return;
  s.veldtekst = veldnaam(s.naar);
  s.scherm.veldpaneel(s.veldtekst);
}

void Kern::Timer2_Timer() {
  if (!s.banner.empty()) {
    s.banner.erase(0, 1);
    s.scherm.bericht(s.banner);
  } else {
    // One tick after the text has run out the timer stops itself.
    s.timer2_aan = false;
    s.scherm.timer2(false);
  }
}

}  // namespace ruitbord
