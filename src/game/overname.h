#pragma once
// A game handed over across the link (overname: taking over). When a caller
// holds another game than the waiting side, the waiting side sends its own
// game in SQUARE and STATE lines; the caller's player may take it over.
// Everything that the position check covers goes: the board, the undo
// snapshot, the side to move, the castling flags, the piece captured last
// and the counters.
#include <bitset>
#include <optional>
#include <vector>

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

// Puts game `nieuw` on the board and the screen: every square's picture, the
// counters, empty move lists, no piece chosen.
void zet_spel_over(Spel& s, Scherm& scherm, const Spel& nieuw);

// The starting position with White to move and nothing captured, whatever
// the undo snapshot holds: a game nobody has played yet.
bool onbespeeld(const Spel& s);

}  // namespace ruitbord
