#pragma once
// View > Hint and View > Analysis: a chess engine of their own, apart from
// any engine that plays the other side, looks at the position on the board
// of standard chess. The analysis follows that position for as long as it
// is on; a hint is the engine's best move for the side to move, marked on
// the board. The engine runs only while one of them needs it; it ends when
// neither does, when it fails, and with this object.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "game/regelkeuze.h"
#include "game/scherm.h"
#include "game/standaardregels.h"
#include "motor/engine_process.h"

namespace ruitbord {

// The score and the PV of an engine's update as the panel shows them:
// from White's side, with the move numbers of the position searched.
Evaluatie evaluatie_van(const chess::Position& stand, const motor::Analysis& update);

class Analyse : public QObject {
  Q_OBJECT
 public:
  // How long an engine may think for a hint, and for each position while it
  // analyses by CECP (which has no thinking without limit here).
  static constexpr int kHintMs = 1000;
  static constexpr int kCecpAnalyseMs = 10 * 60 * 1000;

  Analyse(Scherm& scherm, StandaardRegels& standaard, const Regelkeuze& regels,
          motor::EngineProcess::Timeouts timeouts = {});
  ~Analyse() override;  // the engine ends with it

  // The engine to use: its program and the arguments to start it with. An
  // empty program: the first engine found on this computer.
  void zet_motor(const QString& programma, const QStringList& argumenten = {});
  // View > Analysis, on or off.
  void zet_aan(bool aan);
  bool aan() const { return aan_; }
  // View > Hint: the engine's best move for the side to move, on the board
  // and in the message panel.
  void hint();
  // The rules or the position changed: the analysis follows.
  void volg();

  // Whether an engine process runs for this (for tests and the status).
  bool motor_loopt() const { return motor_ != nullptr; }

 signals:
  // For those who watch (tests): an update went to the screen, a hint was
  // shown, the engine failed.
  void bijgewerkt(const ruitbord::Evaluatie& e);
  void hint_getoond(ruitbord::chess::Move m);
  void mislukt();

 private:
  void bijwerken();
  void toon_paneel();
  void start_motor();
  void beeindig_motor(bool gefaald);
  void gereed();
  void update(const motor::Analysis& a);
  void beste_zet(chess::Move m);
  void faalt(const motor::Failure& f);
  void geef_hint(chess::Move m);
  // The first move of the latest update for the position, when it is deep
  // enough to trust.
  std::optional<chess::Move> beste_tot_nu(int diepte) const;
  QString programma() const;
  std::string motornaam() const;
  // "Starting ...", with the seconds gone by once there are any.
  Tekst starttekst() const;

  Scherm& scherm_;
  StandaardRegels& standaard_;
  const Regelkeuze& regels_;
  motor::EngineProcess::Timeouts timeouts_;
  QString programma_;
  QStringList argumenten_;
  QPointer<motor::EngineProcess> motor_;
  bool aan_ = false;
  bool hint_gevraagd_ = false;
  // After a failure the engine is not started again until the player asks
  // anew (Analysis on, Hint, another engine).
  bool mislukt_ = false;
  // Each position shown gets a number; a search is for one of them.
  std::uint64_t stand_nr_ = 0;
  std::optional<std::uint64_t> gezocht_nr_;   // the running search's position
  bool analyseert_ = false;                   // the running search is the analysis
  std::optional<std::uint64_t> klaar_nr_;     // the analysis search that ended by its limit
  std::optional<motor::Analysis> laatste_;    // the latest update for stand_nr_
  int hint_diepte_ = 1;
  int start_seconden_ = 0;  // of the engine's start, while it lasts
  mutable std::optional<QString> gevonden_;   // the engine found, once looked for
  QTimer hinttimer_;  // a hint while analysing: the best move so far, at the latest
};

}  // namespace ruitbord

Q_DECLARE_METATYPE(ruitbord::Evaluatie)
