#pragma once
// Castling towards column A: king from K to K-20, rook from K-30 to K-10.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Logboek;

class Rokade {
 public:
  Rokade(Spel& spel, Scherm& scherm, Logboek& logboek, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), log_(logboek), wacht_(wacht) {}

  void roc();             // View menu "&Castle"
  void kasteel();         // popup "&Castle move"
  void toolbar_castle();  // toolbar "Castle": roc without the move-list entry
  void Tegel_DblClick(int index);

  // The other computer's castle with the king on K, for the side to move:
  // made as the double-click makes it, list entry and castle marker in the
  // log included. False, and nothing changed, when that side may not.
  bool rokade_van_overkant(int K);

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
  // Linked, every castle goes into the log, so that the log replays the
  // whole game, and to the other computer.
  void gedaan_melden(int K, bool gelogd);
  void log_rokade();
  // What a square shows for the code it holds now.
  Plaatje beeld(int veld) const;

  Spel& s;
  Scherm& scherm_;
  Logboek& log_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
