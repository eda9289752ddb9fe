#include "motor/engine_process.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

#include "chess/movegen.h"
#include "chess/san.h"
#include "chess/uci.h"
#include "engine/cecp_write.h"
#include "engine/line_text.h"
#include "engine/pv_san.h"
#include "motor/process_group.h"

#include <csignal>

namespace ruitbord::motor {

namespace {

constexpr std::string_view kMoveNow = "?\n";  // CECP: move now
// No engine needs more answers to its features than this; one that sends
// feature lines on and on, never reading, is not answered beyond it.
constexpr int kMaxFeatureAnswers = 256;

// A line that answers "uci": a slow UCI engine's, read while CECP is asked.
bool late_uci(const std::string& line) {
  const engine::UciEvent e = engine::read_uci_line(line);
  return std::holds_alternative<engine::UciOk>(e) || std::holds_alternative<engine::UciId>(e) ||
         std::holds_alternative<engine::UciOption>(e);
}

// A CECP thinking score as a score: 100000 + N is a mate in N by custom.
engine::Score cecp_score(int score) {
  constexpr int kMate = 100000;
  if (score >= kMate) return {engine::Score::mate, score - kMate};
  if (score <= -kMate) return {engine::Score::mate, -(-score - kMate)};
  return {engine::Score::centipawns, score};
}

}  // namespace

EngineProcess::EngineProcess(QObject* parent) : EngineProcess(Timeouts{}, parent) {}

EngineProcess::EngineProcess(Timeouts timeouts, QObject* parent) : QObject(parent), timeouts_(timeouts) {
  qRegisterMetaType<Analysis>();
  qRegisterMetaType<Failure>();
  qRegisterMetaType<chess::Move>();
  timer_.setSingleShot(true);
  probe_timer_.setSingleShot(true);
  end_timer_.setSingleShot(true);
  process_.setStandardErrorFile(QProcess::nullDevice());
  // Its own process group, ended whole; should this program die without
  // ending it, it ends all the same.
  if (auto own_group = own_process_group()) process_.setChildProcessModifier(own_group);
  connect(&process_, &QProcess::started, this, [this] {
    pid_ = process_.processId();
    group_ = true;
    state_ = State::probing_uci;
    send(engine::uci::kUci);
    timer_.start(timeouts_.start_ms);
    probe_timer_.start(timeouts_.handshake_ms);
    seconds_ = 0;
    since_start_.start();
    tick_timer_.start(250);
  });
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // the rest ends in `finished`
    fail(Failure::did_not_start, process_.errorString().toStdString());
    state_ = State::idle;  // no process, so no `finished`: it may be started again
  });
  connect(&process_, &QProcess::readyReadStandardOutput, this, &EngineProcess::read_output);
  connect(&process_, &QProcess::finished, this, &EngineProcess::process_ended);
  connect(&timer_, &QTimer::timeout, this, &EngineProcess::handshake_timed_out);
  connect(&probe_timer_, &QTimer::timeout, this, &EngineProcess::probe_timed_out);
  connect(&tick_timer_, &QTimer::timeout, this, [this] {
    if (!is_starting()) return tick_timer_.stop();
    const int seconds = int(since_start_.elapsed() / 1000);
    if (seconds <= seconds_) return;
    seconds_ = seconds;
    emit starting(seconds);
  });
  connect(&end_timer_, &QTimer::timeout, this, [this] {
    if (process_.state() == QProcess::NotRunning) return;
    if (end_step_++ == 0) {
      signal_group(SIGTERM);
      end_timer_.start(timeouts_.quit_ms);
    } else {
      signal_group(SIGKILL);
    }
  });
}

void EngineProcess::signal_group(int signal) {
  if (group_) motor::signal_group(pid_, signal);
  if (signal == SIGKILL && process_.state() != QProcess::NotRunning) process_.kill();
}

EngineProcess::~EngineProcess() {
  process_.disconnect(this);
  timer_.stop();
  probe_timer_.stop();
  tick_timer_.stop();
  end_timer_.stop();
  signal_group(SIGKILL);
  // A killed process is gone at once; this only collects its status.
  if (process_.state() != QProcess::NotRunning) process_.waitForFinished(1000);
}

