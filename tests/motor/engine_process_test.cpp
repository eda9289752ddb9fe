// The engine driver with the real engines Debian ships (Stockfish for UCI,
// Fairy-Max for CECP) and with a script standing in for faulty ones.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <memory>

#include "chess/movegen.h"
#include "chess/uci.h"
#include "motor/engine_process.h"

namespace ruitbord::motor {
namespace {

using chess::Move;
using chess::Position;

// Long enough for a loaded machine; a test that passes never waits this long.
constexpr int kPatience = 30000;

bool gone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH; }

// Gone, or dead and left for whoever collects orphans here to collect.
bool ended(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray fields = stat.readAll();
  const qsizetype close = fields.lastIndexOf(')');  // the name may hold anything
  return close < 0 || close + 2 >= fields.size() || fields[close + 2] == 'Z' || fields[close + 2] == 'X';
}

// The process the faulty engine started, named last in its name.
qint64 forked_child(const std::string& name) { return QByteArray::fromStdString(name.substr(name.rfind(' ') + 1)).toLongLong(); }

// The crash program (main.cpp) started with the engine `mode`: it dies at
// once, and says the engine's pid and name.
std::pair<qint64, std::string> crash_with_engine(const char* mode) {
  QProcess program;
  program.start(QCoreApplication::applicationFilePath(), {"--crash-with-engine", RUITBORD_FAULTY_ENGINE, mode});
  if (!program.waitForFinished(kPatience) || program.exitStatus() != QProcess::CrashExit) return {0, {}};
  const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
  if (lines.size() < 2) return {0, {}};
  return {lines[0].toLongLong(), lines[1].toStdString()};
}

Move uci_move(const Position& pos, const char* text) { return *chess::read_uci(pos, text); }

// The engine's results as they come.
struct Watch {
  explicit Watch(EngineProcess& e)
      : ready(&e, &EngineProcess::ready),
        moves(&e, &EngineProcess::best_move),
        infos(&e, &EngineProcess::analysis),
        failures(&e, &EngineProcess::failed),
        finished(&e, &EngineProcess::finished) {}
  QSignalSpy ready, moves, infos, failures, finished;

