#pragma once
// Move input: the two-click state machine on the board squares.
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Demo;
class Niveaus;
class Logboek;
class Plaatsen;
class Statusregel;

class Invoer {
 public:
  Invoer(Spel& spel, Scherm& scherm, Plaatsen& plaatsen, Statusregel& status, Niveaus& niveaus,
         Logboek& logboek, const Demo& demo)
      : s(spel), scherm_(scherm), plaatsen_(plaatsen), status_(status), niveaus_(niveaus),
        log_(logboek), demo_(demo) {}

  // A button release over square index (the square that got the press).
  // For the right button the window shows the popup menu rechter first and
  // calls this when the popup has closed.
  void Tegel_MouseUp(int index);
  // The pointer moved over square index.
  void Tegel_MouseMove(int index);

 private:
  void meld_logboek();

  Spel& s;
  Scherm& scherm_;
  Plaatsen& plaatsen_;
  Statusregel& status_;
  Niveaus& niveaus_;  // the opponent at the chosen level
  Logboek& log_;
  const Demo& demo_;  // its timer stops the board
};

}  // namespace ruitbord
