#pragma once
// Undo: the rules of the game take back the last move (Ruitbord's: a
// single level, from the snapshot vorig_bord).
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Spelregels;

class Ongedaan {
 public:
  Ongedaan(Spel& spel, Scherm& scherm, Spelregels& regels, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), regels_(regels), wacht_(wacht) {}
  // The Undo command of the View menu, the popup and the toolbar. Linked,
  // an offer to the other computer; the undo itself follows when it
  // accepts.
  void maak_ongedaan();
  // The undo itself: the snapshot back on the board.
  void zet_vorig_bord_terug();
  // Redo: the move taken back last is played again, where the rules keep
  // the game's moves. Not while linked or playing by e-mail.
  void opnieuw();

 private:
  Spel& s;
  Scherm& scherm_;
  Spelregels& regels_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
