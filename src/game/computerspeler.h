#pragma once
// The computer plays Black at the chosen level (computerspeler: computer
// player): in a single-player game it answers each move of White at once.
#include "game/scherm.h"
#include "game/spel.h"
#include "game/spelregels.h"
#include "game/tegenpartij.h"

namespace ruitbord {

class Computerspeler : public Tegenpartij {
 public:
  Computerspeler(Spel& spel, Scherm& scherm, Spelregels& regels) : s(spel), scherm_(scherm), regels_(regels) {}

  bool actief() const override { return s.spelers() == 1; }
  // Black's turn: its move, then White's turn again.
  void aan_zet(Kleur kant) override {
    if (kant != Kleur::zwart) return;
    scherm_.piep();
    regels_.antwoord();
    s.klik_klaar();
    s.geef_beurt(Kleur::wit);
  }

 private:
  Spel& s;
  Scherm& scherm_;
  Spelregels& regels_;  // the reply at the chosen level
};

}  // namespace ruitbord
