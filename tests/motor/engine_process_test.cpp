// The engine driver with the real engines Debian ships (Stockfish for UCI,
// Fairy-Max for CECP) and with a script standing in for faulty ones.
#include <gtest/gtest.h>

#include <QCoreApplication>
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
  QProcess program;
  program.start(QCoreApplication::applicationFilePath(), {"--crash-with-engine", RUITBORD_FAULTY_ENGINE, "deaf"});
  ASSERT_TRUE(program.waitForFinished(kPatience));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  bool read = false;
  const qint64 pid = program.readAllStandardOutput().trimmed().toLongLong(&read);
  ASSERT_TRUE(read);
  // The orphan is killed by the kernel and collected by init: not at once.
  EXPECT_TRUE(QTest::qWaitFor([pid] { return gone(pid); }, kPatience));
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
