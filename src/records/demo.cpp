#include "records/demo.h"

#include "core/scherm.h"
#include "records/bestand.h"
#include "records/demo_bestand.h"
#include "rules/rokade.h"

namespace ruitbord {

namespace {
constexpr std::size_t kGrootste = 1 << 20;  // 1000 moves take some 16 KB
}

void Demo::starten() {
  k.new_();
  s.scherm.menu_aan(Menu::starten, false);
  s.scherm.menu_aan(Menu::mnustop, true);
  const auto snelheid = s.scherm.demosnelheid();
  // A playback that was already running keeps ticking while the dialog is
  // open, and a tick that cannot load the file stops it. Whatever happened
  // meanwhile, the dialog's answer leaves the menu as Start sets it, so Stop
  // is there for the playback that OK starts.
  s.scherm.menu_aan(Menu::starten, false);
  s.scherm.menu_aan(Menu::mnustop, true);
  if (snelheid) {
    s.timer1_interval = *snelheid;
    s.timer1_aan = true;
    s.scherm.timer1(true, *snelheid);
  }
}

void Demo::mnustop() {
  s.timer1_aan = false;
  s.scherm.timer1(false, s.timer1_interval);
  s.scherm.menu_aan(Menu::mnustop, false);
  s.scherm.menu_aan(Menu::starten, true);
  s.demo = 0;
}

bool Demo::laden() {
  const auto bytes = lees_bestand(s.programmamap + "/Demo.dat", kGrootste + 1);
  if (!bytes || bytes->size() > kGrootste) return false;
  const auto zetten = lees_demobestand(*bytes);
  if (!zetten) return false;
  for (std::size_t n = 0; n < zetten->size(); ++n) {
    s.demo_van[n + 1] = (*zetten)[n].van;
    s.demo_naar[n + 1] = (*zetten)[n].naar;
  }
  return true;
}

void Demo::Timer1_Timer() {
  // A tick that comes while the previous one still shows a message box
  // ("White wons!") waits for the next.
  if (bezig_) return;
  bezig_ = true;
  speel_zet();
  bezig_ = false;
}

void Demo::speel_zet() {
  if (s.demo == 0 && !laden()) {
    // Playback goes back to idle first, so no further tick comes while the
    // message is shown.
    mnustop();
    s.scherm.melding("Can't find demofile Demo.dat.");
    return;
  }
  if (s.demo >= kDemoPlaatsen) {
    mnustop();
    return;
  }
  ++s.demo;
  const auto d = static_cast<unsigned>(s.demo);
  s.van = s.demo_van[d];
  s.naar = s.demo_naar[d];
  // Every recorded move is judged on its own: a refused one before it does
  // not count against it.
  s.fout = 0;
  s.partij_uit = false;
  if (s.van == kRokadeTeken) {
    // The castle of the side to move; a castle passes the turn itself.
    const std::string voor = s.beurt;
    rok.roc();
    if (s.beurt != voor) return;
  } else {
    k.plaatsstuk();
  }
  s.fout = 0;
  if (s.partij_uit) return;  // the new game keeps White to move
  s.beurt = s.beurt == "wit" ? "zwart" : "wit";
}

}  // namespace ruitbord
