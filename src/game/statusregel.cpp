#include "game/statusregel.h"

namespace ruitbord {

void Statusregel::status() {
  if (!is_veld(s.naar)) return;
  veldtekst_ = veldnaam(s.naar);
  scherm_.veldpaneel(veldtekst_);
}

void Statusregel::banner_starten(std::string tekst) {
  banner_ = std::move(tekst);
  timer2_aan_ = true;
  scherm_.timer2(true);
}

void Statusregel::Timer2_Timer() {
  if (!banner_.empty()) {
    banner_.erase(0, 1);
    scherm_.bericht(banner_);
  } else {
    // One tick after the text has run out the timer stops itself.
    timer2_aan_ = false;
    scherm_.timer2(false);
  }
}

}  // namespace ruitbord
