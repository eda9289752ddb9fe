#pragma once
// Whoever plays the other side of the game (tegenpartij: the opposing
// party): the person at this computer, the computer at a level, the other
// computer over a link, the other player by e-mail. The game's commands
// tell it every move made at this board and ask it what they must ask
// before they act; it answers with moves, now or later, and answers
// offers. A part made without one (a null pointer) plays alone at this
// computer.
//
// A new kind of opponent is one class that implements this, put in the
// list of Tegenpartijen (tegenpartijen.h) and given its menu entry.
#include <optional>
#include <string>

#include "board/stukken.h"
#include "board/tekst.h"
#include "game/scherm.h"

namespace ruitbord {

// What this computer's player offers the other side instead of doing it
// alone: a new game, taking back the last move, a draw, resigning.
enum class Aanbod { nieuw, ongedaan, remise, opgeven };

class Tegenpartij {
 public:
  virtual ~Tegenpartij() = default;

  // This one plays the other side now.
  virtual bool actief() const = 0;

  // The board belongs to two computers (a link being greeted or up): the
  // commands of one computer alone (Open, the demo, the game modes) wait.
  virtual bool gekoppeld() const { return false; }
  // Two people play, one at each computer: there is no single-player game.
  virtual bool per_post() const { return false; }
  // Why this computer may not move now (speelt_daar: the other side plays
  // at the other computer); nothing when it may.
  virtual std::optional<Tekst> niet_aan_zet() const { return std::nullopt; }

  // A command of this computer is running: what comes from outside waits
  // until it is done. Use Bezig.
  virtual void bezig(bool aan) { (void)aan; }

  // This computer's click handler placed the move van -> naar.
  virtual void zet_gedaan(int van, int naar) { (void)van, (void)naar; }
  // Its destination click van -> naar was refused.
  virtual void zet_geweigerd(int van, int naar) { (void)van, (void)naar; }
  // This computer castled with its king on K.
  virtual void rokade_gedaan(int K) { (void)K; }
  // A move at this board gave the turn to `kant`. A side that answers at
  // this computer plays its move now.
  virtual void aan_zet(Kleur kant) { (void)kant; }
  // The player chose New game, Undo, a draw or resigning. True when it is
  // now an offer that the other side answers later (or that it refused, and
  // said why); false when the command goes ahead at this computer at once.
  virtual bool aanbieden(Aanbod aanbod) {
    (void)aanbod;
    return false;
  }
  // A game file was opened.
  virtual void spel_geopend() {}
  // The game mode changed: one player against the computer, or two.
  virtual void spelers_gewijzigd() {}

  // Holds what comes from outside while a command of this computer runs.
  class Bezig {
   public:
    explicit Bezig(Tegenpartij* t) : t_(t) {
      if (t_) t_->bezig(true);
    }
    ~Bezig() {
      if (t_) t_->bezig(false);
    }
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;

   private:
    Tegenpartij* t_;
  };
};

// Whether a part with this other side is linked.
inline bool gekoppeld(const Tegenpartij* t) { return t && t->gekoppeld(); }

// Whether this computer may not move now; if so, the message panel says why.
inline bool niet_aan_zet(const Tegenpartij* t, Scherm& scherm) {
  if (!t) return false;
  const auto reden = t->niet_aan_zet();
  if (reden) scherm.bericht(*reden);
  return reden.has_value();
}

}  // namespace ruitbord
