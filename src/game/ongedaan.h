#pragma once
// Single-level undo from the snapshot vorig_bord.
#include "game/koppelwacht.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Ongedaan {
 public:
  Ongedaan(Spel& spel, Scherm& scherm, Koppelwacht* wacht = nullptr)
      : s(spel), scherm_(scherm), wacht_(wacht) {}
  // The Undo command of the View menu, the popup and the toolbar. Linked,
  // an offer to the other computer; the undo itself follows when it
  // accepts.
  void maak_ongedaan();
  // The undo itself: the snapshot back on the board.
  void zet_vorig_bord_terug();

 private:
  Spel& s;
  Scherm& scherm_;
  Koppelwacht* wacht_;  // the link to another computer
};

}  // namespace ruitbord
