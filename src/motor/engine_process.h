#pragma once
// A chess engine as its own process: started, its protocol found (UCI
// first, then CECP version 2), asked for a move and stopped, all through
// signals on the event loop. Nothing here waits: no waitFor*, no nested
// event loop. Every line the engine writes goes through the line reader
// and the protocol's pure reader, and every move it plays through the
// chess core; what is wrong ends the engine and comes out as a Failure.
#include <QObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.h"
#include "engine/cecp_read.h"
#include "engine/line_reader.h"
#include "engine/uci_read.h"
#include "engine/uci_write.h"

namespace ruitbord::motor {

enum class Protocol { unknown, uci, cecp };

// What went wrong with an engine. After any of them the process is ended.
struct Failure {
  enum Kind {
    did_not_start,  // the program could not be started
    crashed,        // the process ended by itself
    no_answer,      // no protocol found in time, or no move within its time plus the margin
    illegal_move,   // a move that is not legal in the position it was given
    malformed,      // a line that is not its protocol, or bytes that are no text
  } kind;
  std::string detail;  // for a log; the engine's words, checked as text
  friend bool operator==(const Failure&, const Failure&) = default;
};

// What the engine says of its strength settings (UCI options).
struct StrengthOptions {
  bool limit_strength = false;  // UCI_LimitStrength
  std::optional<std::pair<std::int64_t, std::int64_t>> elo;          // UCI_Elo: min, max
  std::optional<std::pair<std::int64_t, std::int64_t>> skill_level;  // Skill Level: min, max
  friend bool operator==(const StrengthOptions&, const StrengthOptions&) = default;
};

// How long the engine may think. Unset parts are not sent; with none set
// a UCI engine thinks until `stop`, a CECP one plays at its own level. CECP
// knows no node limit: it is not sent.
struct Limits {
  std::optional<std::uint64_t> nodes;
  std::optional<std::int64_t> movetime_ms;
  std::optional<int> depth;
  std::optional<engine::uci::Clocks> clocks;  // wtime/btime/winc/binc; CECP level, time, otim
};

// A search: the game's start, the moves played since and the limits.
struct Search {
  chess::Position start = chess::Position::start();
  std::vector<chess::Move> moves;
  Limits limits;
};

// An update of the engine's thinking, for the side to move of the searched
// position.
struct Analysis {
  int depth = 0;
  std::optional<engine::Score> score;
  std::optional<std::int64_t> nodes;
  std::vector<std::string> pv_san;  // the legal prefix of the PV, in SAN
  int multipv = 1;                  // which of the engine's lines, the best first
};

class EngineProcess : public QObject {
  Q_OBJECT
 public:
  struct Timeouts {
    // The start, from the launch until ready: one deadline, never moved. An
    // engine that loads a large network may take its time.
    int start_ms = 60000;
    // Silent this long after "uci", it is asked in CECP too (and may still
    // answer in UCI); this long after "protover 2", CECP features without
    // done=1 stand, unless it asked for more time by done=0.
    int handshake_ms = 5000;
    int margin_ms = 5000;     // beyond the engine's own time, before it counts as hung
    int think_ms = 60000;     // a search without a time limit (nodes, depth) before it counts as hung
    int quit_ms = 1000;       // after quit before terminate, and after terminate before kill
  };

  explicit EngineProcess(QObject* parent = nullptr);
  EngineProcess(Timeouts timeouts, QObject* parent);
  ~EngineProcess() override;  // kills a running engine

  // Starts the program, in a process group of its own, and finds its
  // protocol: `ready` or `failed` follows, `starting` each second until then.
  // Whatever the engine starts ends with it.
  void start(const QString& program, const QStringList& arguments = {});
  // Asks for a move: `analysis` updates and then `best_move`, `resigned`
  // or `failed`.
  // Only when ready and not searching, or while a cancelled search ends
  // (the new one is sent once the old answer is gone); returns false
  // otherwise.
  bool go(const Search& search);
  // Ends the search now: the engine answers with its best move so far. A
  // CECP engine is asked by "?", which it may ignore: then it answers at
  // its limit.
  void stop();
  // Abandons the search: its move is never delivered, nor any later
  // analysis of it. A UCI engine is stopped and its answer swallowed; a
  // CECP one is put into force mode and, when it knows ping, is ready again
  // at the pong, else once its stale move has come or the margin has passed.
  // A search asked for meanwhile waits for that. Nothing happens when there
  // is no search.
  void cancel();
  bool is_cancelling() const { return state_ == State::cancelling; }

