#pragma once
// The game at this computer as the link to another computer sees it
// (koppelspel: the linked game): what the other computer's lines may read
// and do here, and nothing more. The game (Partij) implements it with its
// own commands, so that the other computer's moves are played exactly as
// this computer's own.
#include "game/proefzet.h"
#include "game/spel.h"

namespace ruitbord {

class Koppelspel {
 public:
  virtual ~Koppelspel() = default;

  // The game as it stands, for the position checks.
  virtual const Spel& spel_nu() const = 0;
  // The link is up: the demo stops, and two people play, one at each
  // computer.
  virtual void voor_twee_computers() = 0;
  // The other computer's move judged by this game's rules on a copy, as a
  // destination click here would make it.
  virtual Proefzet proefzet(int van, int naar) const = 0;
  // The other computer's move, played as a destination click here.
  virtual Zetuitslag zet_van_overkant(int van, int naar) = 0;
  // The other computer's castle with the king on K; false when this board
  // does not allow it.
  virtual bool rokade_van_overkant(int K) = 0;
  // The other computer's refused click: its snapshot, castling rights and
  // counters, as the trial `proef` found them; the board stays.
  virtual void poging_van_overkant(const Proefzet& proef) = 0;
  // An offer both sides agreed to.
  virtual void nieuw_spel() = 0;
  virtual void zet_terug() = 0;
  // The other computer's game, taken over as it is.
  virtual void neem_over(const Spel& spel) = 0;
};

}  // namespace ruitbord
