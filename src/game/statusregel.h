#pragma once
// The status bar's two game panels: the square panel, which names the
// square under the pointer, and the start-up banner that scrolls once
// through the message panel.
#include <string>

#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Spelregels;

class Statusregel {
 public:
  Statusregel(Spel& spel, Scherm& scherm, const Spelregels& regels) : s(spel), scherm_(scherm), regels_(regels) {}

  // The square panel shows the name of naar when it is a square.
  void status();
  // The square panel's text: the click handler copies it.
  const std::string& veldtekst() const { return veldtekst_; }

  // Starts the banner, a text the windows give in the user's words: it
  // scrolls in from the right, one character every tick of the banner
  // timer.
  void banner_starten(std::string tekst);
  // One tick of the banner timer: the text moves one character left; one
  // tick after it has run out the timer stops.
  void banner_schuiven();
  bool banner_loopt() const { return bannertimer_aan_; }
  // The text still to scroll.
  const std::string& banner() const { return banner_; }

 private:
  Spel& s;
  Scherm& scherm_;
  const Spelregels& regels_;  // the squares' names
  std::string veldtekst_;
  std::string banner_;
  bool bannertimer_aan_ = false;
};

}  // namespace ruitbord