  // Sets a UCI option (the CECP engines' strength goes by their limits).
  bool set_option(const std::string& name, std::optional<std::string> value);
  // Ends the engine: quit, then terminate, then kill; `finished` follows.
  void quit();

  Protocol protocol() const { return protocol_; }
  const std::string& name() const { return name_; }
  const StrengthOptions& strength_options() const { return strength_; }
  bool is_ready() const { return state_ == State::ready; }
  bool is_searching() const { return state_ == State::searching; }
  bool is_running() const { return process_.state() != QProcess::NotRunning; }
  qint64 pid() const { return pid_; }
  bool is_starting() const { return state_ == State::probing_uci || state_ == State::probing_cecp; }
  // The start's deadline in whole seconds, for those who show it passing.
  int start_seconds() const { return (timeouts_.start_ms + 999) / 1000; }

 signals:
  void ready();
  // Still starting: the whole seconds since the launch.
  void starting(int seconds);
  void analysis(const ruitbord::motor::Analysis& update);
  // The move, checked legal; a null move when the position has none.
  void best_move(ruitbord::chess::Move move);
  // A CECP engine gave up the game instead of moving.
  void resigned();
  void failed(const ruitbord::motor::Failure& failure);
  // The process is gone (after quit, or after a failure ended it).
  void finished();

 private:
  enum class State { idle, probing_uci, probing_cecp, ready, searching, stopping, cancelling, quitting, failed };

  void read_output();
  void handle_line(const engine::LineReader::Line& line);
  void handle_uci(const engine::UciEvent& event);
  void handle_cecp(const engine::CecpEvent& event);
  void handshake_timed_out();
  void probe_timed_out();
  void begin_cecp();
  void cecp_features(const engine::Feature& feature);
  void become_ready();
  void move_found(const std::optional<chess::Move>& move, const std::string& text);
  // The cancelled search is over: ready, and the search that waited goes.
  void cancel_done();
  void process_ended();
  void fail(Failure::Kind kind, std::string detail);
  void send(std::string_view text);
  // The engine and all it started: `signal` to its process group.
  void signal_group(int signal);
  chess::Position searched_position() const;

  Timeouts timeouts_;
  QProcess process_;
  QTimer timer_;        // the start's deadline, then the hang limit
  QTimer probe_timer_;  // the handshake's steps within the start
  QTimer tick_timer_;   // the seconds of the start, for the player
  QTimer end_timer_;    // quit, terminate, kill
  int end_step_ = 0;
  QElapsedTimer since_start_;
  int seconds_ = 0;  // the last told
  engine::LineReader reader_;
  State state_ = State::idle;
  Protocol protocol_ = Protocol::unknown;
  engine::CecpState cecp_;
  bool cecp_feature_seen_ = false;
  bool cecp_more_time_ = false;  // done=0: it asked to wait for done=1
  int features_answered_ = 0;
  bool uci_heard_ = false;       // an id or option line came: it speaks UCI
  bool group_ = false;           // its process group may still hold processes
  std::string name_;
  QString program_;
  StrengthOptions strength_;
  Search search_;
  chess::Position position_;  // the searched position
  qint64 pid_ = 0;
  std::optional<Search> waiting_;      // asked for while cancelling
  std::int64_t ping_ = 0;               // the last CECP ping sent
  std::optional<std::int64_t> awaited_pong_;
};

}  // namespace ruitbord::motor

Q_DECLARE_METATYPE(ruitbord::motor::Analysis)
Q_DECLARE_METATYPE(ruitbord::motor::Failure)
Q_DECLARE_METATYPE(ruitbord::chess::Move)
Q_DECLARE_METATYPE(ruitbord::motor::Protocol)
