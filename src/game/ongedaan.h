#pragma once
// Single-level undo from the snapshot vorig_bord.
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Ongedaan {
 public:
  Ongedaan(Spel& spel, Scherm& scherm) : s(spel), scherm_(scherm) {}
  void undo();      // View "&Undo" and the toolbar's "Undo"
  void ongedaan();  // popup "&Undo"

 private:
  Spel& s;
  Scherm& scherm_;
};

}  // namespace ruitbord
