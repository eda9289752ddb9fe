#pragma once
// What the game's commands ask of the link to another computer and tell it
// (wacht: guard). Without a link every command does what it always did; a
// part made without a guard (a null pointer) never has a link.
#include <optional>
#include <string>

#include "game/scherm.h"
#include "game/tekst.h"
#include "records/koppelregels.h"

namespace ruitbord {

class Koppelwacht {
 public:
  virtual ~Koppelwacht() = default;

  // A link is being made or is up: the board belongs to both computers.
  virtual bool gekoppeld() const = 0;
  // Why this computer may not move now (speelt_daar: the other side plays
  // at the other computer); nothing when it may.
  virtual std::optional<Tekst> niet_aan_zet() const = 0;

  // A command of this computer is running: lines of the other computer wait
  // until it is done. Use Bezig.
  virtual void bezig(bool aan) = 0;

  // This computer's click handler placed the move van -> naar.
  virtual void zet_gedaan(int van, int naar) = 0;
  // Its destination click van -> naar was refused.
  virtual void zet_geweigerd(int van, int naar) = 0;
  // This computer castled with its king on K.
  virtual void rokade_gedaan(int K) = 0;
  // New game or Undo while linked: an offer to the other computer.
  virtual void aanbieden(Voorstel voorstel) = 0;
  // A game file was opened.
  virtual void spel_geopend() {}
  // The game is played by e-mail: two people, one at each computer.
  virtual bool per_post() const { return false; }

  // Holds the other computer's lines while a command of this one runs.
  class Bezig {
   public:
    explicit Bezig(Koppelwacht* w) : w_(w) {
      if (w_) w_->bezig(true);
    }
    ~Bezig() {
      if (w_) w_->bezig(false);
    }
    Bezig(const Bezig&) = delete;
    Bezig& operator=(const Bezig&) = delete;

   private:
    Koppelwacht* w_;
  };
};

// Whether a part with this guard is linked.
inline bool gekoppeld(const Koppelwacht* w) { return w && w->gekoppeld(); }

// Whether this computer may not move now; if so, the message panel says why.
inline bool niet_aan_zet(const Koppelwacht* w, Scherm& scherm) {
  if (!w) return false;
  const auto reden = w->niet_aan_zet();
  if (reden) scherm.bericht(*reden);
  return reden.has_value();
}

}  // namespace ruitbord
