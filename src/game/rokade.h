#pragma once
// Castling towards column A: king from K to K-20, rook from K-30 to K-10.
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Logboek;

class Rokade {
 public:
  Rokade(Spel& spel, Scherm& scherm, Logboek& logboek) : s(spel), scherm_(scherm), log_(logboek) {}

  void roc();             // View menu "&Castle"
  void kasteel();         // popup "&Castle move"
  void toolbar_castle();  // toolbar "Castle": roc without the move-list entry
  void Tegel_DblClick(int index);

 private:
  struct Kant;  // one side as castling sees it
  static const Kant kZwart, kWit;

  void commando(bool met_lijst);
  // The side may castle with its king on K: flag still 0, all four squares
  // on the board, K-10 and K-20 empty.
  bool mag(const Kant& k, int K) const;
  // The castle itself, steps 1 to 7.
  void rokeer(const Kant& k, int K);
  void in_lijst(const Kant& k);
  // What a square shows for the code it holds now.
  Plaatje beeld(int veld) const;

  Spel& s;
  Scherm& scherm_;
  Logboek& log_;
};

}  // namespace ruitbord