  std::optional<Failure> failure() const {
    if (failures.isEmpty()) return std::nullopt;
    return failures.first().first().value<Failure>();
  }
};

bool until(QSignalSpy& spy, const QSignalSpy& failures) {
  return QTest::qWaitFor([&] { return !spy.isEmpty() || !failures.isEmpty(); }, kPatience) && !spy.isEmpty();
}

struct RealEngine {
  const char* program;
  Protocol protocol;
  const char* name_starts;
  std::int64_t long_think_ms;  // Fairy-Max ignores "?": it stops at its limit
};

class RealEngineTest : public ::testing::TestWithParam<RealEngine> {};

// Found, named, asked for a move after 1.e4 e5 at a low limit: a legal move
// with a scored update before it; then quit, and the process is gone.
TEST_P(RealEngineTest, PlaysALegalMoveAndLeavesNoProcess) {
  const RealEngine& r = GetParam();
  EngineProcess engine;
  Watch w(engine);
  engine.start(r.program);
  ASSERT_TRUE(until(w.ready, w.failures)) << w.failure().value_or(Failure{}).detail;
  EXPECT_EQ(engine.protocol(), r.protocol);
  EXPECT_TRUE(engine.name().starts_with(r.name_starts)) << engine.name();

  Search s;
  const Position start = Position::start();
  s.moves = {uci_move(start, "e2e4"), uci_move(start.after(uci_move(start, "e2e4")), "e7e5")};
  s.limits.depth = 4;
  ASSERT_TRUE(engine.go(s));
  EXPECT_FALSE(engine.go(s)) << "a second search while one runs";
  ASSERT_TRUE(until(w.moves, w.failures)) << w.failure().value_or(Failure{}).detail;
  Position after = start;
  for (Move m : s.moves) after.play(m);
  EXPECT_TRUE(chess::legal_moves(after).contains(w.moves.first().first().value<Move>()));
  bool scored = false;
  for (const auto& args : w.infos) {
    const Analysis a = args.first().value<Analysis>();
    scored = scored || (a.score && !a.pv_san.empty());
  }
  EXPECT_TRUE(scored);
  EXPECT_TRUE(engine.is_ready());

  const qint64 pid = engine.pid();
  engine.quit();
  ASSERT_TRUE(until(w.finished, w.failures));
  EXPECT_TRUE(gone(pid));
  EXPECT_TRUE(w.failures.isEmpty());
}

// Stopped during a long think, it answers with its best move so far.
TEST_P(RealEngineTest, StopGivesTheBestMoveSoFar) {
  const RealEngine& r = GetParam();
  EngineProcess engine;
  Watch w(engine);
  engine.start(r.program);
  ASSERT_TRUE(until(w.ready, w.failures));
  Search s;
  s.limits.movetime_ms = r.long_think_ms;
  ASSERT_TRUE(engine.go(s));
  ASSERT_TRUE(until(w.infos, w.failures));  // it thinks
  engine.stop();
  ASSERT_TRUE(until(w.moves, w.failures)) << w.failure().value_or(Failure{}).detail;
  EXPECT_TRUE(chess::legal_moves(Position::start()).contains(w.moves.first().first().value<Move>()));
}

// Cancelled during a long think, its move never comes; a search asked for
// at once waits for the old one to end and then gives its own move, for
// the position it was asked about.
TEST_P(RealEngineTest, CancelledSearchDeliversNothing) {
  const RealEngine& r = GetParam();
  EngineProcess engine;
  Watch w(engine);
  engine.start(r.program);
  ASSERT_TRUE(until(w.ready, w.failures));
  Search s;
  s.limits.movetime_ms = r.long_think_ms;
  ASSERT_TRUE(engine.go(s));
  ASSERT_TRUE(until(w.infos, w.failures));  // it thinks
  engine.cancel();
  EXPECT_FALSE(engine.is_searching());

  const Position start = Position::start();
  Search next;
  next.moves = {uci_move(start, "e2e4")};
  next.limits.depth = 3;
  ASSERT_TRUE(engine.go(next));
  ASSERT_TRUE(until(w.moves, w.failures)) << w.failure().value_or(Failure{}).detail;
  EXPECT_TRUE(chess::legal_moves(start.after(next.moves[0])).contains(w.moves.first().first().value<Move>()));
  // The first move that came is Black's: the old search's, for White, never
  // came.
  EXPECT_TRUE(engine.is_ready());
  EXPECT_TRUE(w.failures.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RealEngineTest,
                         ::testing::Values(RealEngine{"/usr/games/stockfish", Protocol::uci, "Stockfish", 120000},
                                           RealEngine{"/usr/games/fairymax", Protocol::cecp, "Fairy-Max", 2000}),
                         [](const auto& info) { return info.param.protocol == Protocol::uci ? "uci" : "cecp"; });

// Stockfish's strength settings are read from its options; clocks go as
// wtime/btime.
TEST(EngineProcess, ReadsStrengthOptionsAndPlaysOnAClock) {
  EngineProcess engine;
  Watch w(engine);
  engine.start("/usr/games/stockfish");
  ASSERT_TRUE(until(w.ready, w.failures));
  const StrengthOptions& o = engine.strength_options();
  EXPECT_TRUE(o.limit_strength);
  ASSERT_TRUE(o.elo);
  EXPECT_LT(o.elo->first, o.elo->second);
  EXPECT_TRUE(o.skill_level);
  EXPECT_TRUE(engine.set_option("UCI_LimitStrength", "true"));
  EXPECT_TRUE(engine.set_option("UCI_Elo", std::to_string(o.elo->first)));
  Search s;
  s.limits.clocks = engine::uci::Clocks{1000, 1000, 0, 0};
  ASSERT_TRUE(engine.go(s));
  ASSERT_TRUE(until(w.moves, w.failures)) << w.failure().value_or(Failure{}).detail;
}

// A CECP engine may resign instead of moving: no move, no failure.
TEST(EngineProcess, ACecpEngineResigns) {
  EngineProcess engine;
  Watch w(engine);
  QSignalSpy resigned(&engine, &EngineProcess::resigned);
  engine.start(RUITBORD_FAULTY_ENGINE, {"cecp_resigns"});
  ASSERT_TRUE(until(w.ready, w.failures));
  EXPECT_EQ(engine.protocol(), Protocol::cecp);
  EXPECT_EQ(engine.name(), "Resigner");
  Search s;
  s.limits.depth = 2;
  ASSERT_TRUE(engine.go(s));
  ASSERT_TRUE(until(resigned, w.failures));
  EXPECT_TRUE(w.moves.isEmpty());
  EXPECT_TRUE(engine.is_ready());
}

// Its owner gone, the engine is gone too.
TEST(EngineProcess, DestructorEndsTheEngine) {
  auto engine = std::make_unique<EngineProcess>();
  Watch w(*engine);
  engine->start("/usr/games/stockfish");
  ASSERT_TRUE(until(w.ready, w.failures));
  Search s;  // thinking, no limit
  ASSERT_TRUE(engine->go(s));
  const qint64 pid = engine->pid();
  engine.reset();
  EXPECT_TRUE(gone(pid));
}

// Should the program itself die, with no destructor run, its engine dies
// too: even one that would not end when its input closes.
TEST(EngineProcess, EngineDiesWithACrashedProgram) {
  const auto [pid, name] = crash_with_engine("deaf");
  ASSERT_GT(pid, 0) << "the program did not crash with its engine";
  EXPECT_EQ(name, "Faulty deaf");
  // The orphan is killed by the kernel and collected by init: not at once.
  EXPECT_TRUE(QTest::qWaitFor([pid] { return gone(pid); }, kPatience));
}

// What an engine starts (here a shell's background job) ends with it,
// however the engine ends: it quits, it fails, its owner goes, or the
// program dies with no destructor run.
TEST(EngineProcess, WhatTheEngineStartedEndsWithIt) {
  for (const char* how : {"quit", "failure", "destructor", "program crash"}) {
    SCOPED_TRACE(how);
    qint64 child = 0;
    if (std::string_view(how) == "program crash") {
      const auto [pid, name] = crash_with_engine("forks_child");
      ASSERT_GT(pid, 0) << "the program did not crash with its engine";
      child = forked_child(name);
      ASSERT_GT(child, 0) << name;
    } else {
      auto engine = std::make_unique<EngineProcess>();
      Watch w(*engine);
      engine->start(RUITBORD_FAULTY_ENGINE, {"forks_child"});
      ASSERT_TRUE(until(w.ready, w.failures)) << w.failure().value_or(Failure{}).detail;
      child = forked_child(engine->name());
      ASSERT_GT(child, 0) << engine->name();
      ASSERT_FALSE(ended(child));
      if (std::string_view(how) == "quit") {
        engine->quit();  // the script exits at once, its child left running
        ASSERT_TRUE(until(w.finished, w.failures));
      } else if (std::string_view(how) == "failure") {
        Search s;  // it answers e2e4, which is no move after 1.e4
        s.moves = {uci_move(Position::start(), "e2e4")};
        ASSERT_TRUE(engine->go(s));
        ASSERT_TRUE(until(w.failures, w.moves));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.finished.isEmpty(); }, kPatience));
      } else {
        engine.reset();
      }
    }
    EXPECT_TRUE(QTest::qWaitFor([child] { return ended(child); }, kPatience));
  }
}