void EngineProcess::start(const QString& program, const QStringList& arguments) {
  if (state_ != State::idle) return;
  program_ = program;
  name_.clear();
  strength_ = {};
  cecp_ = {};
  cecp_feature_seen_ = false;
  cecp_more_time_ = false;
  features_answered_ = 0;
  uci_heard_ = false;
  reader_ = engine::LineReader{};
  protocol_ = Protocol::unknown;
  process_.setProgram(program);
  process_.setArguments(arguments);
  state_ = State::probing_uci;
  process_.start(QIODevice::ReadWrite);
}

void EngineProcess::send(std::string_view text) {
  if (process_.state() != QProcess::Running) return;
  process_.write(text.data(), qint64(text.size()));
}

void EngineProcess::read_output() {
  const QByteArray bytes = process_.readAllStandardOutput();
  for (const auto& line : reader_.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
    if (state_ == State::failed || state_ == State::quitting || state_ == State::idle) return;
    handle_line(line);
  }
}

void EngineProcess::handle_line(const engine::LineReader::Line& line) {
  if (line.too_long) {
    fail(Failure::malformed, "a line longer than " + std::to_string(engine::kMaxLineLength) + " bytes");
    return;
  }
  if (state_ == State::probing_uci) {
    const engine::UciEvent event = engine::read_uci_line(line.text);
    if (std::holds_alternative<engine::Unknown>(event)) {
      // A CECP engine answers "uci" with an error or takes it for a move:
      // no need to wait for the handshake's time to pass.
      const engine::CecpEvent cecp = engine::read_cecp_line(line.text, engine::CecpState{});
      if (std::holds_alternative<engine::CecpError>(cecp) || std::holds_alternative<engine::IllegalMove>(cecp)) {
        begin_cecp();
      }
      return;
    }
    handle_uci(event);
  } else if (protocol_ == Protocol::uci) {
    handle_uci(engine::read_uci_line(line.text));
  } else if (state_ == State::probing_cecp && late_uci(line.text)) {
    // A UCI engine that was slow to answer "uci" answers it now.
    handle_uci(engine::read_uci_line(line.text));
  } else {
    handle_cecp(engine::read_cecp_line(line.text, cecp_));
  }
}

void EngineProcess::handle_uci(const engine::UciEvent& event) {
  if (const auto* id = std::get_if<engine::UciId>(&event)) {
    uci_heard_ = true;
    if (id->field == engine::UciId::name) name_ = id->value;
  } else if (const auto* o = std::get_if<engine::UciOption>(&event)) {
    uci_heard_ = true;
    if (o->name == "UCI_LimitStrength" && o->type == engine::UciOption::check) strength_.limit_strength = true;
    if (o->name == "UCI_Elo" && o->type == engine::UciOption::spin) strength_.elo = {{o->min, o->max}};
    if (o->name == "Skill Level" && o->type == engine::UciOption::spin) strength_.skill_level = {{o->min, o->max}};
  } else if (std::holds_alternative<engine::UciOk>(event)) {
    if (is_starting()) {
      protocol_ = Protocol::uci;
      become_ready();
    }
  } else if (const auto* b = std::get_if<engine::BestMove>(&event)) {
    if (state_ == State::cancelling) return cancel_done();
    if (state_ != State::searching && state_ != State::stopping) return;
    if (b->move.empty()) {
      move_found(std::nullopt, "");
    } else {
      move_found(chess::read_uci(position_, b->move), b->move);
    }
  } else if (const auto* info = std::get_if<engine::Info>(&event)) {
    if (state_ != State::searching && state_ != State::stopping) return;
    if (!info->score && info->pv.empty()) return;
    Analysis a;
    a.depth = info->depth.value_or(0);
    a.score = info->score;
    a.nodes = info->nodes;
    a.multipv = info->multipv.value_or(1);
    a.pv_san = engine::pv_to_san(position_, info->pv);
    emit analysis(a);
  } else if (const auto* m = std::get_if<engine::Malformed>(&event)) {
    fail(Failure::malformed, m->reason + (m->line.empty() ? "" : ": " + m->line));
  }
}

