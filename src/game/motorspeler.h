#pragma once
// A chess engine plays the other side of a game of standard chess
// (motorspeler: engine player): its own process, asked for a move whenever
// the game comes to its side, its move played through the game's own
// commands as the other computer's moves are. The window never waits for
// it. A game it can no longer play goes on as two players at this
// computer.
#include <functional>
#include <memory>
#include <optional>

#include "engine/uci_write.h"
#include "game/demo.h"
#include "game/koppelspel.h"
#include "game/motorkeuze.h"
#include "game/motorsterkte.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "game/standaardregels.h"
#include "game/tegenpartij.h"
#include "motor/engine_process.h"

namespace ruitbord {

class Motorspeler : public Tegenpartij {
 public:
  Motorspeler(Spel& spel, Scherm& scherm, StandaardRegels& regels, Koppelspel& partij, const Demo& demo)
      : s(spel), scherm_(scherm), regels_(regels), partij_(partij), demo_(demo) {}
  ~Motorspeler() override;
  Motorspeler(const Motorspeler&) = delete;
  Motorspeler& operator=(const Motorspeler&) = delete;

  // In a single-player game of standard chess, once an engine game was
  // chosen.
  bool actief() const override;
  // On the engine's turn the board waits for it.
  std::optional<Tekst> niet_aan_zet() const override;
  // A move that comes while a command of this computer runs waits for it.
  void bezig(bool aan) override;
  // Single player again: the engine moves if its side is to move; two
  // players: its search is abandoned.
  void spelers_gewijzigd() override { volg(); }

  // The engine `keuze` plays side `motorkant` from now on: an engine that
  // played before is ended, this one started. It moves as soon as it is
  // ready and its side is to move.
  void speel_tegen(const Motorkeuze& keuze, Kleur motorkant);
  // Ends the engine; the game has no engine side any more.
  void beeindig();
  // Another game goes on the board (New, Open, Paste position): the game
  // against the engine ends before it, and the new one is for two players
  // at this computer until the player starts an engine game again.
  void andere_partij();
  // New ends the game against the engine (andere_partij) and goes ahead.
  bool aanbieden(Aanbod aanbod) override;
  // The engine plays both sides (only while it plays at all).
  void beide_kanten(bool aan);
  bool beide_kanten() const { return beide_; }

  const std::optional<Motorkeuze>& keuze() const { return keuze_; }
  Kleur motorkant() const { return motorkant_; }
  // A search is out whose move the game waits for.
  bool denkt() const { return gezocht_.has_value(); }
  // The running engine, if any (its process id, for the tests and the
  // benchmarks).
  const motor::EngineProcess* motor() const { return motor_.get(); }

  // The game changed: a search for a position that is gone is abandoned,
  // and when the engine's side is to move it is asked.
  void volg();
  // The clocks to tell the engine with each search; nothing when no clock
  // runs.
  void zet_klokken(std::function<std::optional<engine::uci::Clocks>()> klokken) { klokken_ = std::move(klokken); }
  // Every search with exactly these limits instead of the strength's and
  // the clocks' (the tests and the benchmarks hold the engine to a node
  // count); nothing for the strength's again.
  void zet_vaste_limieten(std::optional<motor::Limits> l) { vaste_limieten_ = l; }
  // Called after a failure, once the game is two players at this computer.
  void bij_fout(std::function<void()> f) { bij_fout_ = std::move(f); }

 private:
  bool speelt_kant(chess::Color c) const;
  bool mag_denken() const;
  bool gezocht_is_stand(const motor::Search& z) const;
  void klaar();
  void zet_ontvangen(chess::Move m);
  void speel(chess::Move m);
  void fout(const motor::Failure& f);
  // The engine goes: quietly when it still runs, at once when it failed.
  void los_motor();

  Spel& s;
  Scherm& scherm_;
  StandaardRegels& regels_;
  Koppelspel& partij_;
  const Demo& demo_;
  std::unique_ptr<motor::EngineProcess> motor_;
  std::optional<Motorkeuze> keuze_;
  Kleur motorkant_ = Kleur::zwart;
  bool beide_ = false;
  bool klaar_ = false;
  Motorinstelling instelling_;
  std::optional<motor::Search> gezocht_;
  int bezig_ = 0;
  std::optional<chess::Move> uitgesteld_;  // came while a command ran
  std::function<std::optional<engine::uci::Clocks>()> klokken_;
  std::function<void()> bij_fout_;
  std::optional<motor::Limits> vaste_limieten_;
};

}  // namespace ruitbord