// An engine that takes its time to say uciok (a large network to load) is
// waited for, well past the few seconds of the handshake's first step, and
// the seconds of its start are counted out for the player.
TEST(EngineProcess, ASlowStartIsWaitedForAndCounted) {
  EngineProcess engine;
  Watch w(engine);
  QSignalSpy seconds(&engine, &EngineProcess::starting);
  engine.start(RUITBORD_FAULTY_ENGINE, {"slow_uciok", "7"});
  ASSERT_TRUE(until(w.ready, w.failures)) << w.failure().value_or(Failure{}).detail;
  EXPECT_EQ(engine.protocol(), Protocol::uci);
  EXPECT_EQ(engine.name(), "Faulty slow_uciok");
  EXPECT_GE(engine.start_seconds(), 60);
  ASSERT_FALSE(seconds.isEmpty());
  EXPECT_GE(seconds.first().first().toInt(), 1);
  for (int i = 1; i < seconds.size(); ++i) EXPECT_GT(seconds[i].first().toInt(), seconds[i - 1].first().toInt());
  EXPECT_FALSE(engine.is_starting());
}

// A CECP engine that sends features on and on without done=1 does not
// hold the start open: at the one deadline its features so far stand.
TEST(EngineProcess, EndlessFeaturesMeetTheStartsOneDeadline) {
  EngineProcess::Timeouts t;
  t.handshake_ms = 1000;
  t.start_ms = 3000;
  EngineProcess engine(t, nullptr);
  Watch w(engine);
  engine.start(RUITBORD_FAULTY_ENGINE, {"cecp_features"});
  ASSERT_TRUE(until(w.ready, w.failures)) << w.failure().value_or(Failure{}).detail;
  EXPECT_EQ(engine.protocol(), Protocol::cecp);
  EXPECT_EQ(engine.name(), "Endless");
  EXPECT_TRUE(engine.is_ready());
}