void EngineProcess::handle_cecp(const engine::CecpEvent& event) {
  if (const auto* f = std::get_if<engine::Feature>(&event)) {
    cecp_features(*f);
  } else if (const auto* m = std::get_if<engine::CecpMove>(&event)) {
    if (state_ == State::cancelling) {
      // The abandoned search's move: the engine played it on its own board.
      send(engine::cecp::kForce);
      if (!awaited_pong_) cancel_done();
      return;
    }
    if (state_ != State::searching && state_ != State::stopping) return;
    const std::optional<chess::Move> move = engine::is_long_algebraic(m->move) ? chess::read_uci(position_, m->move)
                                                                               : chess::read_san(position_, m->move);
    send(engine::cecp::kForce);
    move_found(move, m->move.empty() ? std::string("(empty)") : m->move);
  } else if (const auto* t = std::get_if<engine::Thinking>(&event)) {
    if (state_ != State::searching && state_ != State::stopping) return;
    Analysis a;
    a.depth = t->ply;
    a.score = cecp_score(t->score);
    a.nodes = t->nodes;
    a.pv_san = engine::cecp_pv_to_san(position_, t->pv);
    emit analysis(a);
  } else if (std::holds_alternative<engine::Resign>(event)) {
    if (state_ == State::cancelling) {
      send(engine::cecp::kForce);
      if (!awaited_pong_) cancel_done();
      return;
    }
    if (state_ != State::searching && state_ != State::stopping) return;
    timer_.stop();
    send(engine::cecp::kForce);
    state_ = State::ready;
    emit resigned();
  } else if (const auto* pong = std::get_if<engine::Pong>(&event)) {
    if (state_ == State::cancelling && awaited_pong_ == pong->number) cancel_done();
  } else if (const auto* i = std::get_if<engine::IllegalMove>(&event)) {
    // It refuses a move of the game: it does not follow the game.
    fail(Failure::malformed, "refused the move " + i->move);
  } else if (const auto* bad = std::get_if<engine::Malformed>(&event)) {
    fail(Failure::malformed, bad->reason + (bad->line.empty() ? "" : ": " + bad->line));
  }
}

// The features are agreed during the handshake only: later ones are neither
// taken nor answered.
void EngineProcess::cecp_features(const engine::Feature& f) {
  if (state_ != State::probing_cecp) return;
  cecp_feature_seen_ = true;
  cecp_ = engine::after_features(cecp_, f);
  for (const auto& [feature, value] : f.pairs) {
    if (feature == "done" && value == "0") cecp_more_time_ = true;
    // Moves go both ways as coordinates: SAN is refused.
    const bool refuse = feature == "san" && value == "1";
    if (refuse) cecp_.san = false;
    if (features_answered_ >= kMaxFeatureAnswers) continue;
    if (auto answer = refuse ? engine::cecp::rejected(feature) : engine::cecp::accepted(feature)) {
      send(*answer);
      ++features_answered_;
    }
  }
  if (cecp_.done) {
    protocol_ = Protocol::cecp;
    become_ready();
  }
}

// A step of the handshake, within the start's deadline: silence after "uci"
// asks in CECP too; CECP features without done=1 (and no done=0) stand.
void EngineProcess::probe_timed_out() {
  if (state_ == State::probing_uci && !uci_heard_) {
    begin_cecp();
  } else if (state_ == State::probing_cecp && cecp_feature_seen_ && !cecp_more_time_) {
    protocol_ = Protocol::cecp;
    become_ready();
  }
}

void EngineProcess::handshake_timed_out() {
  switch (state_) {
    case State::probing_uci:
    case State::probing_cecp:
      // The start's deadline: CECP features without done=1 stand, all else
      // has failed.
      if (state_ == State::probing_cecp && cecp_feature_seen_) {
        protocol_ = Protocol::cecp;
        become_ready();
      } else {
        const std::string within = " within " + std::to_string(start_seconds()) + " s";
        fail(Failure::no_answer, uci_heard_ ? "no uciok" + within : "neither UCI nor CECP" + within);
      }
      break;
    case State::searching:
    case State::stopping:
      fail(Failure::no_answer, "no move in time");
      break;
    case State::cancelling:
      // Without ping, a CECP engine that dropped its move in force mode
      // is silent: the move is taken to be gone.
      if (protocol_ == Protocol::cecp && !awaited_pong_) cancel_done();
      else fail(Failure::no_answer, "did not stop");
      break;
    default:
      break;
  }
}

void EngineProcess::begin_cecp() {
  state_ = State::probing_cecp;
  send(engine::cecp::kXboard);
  send(engine::cecp::kProtover);
  probe_timer_.start(timeouts_.handshake_ms);
}

