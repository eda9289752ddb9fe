#include "game/statusregel.h"

#include "game/spelregels.h"

namespace ruitbord {

void Statusregel::status() {
  if (!is_veld(s.naar())) return;
  veldtekst_ = regels_.naam_van_veld(s.naar());
  scherm_.veldpaneel(veldtekst_);
}

void Statusregel::banner_starten(std::string tekst) {
  banner_ = std::move(tekst);
  bannertimer_aan_ = true;
  scherm_.bannertimer(true);
}

void Statusregel::banner_schuiven() {
  if (!banner_.empty()) {
    // One character, which in UTF-8 may be several bytes.
    std::size_t n = 1;
    while (n < banner_.size() && (static_cast<unsigned char>(banner_[n]) & 0xC0) == 0x80) ++n;
    banner_.erase(0, n);
    scherm_.bericht(letterlijk(banner_));
  } else {
    // One tick after the text has run out the timer stops itself.
    bannertimer_aan_ = false;
    scherm_.bannertimer(false);
  }
}

}  // namespace ruitbord
