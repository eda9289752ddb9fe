#include "game/demo.h"

#include "game/rokade.h"
#include "game/spelregels.h"
#include "records/bestand.h"

namespace ruitbord {

namespace {
constexpr std::size_t kGrootste = 1 << 20;  // 1000 moves take some 16 KB
}

void Demo::starten() {
  if (gekoppeld(wacht_)) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return;
  }
  // The rules' own demo takes the game on the board before anything
  // clears it.
  const auto eigen = regels_.demo_begin();
  if (eigen && *eigen == 0) {
    scherm_.bericht({Tekstsoort::geen_demopartij});
    return;
  }
  eigen_ = eigen.has_value();
  if (!eigen_) opstelling_.nieuw();
  scherm_.menu_aan(Menu::starten, false);
  scherm_.menu_aan(Menu::mnustop, true);
  const auto snelheid = scherm_.demosnelheid();
  // A playback that was already running keeps ticking while the dialog is
  // open, and a tick that cannot load the file stops it. Whatever happened
  // meanwhile, the dialog's answer leaves the menu as Start sets it, so Stop
  // is there for the playback that OK starts.
  scherm_.menu_aan(Menu::starten, false);
  scherm_.menu_aan(Menu::mnustop, true);
  if (snelheid) {
    demotimer_interval_ = *snelheid;
    demotimer_aan_ = true;
    scherm_.demotimer(true, *snelheid);
  }
}

void Demo::stoppen() {
  demotimer_aan_ = false;
  scherm_.demotimer(false, demotimer_interval_);
  scherm_.menu_aan(Menu::mnustop, false);
  scherm_.menu_aan(Menu::starten, true);
  s.demo_klaar();
}

bool Demo::laden() {
  const auto bytes = lees_bestand(pad_, kGrootste + 1);
  if (!bytes || bytes->size() > kGrootste) return false;
  const auto zetten = lees_demobestand(*bytes);
  if (!zetten) return false;
  for (std::size_t n = 0; n < zetten->size(); ++n) {
    demo_van_[n + 1] = (*zetten)[n].van;
    demo_naar_[n + 1] = (*zetten)[n].naar;
  }
  return true;
}

void Demo::speel_volgende_zet() {
  // A tick that comes while the previous one still shows a message box
  // ("White wons!") waits for the next.
  if (bezig_) return;
  bezig_ = true;
  speel_zet_uit_bestand();
  bezig_ = false;
}

void Demo::speel_zet_uit_bestand() {
  if (eigen_) {
    if (!regels_.demo_zet()) stoppen();
    return;
  }
  if (s.demo() == 0 && !laden()) {
    // Playback goes back to idle first, so no further tick comes while the
    // message is shown.
    stoppen();
    scherm_.melding({Tekstsoort::geen_demo});
    return;
  }
  if (s.demo() >= kDemoPlaatsen) {
    stoppen();
    return;
  }
  const auto d = static_cast<unsigned>(s.volgende_demozet());
  s.neem_zet(demo_van_[d], demo_naar_[d]);
  // Every recorded move is judged on its own: a refused one before it does
  // not count against it.
  s.wis_fout();
  if (s.van() == kRokadeTeken) {
    // The castle of the side to move; a castle passes the turn itself.
    const Beurt voor = s.beurt();
    rok_.rokeer();
    if (s.beurt() != voor) return;
  } else if (regels_.plaats() == Zetuitslag::partij_uit) {
    s.wis_fout();
    return;  // the new game keeps White to move
  }
  s.wis_fout();
  s.wissel_beurt();
}

}  // namespace ruitbord