void EngineProcess::become_ready() {
  timer_.stop();
  probe_timer_.stop();
  tick_timer_.stop();
  if (name_.empty() && protocol_ == Protocol::cecp) name_ = cecp_.myname;
  if (name_.empty()) name_ = QFileInfo(program_).fileName().toStdString();
  if (protocol_ == Protocol::cecp) send(engine::cecp::kEasy);  // no thinking on the opponent's time
  state_ = State::ready;
  emit ready();
}

chess::Position EngineProcess::searched_position() const {
  chess::Position p = search_.start;
  for (chess::Move m : search_.moves) p.play(m);
  return p;
}

bool EngineProcess::go(const Search& search) {
  if (state_ != State::ready && state_ != State::cancelling) return false;
  // The game's moves must be legal: the engine is told nothing it could
  // read otherwise than the game does.
  chess::Position p = search.start;
  for (chess::Move m : search.moves) {
    if (!chess::legal_moves(p).contains(m)) return false;
    p.play(m);
  }
  if (state_ == State::cancelling) {
    waiting_ = search;
    return true;
  }
  search_ = search;
  position_ = p;
  const Limits& l = search.limits;
  const bool white = position_.side_to_move() == chess::white;

  if (protocol_ == Protocol::uci) {
    send(engine::uci::position(search.start, search.moves));
    std::string go = "go";
    if (l.clocks) {
      go += " wtime " + std::to_string(std::max<std::int64_t>(0, l.clocks->white_ms));
      go += " btime " + std::to_string(std::max<std::int64_t>(0, l.clocks->black_ms));
      go += " winc " + std::to_string(std::max<std::int64_t>(0, l.clocks->white_increment_ms));
      go += " binc " + std::to_string(std::max<std::int64_t>(0, l.clocks->black_increment_ms));
    }
    if (l.nodes) go += " nodes " + std::to_string(*l.nodes);
    if (l.movetime_ms) go += " movetime " + std::to_string(std::max<std::int64_t>(0, *l.movetime_ms));
    if (l.depth) go += " depth " + std::to_string(std::max(1, *l.depth));
    if (go == "go") go += " infinite";
    send(go + "\n");
  } else {
    send(engine::cecp::kNew);
    send(engine::cecp::kForce);
    if (!(search.start == chess::Position::start())) {
      if (cecp_.setboard) {
        send(engine::cecp::setboard(search.start) + "\n");
      } else {
        // Edit mode knows no side to move: one move from the start gives
        // the move to Black first.
        if (search.start.side_to_move() == chess::black) send(engine::cecp::user_move(chess::Move(12, 20), cecp_.usermove) + "\n");
        for (const std::string& line : engine::cecp::edit(search.start)) send(line + "\n");
      }
    }
    for (chess::Move m : search.moves) send(engine::cecp::user_move(m, cecp_.usermove) + "\n");
    if (l.clocks) {
      const std::int64_t own = white ? l.clocks->white_ms : l.clocks->black_ms;
      const std::int64_t other = white ? l.clocks->black_ms : l.clocks->white_ms;
      const std::int64_t inc = white ? l.clocks->white_increment_ms : l.clocks->black_increment_ms;
      send(engine::cecp::level(0, std::max<std::int64_t>(1, own / 1000), inc / 1000));
      send(engine::cecp::time(own / 10));
      send(engine::cecp::otim(other / 10));
    }
    if (l.movetime_ms) send(engine::cecp::st(std::max<std::int64_t>(1, (*l.movetime_ms + 999) / 1000)));
    if (l.depth) send(engine::cecp::sd(std::max(1, *l.depth)));
    send(engine::cecp::kPost);
    send(engine::cecp::kGo);
  }

  state_ = State::searching;
  // How long before it counts as hung: its own time plus the margin.
  std::optional<std::int64_t> budget;
  if (l.movetime_ms) {
    budget = std::max<std::int64_t>(0, *l.movetime_ms);
    if (protocol_ == Protocol::cecp) budget = std::max<std::int64_t>(1000, *budget + 999);
  } else if (l.clocks) {
    budget = std::max<std::int64_t>(0, white ? l.clocks->white_ms + l.clocks->white_increment_ms
                                             : l.clocks->black_ms + l.clocks->black_increment_ms);
  } else if (l.nodes || l.depth || protocol_ == Protocol::cecp) {
    // CECP has no search without a limit: the engine plays at its own level.
    budget = timeouts_.think_ms;
  }
  if (budget) {
    timer_.start(int(std::min<std::int64_t>(*budget + timeouts_.margin_ms, std::int64_t(1) << 30)));
  } else {
    timer_.stop();  // thinks until stop
  }
  return true;
}

