#pragma once
// Castling towards column A: king from K to K-20, rook from K-30 to K-10.
#include "core/kern.h"

namespace ruitbord {

class Logboek;

class Rokade {
 public:
  Rokade(Spel& spel, Logboek& logboek) : s(spel), log(logboek) {}

  void roc();             // View menu "&Castle"
  void kasteel();         // popup "&Castle move"
  void toolbar_castle();  // toolbar "Castle": roc without the move-list entry
  void Tegel_DblClick(int index);

 private:
  Spel& s;
  Logboek& log;
};

}  // namespace ruitbord
