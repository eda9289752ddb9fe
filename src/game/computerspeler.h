#pragma once
// The computer plays Black at the chosen level (computerspeler: computer
// player): in a single-player game it answers each move of White at once.
#include "game/niveaus.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "game/tegenpartij.h"

namespace ruitbord {

class Computerspeler : public Tegenpartij {
 public:
  Computerspeler(Spel& spel, Scherm& scherm, Niveaus& niveaus) : s(spel), scherm_(scherm), niveaus_(niveaus) {}

  bool actief() const override { return s.spelers == 1; }
  // Black's turn: its move, then White's turn again.
  void aan_zet(Kleur kant) override {
    if (kant != Kleur::zwart) return;
    scherm_.piep();
    niveaus_.opponent();
    s.klik = 0;
    s.beurt = "wit";
  }

 private:
  Spel& s;
  Scherm& scherm_;
  Niveaus& niveaus_;
};

}  // namespace ruitbord
