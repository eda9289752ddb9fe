#pragma once
// The game mode: single player (the computer plays Black) or multi player.
// The menu commands move the check marks, the toolbar buttons only set the
// mode.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Spelmodus {
 public:
  Spelmodus(Spel& spel, Scherm& scherm, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), wacht_(wacht) {}
  // Whether the menus' check marks follow: Game > "&Single player" and
  // "&Multi player" move them, the toolbar's "Single" and "Multi" do not.
  enum class Vinkjes { verzetten, laten };
  // A single-player game (1: the computer plays Black) or two players (2).
  void kies(int spelers, Vinkjes vinkjes);

 private:
  // Linked, two people play at two computers: the mode stays. By e-mail
  // too, where the computer may not play a side.
  bool geweigerd(int spelers);

  Spel& s;
  Scherm& scherm_;
  Tegenpartij* wacht_;
};

}  // namespace ruitbord
