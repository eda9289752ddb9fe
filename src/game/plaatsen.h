#pragma once
// Placing a piece: the move from van to naar with its capture, its second
// check by the rules and its entry in the move list.
#include <string>

#include "game/opstelling.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

class Plaatsen {
 public:
  Plaatsen(Spel& spel, Scherm& scherm, Opstelling& opstelling)
      : s(spel), scherm_(scherm), opstelling_(opstelling) {}

  // Carries out van -> naar. On return fout is 1 when the move was refused;
  // a move that took a king ended the game, a new one stands on the board
  // and fout is left as it was.
  Zetuitslag plaatsstuk();
  // A move's entry in the move list of the side that made it.
  void movelist(int vanzet, int nr, const Beurt& moetzet);

 private:
  // The capture's bookkeeping; true when it took a king.
  bool sla();

  Spel& s;
  Scherm& scherm_;
  Opstelling& opstelling_;
};

}  // namespace ruitbord
