#pragma once
// The seven rule routines. Each reads van, naar and, where its rule needs
// it, bord; sets fout to 1 when the move is not allowed; never clears fout
// and never moves a piece. A move that starts or ends on a number that is
// not a square of the board is never allowed.
#include "core/spel.h"

namespace ruitbord {

class Regels {
 public:
  explicit Regels(Spel& spel) : s(spel) {}

  void pionw();     // white pawns
  void pionz();     // black pawns
  void paard();     // knights
  void loperz();    // bishops of both colours
  void toren();     // rooks
  void koningin();  // queens
  void koning();    // kings

 private:
  void pion(int vooruit, int startrij, int laatste_rij, int slag1, int slag2);
  // True when van and naar are both squares of the board.
  bool op_bord() const { return is_veld(s.van) && is_veld(s.naar); }
  // True when every square strictly between van and naar, walking by
  // stap, is empty.
  bool vrije_weg(int stap) const;

  Spel& s;
};

}  // namespace ruitbord
