#pragma once
// Move input: the two-click state machine on the board squares.
#include "game/tegenpartij.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

class Demo;
class Logboek;
class Spelregels;
class Statusregel;

class Invoer {
 public:
  Invoer(Spel& spel, Scherm& scherm, Spelregels& regels, Statusregel& status, Logboek& logboek,
         const Demo& demo, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), regels_(regels), status_(status), log_(logboek), demo_(demo),
        wacht_(wacht) {}

  // A click on square index, the square that got the press: the first
  // click chooses a piece, the second its destination. For the right
  // button the window shows the popup menu rechter first and calls this
  // when the popup has closed.
  void klik(int index);
  // The pointer moved over square index: the square panel names it.
  void wijs_aan(int index);

  // The other computer's move van -> naar, played as this computer's click
  // handler plays a destination click: snapshot, check, placing, log,
  // turn. The link has checked it first, and names the promotion piece of
  // a move of standard chess that promotes.
  Zetuitslag zet_van_overkant(int van, int naar, std::optional<Soort> promotie = std::nullopt);

  // A pawn's move to the last rank waits for the player's choice of its
  // piece; the board takes no click meanwhile.
  bool kiest_promotie() const { return promotievraag_.has_value(); }

 private:
  void meld_logboek();
  // The destination click's steps for the move van -> naar.
  Zetuitslag bestemming();
  // The destination click van -> naar made, and the other side told.
  void speel_bestemming(int van, int naar);
  // The player's answer to question `nummer`: the piece, or nothing for
  // Cancel.
  void promotie_gekozen(int nummer, std::optional<Soort> keuze);

  // The move that waits for its promotion piece, and the game as it stood
  // when the player was asked: the move is made only on that game. What
  // comes from outside meanwhile is judged against the game as it stands,
  // before this move.
  struct Promotievraag {
    int nummer;
    int van, naar;
    Positie stand;
  };
  std::optional<Promotievraag> promotievraag_;
  int promotienummer_ = 0;

  Spel& s;
  Scherm& scherm_;
  Spelregels& regels_;  // the rules of the game, its opponent's reply among them
  Statusregel& status_;
  Logboek& log_;
  const Demo& demo_;  // its timer stops the board
  Tegenpartij* wacht_;  // whoever plays the other side
};

}  // namespace ruitbord
