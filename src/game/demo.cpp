#include "game/demo.h"

#include "game/rokade.h"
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
  opstelling_.nieuw();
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
    timer1_interval_ = *snelheid;
    timer1_aan_ = true;
    scherm_.timer1(true, *snelheid);
  }
}

void Demo::mnustop() {
  timer1_aan_ = false;
  scherm_.timer1(false, timer1_interval_);
  scherm_.menu_aan(Menu::mnustop, false);
  scherm_.menu_aan(Menu::starten, true);
  s.demo = 0;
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
    scherm_.melding({Tekstsoort::geen_demo});
    return;
  }
  if (s.demo >= kDemoPlaatsen) {
    mnustop();
    return;
  }
  ++s.demo;
  const auto d = static_cast<unsigned>(s.demo);
  s.van = demo_van_[d];
  s.naar = demo_naar_[d];
  // Every recorded move is judged on its own: a refused one before it does
  // not count against it.
  s.fout = 0;
  if (s.van == kRokadeTeken) {
    // The castle of the side to move; a castle passes the turn itself.
    const std::string voor = s.beurt;
    rok_.roc();
    if (s.beurt != voor) return;
  } else if (plaatsen_.plaatsstuk() == Zetuitslag::partij_uit) {
    s.fout = 0;
    return;  // the new game keeps White to move
  }
  s.fout = 0;
  s.beurt = s.beurt == "wit" ? "zwart" : "wit";
}

}  // namespace ruitbord
