#pragma once
// A game handed over across the link (overname: taking over). When a caller
// holds another game than the waiting side, the waiting side sends its own
// game in SQUARE and STATE lines; the caller's player may take it over.
// Everything that the position check covers goes: the board, the undo
// snapshot, the side to move, the castling flags, the piece captured last
// and the counters.
//
// A game of standard chess goes as it was played, so that the caller's
// board can tell a repetition and take moves back as the waiting side's
// does: BOARD and START give its starting position (a FEN in two lines, so
// that each fits in one), a PLAYED line each move up to the position, and
// RESULT when the players ended it (a resignation, a draw agreed).
#include <bitset>
#include <optional>
#include <vector>

#include "chess/position.h"
#include "game/schaakpartij.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "link/koppelregels.h"

namespace ruitbord {

// The lines that hand over game `s`, STATE last; nothing when a piece code
// or a counter cannot travel.
std::optional<std::vector<Bericht>> overname_regels(const Spel& s);

// The caller's side: collects the lines as they come.
class Overname {
 public:
  // Takes one SQUARE or STATE line; false for a line that does not fit
  // (a square given twice, a second STATE, anything after STATE).
  bool neem(const Bericht& b);
  // The STATE line came: the game is whole.
  bool compleet() const { return compleet_; }
  // Game `basis` with the handed-over parts in place of its own.
  Spel spel(const Spel& basis) const;

 private:
  Positie st_;
  std::bitset<kBordSlots> gezien_, vorig_gezien_;
  bool compleet_ = false;
};

// The legal move of position `p` that a MOVE or PLAYED line names: a
// promotion with its piece, any other move without one. Nothing for any
// other line, however a click would have taken it.
std::optional<chess::Move> zet_van_regel(const chess::Position& p, int van, int naar, std::optional<Soort> promotie);

// The lines that hand over game `p` of standard chess, RESULT last when it
// is there; nothing when its starting position cannot travel.
std::optional<std::vector<Bericht>> schaak_overname_regels(const Schaakpartij& p);

// The caller's side of a game of standard chess: collects the lines as
// they come, and plays each move as it comes.
class Schaakovername {
 public:
  // Takes one BOARD, START, PLAYED or RESULT line; false for a line that
  // does not fit: out of its order, a position that cannot be played, a
  // move that is not legal there, a result where the position has one of
  // its own.
  bool neem(const Bericht& b);
  // BOARD and START came: the game is whole.
  bool compleet() const { return partij_.has_value(); }
  // The game handed over, with how it ended.
  const Schaakpartij& partij() const { return *partij_; }

 private:
  std::optional<std::string> plaatsing_;
  std::optional<Schaakpartij> partij_;
};

// Puts game `nieuw` on the board and the screen: every square's picture, the
// counters, empty move lists, no piece chosen.
void zet_spel_over(Spel& s, Scherm& scherm, const Spel& nieuw);

// The starting position with White to move and nothing captured, whatever
// the undo snapshot holds: a game nobody has played yet.
bool onbespeeld(const Spel& s);

}  // namespace ruitbord
