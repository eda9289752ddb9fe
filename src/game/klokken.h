#pragma once
// The chess clocks of the game being played: a Schaakklok kept in step
// with the game of standard chess, ticking on a timer of the event loop,
// shown on the screen and ending the game when a flag falls. Only with a
// time control, and only while the game may have clocks: not linked, not
// by e-mail, not in the demo.
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/uci_write.h"
#include "game/schaakklok.h"
#include "game/scherm.h"
#include "game/standaardregels.h"

namespace ruitbord {

class Klokken {
 public:
  // mag_lopen: whether the game in play may have clocks now.
  Klokken(Scherm& scherm, StandaardRegels& regels, std::function<bool()> mag_lopen);
  Klokken(const Klokken&) = delete;
  Klokken& operator=(const Klokken&) = delete;

  // The time control of the games from now on; nothing for none. The clocks
  // start again with full time for the side to move.
  void zet_tijdcontrole(std::optional<Tijdcontrole> tc);
  std::optional<Tijdcontrole> tijdcontrole() const;
  // The game changed (StandaardRegels::bij_wijziging): a move charges its
  // side and adds the increment, a new game (an opened or pasted one too)
  // gives both full time and stands until a move is played in it, anything
  // else lets the side to move's clock run.
  void volg(StandaardRegels::Wijziging w);
  // What the clocks show now, for an engine's search; nothing when none
  // runs.
  std::optional<engine::uci::Clocks> voor_motor() const;
  std::optional<Klokstand> stand() const;
  // The time now in milliseconds; the tests give their own.
  void zet_tijdbron(std::function<std::int64_t()> nu) { nu_ = std::move(nu); }
  // One tick of the timer: shown, and a fallen flag ends the game.
  void tik();

 private:
  bool lopen() const;
  void toon();

  Scherm& scherm_;
  StandaardRegels& regels_;
  std::function<bool()> mag_lopen_;
  std::optional<Schaakklok> klok_;
  QTimer timer_;
  QElapsedTimer sinds_;
  std::function<std::int64_t()> nu_;
  bool getoond_ = false;
  // A move was played since the game was put on the board.
  bool bespeeld_ = true;
};

}  // namespace ruitbord
