#pragma once
// Move input: the two-click state machine on the board squares.
#include <string_view>

#include "core/kern.h"

namespace ruitbord {

// The click handler's first validation: the rule routine for a square's
// code, the first whose text the code contains; nullptr when none does.
using Regel = void (Regels::*)();
Regel regel_voor(std::string_view code);

class Niveaus;
class Logboek;

class Invoer {
 public:
  Invoer(Spel& spel, Regels& regels, Kern& kern, Niveaus& niveaus, Logboek& logboek)
      : s(spel), r(regels), k(kern), t(niveaus), log(logboek) {}

  // A button release over square index (the square that got the press).
  // For the right button the window shows the popup menu rechter first and
  // calls this when the popup has closed.
  void Tegel_MouseUp(int index);
  // The pointer moved over square index.
  void Tegel_MouseMove(int index);

 private:
  Spel& s;
  Regels& r;
  Kern& k;
  Niveaus& t;  // the opponent at the chosen level
  Logboek& log;
};

}  // namespace ruitbord