void EngineProcess::stop() {
  if (state_ != State::searching) return;
  state_ = State::stopping;
  if (protocol_ == Protocol::uci) {
    // A UCI engine must answer stop at once.
    send(engine::uci::kStop);
    timer_.start(timeouts_.margin_ms);
  } else {
    // "?" is a wish a CECP engine may ignore (Fairy-Max does): its own
    // limit stands, and so does the time it has for it.
    send(kMoveNow);
  }
}

void EngineProcess::cancel() {
  waiting_.reset();
  if (state_ == State::cancelling) return;
  if (state_ != State::searching && state_ != State::stopping) return;
  const bool stop_sent = state_ == State::stopping;
  state_ = State::cancelling;
  if (protocol_ == Protocol::uci) {
    if (!stop_sent) send(engine::uci::kStop);
    timer_.start(timeouts_.margin_ms);
  } else {
    // Force mode ends its turn; the pong comes after its move, if it still
    // makes one. Without ping the stale move ends the wait, or the margin
    // does.
    send(engine::cecp::kForce);
    if (cecp_.ping) {
      awaited_pong_ = ++ping_;
      send(engine::cecp::ping(ping_));
    } else {
      timer_.start(timeouts_.margin_ms);
    }
  }
}

void EngineProcess::cancel_done() {
  timer_.stop();
  awaited_pong_.reset();
  state_ = State::ready;
  if (waiting_) {
    const Search next = *waiting_;
    waiting_.reset();
    go(next);
  }
}

bool EngineProcess::set_option(const std::string& name, std::optional<std::string> value) {
  if (protocol_ != Protocol::uci || state_ != State::ready) return false;
  const std::optional<std::string> line =
      value ? engine::uci::set_option(name, std::string_view(*value)) : engine::uci::set_option(name);
  if (!line) return false;
  send(*line);
  return true;
}

void EngineProcess::move_found(const std::optional<chess::Move>& move, const std::string& text) {
  timer_.stop();
  if (!move) {
    if (text.empty() && chess::legal_moves(position_).size == 0) {
      state_ = State::ready;
      emit best_move(chess::Move());
      return;
    }
    fail(Failure::illegal_move, text.empty() ? "no move in a position with moves" : text);
    return;
  }
  state_ = State::ready;
  emit best_move(*move);
}

void EngineProcess::process_ended() {
  timer_.stop();
  probe_timer_.stop();
  tick_timer_.stop();
  end_timer_.stop();
  // What it started and left behind goes with it.
  signal_group(SIGKILL);
  group_ = false;
  if (state_ != State::failed && state_ != State::quitting && state_ != State::idle) {
    // What it wrote before it ended is read first: a last line may say why.
    read_output();
    for (const auto& line : reader_.finish()) {
      if (state_ == State::failed) break;
      handle_line(line);
    }
    if (state_ != State::failed) {
      fail(Failure::crashed, process_.exitStatus() == QProcess::CrashExit
                                 ? "crashed"
                                 : "ended with status " + std::to_string(process_.exitCode()));
    }
  }
  state_ = State::idle;
  emit finished();
}

void EngineProcess::fail(Failure::Kind kind, std::string detail) {
  if (state_ == State::failed || state_ == State::quitting) return;
  state_ = State::failed;
  waiting_.reset();
  timer_.stop();
  probe_timer_.stop();
  tick_timer_.stop();
  // A faulty engine gets no say: it is killed, and all it started.
  signal_group(SIGKILL);
  emit failed(Failure{kind, std::move(detail)});
}

void EngineProcess::quit() {
  if (state_ == State::quitting) return;
  timer_.stop();
  probe_timer_.stop();
  tick_timer_.stop();
  waiting_.reset();
  if (process_.state() == QProcess::NotRunning) {
    state_ = State::idle;
    return;
  }
  state_ = State::quitting;
  if (process_.state() == QProcess::Running) {
    send(protocol_ == Protocol::cecp ? engine::cecp::kQuit : engine::uci::kQuit);
    process_.closeWriteChannel();
  }
  end_step_ = 0;
  end_timer_.start(timeouts_.quit_ms);
}

}  // namespace ruitbord::motor
