#pragma once
// The chess engines the player can play against, and the choices kept
// for them: the list (the engines found on this computer, plus those the
// player added by path, minus those removed), what a probe learned of
// each, the default engine, the last game against an engine and the time
// control of standard chess. All kept in ~/.config/ruitbord/ruitbord.conf.
//
// The first part is pure: how the list is made and which engine is the
// default. The settings file is read like any file from outside: what does
// not fit is left out.
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/motorkeuze.h"
#include "motor/engine_finder.h"

namespace ruitbord {

// What starting an engine taught: its protocol and its own name, or why it
// failed. Kept for the file as it was then (`gewijzigd`, its modification
// time in ms): a new version of the program is probed again.
struct Motorproef {
  motor::Protocol protocol = motor::Protocol::unknown;
  std::string naam;  // as the engine calls itself: "Stockfish 16"
  std::optional<motor::Failure> fout;
  std::int64_t gewijzigd = 0;
  friend bool operator==(const Motorproef&, const Motorproef&) = default;
};

// An engine of the list.
struct Motor {
  std::string pad;         // "/usr/games/stockfish"
  std::string programma;   // the file's name: "stockfish"
  bool gevonden = false;   // found on this computer (else added by the player)
  std::optional<Motorproef> proef;  // kept for the file as it is now
  // The engine's own name once a probe found it, else the program's.
  std::string naam() const;
  friend bool operator==(const Motor&, const Motor&) = default;
};

// The player's changes to the engines found: added paths and removed ones,
// never the same path in both.
struct Motorwijzigingen {
  std::vector<std::string> toegevoegd;
  std::vector<std::string> verwijderd;
  friend bool operator==(const Motorwijzigingen&, const Motorwijzigingen&) = default;
};

// The list: the engines found, in their order, then the added ones in the
// order they were added; a path once; the removed ones and paths that are
// not absolute left out.
std::vector<Motor> motorlijst(const std::vector<motor::FoundEngine>& gevonden, const Motorwijzigingen& wijzigingen);
// Adding a path takes back its removal; removing one takes back its adding.
void voeg_toe(Motorwijzigingen& wijzigingen, const std::string& pad);
void verwijder(Motorwijzigingen& wijzigingen, const std::string& pad);
// The default engine's path: the one kept when it is in the list, else
// Stockfish, else the first; nothing for an empty list.
std::optional<std::string> kies_standaardmotor(const std::vector<Motor>& lijst, const std::string& bewaard);

// A time control as kept: "5+0" is 5 minutes and no increment. Minutes
// 1 to 180, increment 0 to 60 s; anything else is nothing.
std::optional<Tijdcontrole> lees_tijdcontrole(std::string_view tekst);
std::string schrijf_tijdcontrole(const Tijdcontrole& t);

// The settings themselves.
class Motorinstellingen {
 public:
  // The engines found on this computer: the known programs on PATH and in
  // /usr/games.
  static std::vector<motor::FoundEngine> gevonden();
  static Motorwijzigingen wijzigingen();
  static void zet_wijzigingen(const Motorwijzigingen& wijzigingen);
  // The list now, each with its kept probe.
  static std::vector<Motor> motoren();
  static std::vector<Motor> motoren(const Motorwijzigingen& wijzigingen);
  // The kept probe of a program, when the file has not changed since.
  static std::optional<Motorproef> proef(const std::string& pad);
  static void bewaar_proef(const std::string& pad, Motorproef proef);
  // The file's modification time, as a probe keeps it; -1 when it is gone.
  static std::int64_t wijzigingstijd(const std::string& pad);
  // The default engine's path, as chosen (see kies_standaardmotor).
  static std::optional<std::string> standaardmotor();
  static std::string bewaarde_standaardmotor();  // as kept, perhaps gone
  static void zet_standaardmotor(const std::string& pad);
  // The last game against an engine, as the player chose it.
  static std::optional<Motorkeuze> laatste_keuze();
  static void bewaar_keuze(const Motorkeuze& keuze);
  // The time control of standard chess: none by default.
  static std::optional<Tijdcontrole> tijdcontrole();
  static void zet_tijdcontrole(const std::optional<Tijdcontrole>& tijd);
};

// Probes engines one after the other, each without a kept probe, and keeps
// what each probe learned. Nothing waits: `geproefd` follows each one.
// Deleting the prober ends an engine being probed.
class Motorproever : public QObject {
  Q_OBJECT
 public:
  explicit Motorproever(QObject* parent = nullptr);
  ~Motorproever() override;
  // Queues the programs that have no kept probe.
  void proef(const std::vector<Motor>& motoren);
  // Queues a program even when a probe is kept (one the player adds).
  void proef_opnieuw(const std::string& pad);
  bool bezig() const { return huidig_ != nullptr; }
  bool wacht_op(const std::string& pad) const;  // queued or being probed

 signals:
  // The probe of `pad` is kept now.
  void geproefd(const QString& pad);

 private:
  void volgende();
  void klaar(Motorproef proef);

  std::deque<std::string> rij_;
  std::string pad_;  // being probed
  std::int64_t gewijzigd_ = 0;
  motor::EngineProbe* huidig_ = nullptr;
};

}  // namespace ruitbord
