#include "game/statusregel.h"

namespace ruitbord {

void Statusregel::status() {
  if (!is_veld(s.naar())) return;
  veldtekst_ = veldnaam(s.naar());
  scherm_.veldpaneel(veldtekst_);
}

void Statusregel::banner_starten(std::string tekst) {
  banner_ = std::move(tekst);
  bannertimer_aan_ = true;
  scherm_.bannertimer(true);
}

void Statusregel::banner_schuiven() {
  if (!banner_.empty()) {
    banner_.erase(0, 1);
    scherm_.bericht(banner_);
  } else {
    // One tick after the text has run out the timer stops itself.
    bannertimer_aan_ = false;
    scherm_.bannertimer(false);
  }
}

}  // namespace ruitbord
