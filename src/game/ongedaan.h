#pragma once
// Single-level undo from the snapshot vorig_bord.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Ongedaan {
 public:
  Ongedaan(Spel& spel, Scherm& scherm, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), wacht_(wacht) {}
  // View "&Undo" and the toolbar's "Undo". Linked, an offer to the other
  // computer; the undo itself follows when it accepts.
  void undo();
  void ongedaan();  // popup "&Undo"
  // The undo itself: the snapshot back on the board.
  void terugnemen();

 private:
  Spel& s;
  Scherm& scherm_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
