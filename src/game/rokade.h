#pragma once
// The Castle commands: the side to move castles, as the rules of the game
// move the pieces; the move list, the log and the link hear of it.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"

namespace ruitbord {

class Logboek;
class Spelregels;

class Rokade {
 public:
  Rokade(Spel& spel, Scherm& scherm, Spelregels& regels, Logboek& logboek, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), regels_(regels), log_(logboek), wacht_(wacht) {}

  // Whether a castle made by a command gets its entry in the move list.
  enum class Zetlijst { bijwerken, overslaan };
  // The Castle command: the side to move castles with its king's home
  // square. The View menu's "&Castle" and the popup's "&Castle move" write
  // the move-list entry, the toolbar's "Castle" does not.
  void rokeer(Zetlijst zetlijst = Zetlijst::bijwerken);
  // A double click on a square: castles when it holds the king of the side
  // to move.
  void rokeer_met_koning(int index);

  // The other computer's castle with the king on K, for the side to move:
  // made as the double-click makes it, list entry and castle marker in the
  // log included. False, and nothing changed, when that side may not.
  bool rokade_van_overkant(int K);

 private:
  // The castle of side k with its king on K, on the board and the screen.
  void rokeer(Kleur k, int K);
  void in_lijst(Kleur k);
  // Linked, every castle goes into the log, so that the log replays the
  // whole game, and to the other computer.
  void gedaan_melden(int K, bool gelogd);
  // The castle with the king on K.
  void log_rokade(int K);
  // Where a castle is a move like any other, the side now to move answers
  // it as it answers a move (the computer).
  void beantwoorden();

  Spel& s;
  Scherm& scherm_;
  Spelregels& regels_;
  Logboek& log_;
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