// An engine that ignores quit and SIGTERM is killed.
TEST(EngineProcess, QuitEndsAnEngineThatWillNotQuit) {
  EngineProcess::Timeouts t;
  t.quit_ms = 300;
  EngineProcess engine(t, nullptr);
  Watch w(engine);
  engine.start(RUITBORD_FAULTY_ENGINE, {"deaf"});
  ASSERT_TRUE(until(w.ready, w.failures));
  const qint64 pid = engine.pid();
  engine.quit();
  ASSERT_TRUE(until(w.finished, w.failures));
  EXPECT_TRUE(gone(pid));
}

// Each fault and what it leads to. The engine is ended after every one.
TEST(EngineProcess, FaultsEndTheEngineWithTheirKind) {
  struct Case {
    const char* program;
    const char* mode;
    Failure::Kind kind;
  };
  const Case cases[] = {
      {"/nonexistent/engine", "", Failure::did_not_start},
      {RUITBORD_FAULTY_ENGINE, "exit_at_start", Failure::crashed},
      {RUITBORD_FAULTY_ENGINE, "crash_after_uciok", Failure::crashed},
      {RUITBORD_FAULTY_ENGINE, "silent", Failure::no_answer},
      {RUITBORD_FAULTY_ENGINE, "hang_on_go", Failure::no_answer},
      {RUITBORD_FAULTY_ENGINE, "illegal_move", Failure::illegal_move},
      {RUITBORD_FAULTY_ENGINE, "noise", Failure::malformed},
      {RUITBORD_FAULTY_ENGINE, "broken_info", Failure::malformed},
  };
  // Short enough for the silent and the hanging engine, long enough for
  // a script's answer on a loaded machine.
  EngineProcess::Timeouts t;
  t.handshake_ms = 5000;
  t.start_ms = 8000;
  t.margin_ms = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.mode);
    EngineProcess engine(t, nullptr);
    Watch w(engine);
    engine.start(c.program, {c.mode});
    // Once it is ready it is asked for a move; every case fails somewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.failures.isEmpty() || !w.ready.isEmpty(); }, kPatience));
    if (!w.ready.isEmpty() && w.failures.isEmpty()) {
      Search s;
      s.limits.movetime_ms = 100;
      engine.go(s);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.failures.isEmpty(); }, kPatience));
    EXPECT_EQ(w.failure()->kind, c.kind) << w.failure()->detail;
    EXPECT_TRUE(w.moves.isEmpty());
    if (c.kind != Failure::did_not_start) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !w.finished.isEmpty(); }, kPatience));
      EXPECT_TRUE(gone(engine.pid()));
    }
  }
}

}  // namespace
}  // namespace ruitbord::motor
