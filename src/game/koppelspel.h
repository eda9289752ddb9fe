#pragma once
// The game at this computer as the link to another computer sees it
// (koppelspel: the linked game): what the other computer's lines may read
// and do here, and nothing more. The game (Partij) implements it with its
// own commands, so that the other computer's moves are played exactly as
// this computer's own.
#include <optional>

#include "board/stukken.h"
#include "game/proefzet.h"
#include "game/regelset.h"
#include "game/schaakpartij.h"
#include "game/spel.h"

namespace ruitbord {

class Koppelspel {
 public:
  virtual ~Koppelspel() = default;

  // The game as it stands, for the position checks.
  virtual const Spel& spel_nu() const = 0;
  // The rules in play, and the game of standard chess while they are its.
  virtual Regelset regelset() const = 0;
  virtual const Schaakpartij& schaakpartij() const = 0;
  // Whether nobody has played the game in s yet, by the rules in play.
  virtual bool onbespeeld(const Spel& s) const = 0;
  // The link is up: the demo stops, and two people play, one at each
  // computer.
  virtual void voor_twee_computers() = 0;
  // The waiting computer's rules hold: this board plays by them from now
  // on, starting with a new game. Nothing is asked.
  virtual void speel_volgens_overkant(Regelset r) = 0;
  // The other computer's move judged by this game's rules on a copy, as a
  // destination click here would make it. In standard chess a promotion
  // comes with its piece and no other move has one.
  virtual Proefzet proefzet(int van, int naar, std::optional<Soort> promotie) const = 0;
  // The other computer's move, played as a destination click here, the
  // promotion piece chosen already.
  virtual Zetuitslag zet_van_overkant(int van, int naar, std::optional<Soort> promotie) = 0;
  // The piece this computer's last move made of a pawn, in standard chess.
  virtual std::optional<Soort> laatste_promotie() const = 0;
  // The other computer's castle with the king on K; false when this board
  // does not allow it.
  virtual bool rokade_van_overkant(int K) = 0;
  // The other computer's refused click: its snapshot, castling rights and
  // counters, as the trial `proef` found them; the board stays.
  virtual void poging_van_overkant(const Proefzet& proef) = 0;
  // An offer both sides agreed to.
  virtual void nieuw_spel() = 0;
  virtual void zet_terug() = 0;
  virtual void remise_afgesproken() = 0;
  // Side k resigned (standard chess): the game ends, its position stays.
  virtual void opgegeven(Kleur k) = 0;
  // The other computer's game, taken over as it is.
  virtual void neem_over(const Spel& spel) = 0;
  virtual void neem_over(const Schaakpartij& partij) = 0;
};

}  // namespace ruitbord
