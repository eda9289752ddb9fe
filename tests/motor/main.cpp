// The engines' processes run on Qt's event loop: the tests have their own main.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "motor/engine_process.h"

// `--crash-with-engine PROGRAM ARGUMENT`: starts the engine, writes its pid and
// on the next line its name, and dies at once by SIGKILL, so that no
// destructor runs. The test that starts this program checks that the
// engine, and what it started, dies with it.
static int crash_with_engine(const char* program, const char* argument) {
  ruitbord::motor::EngineProcess engine;
  QObject::connect(&engine, &ruitbord::motor::EngineProcess::ready, [&engine] {
    std::printf("%lld\n%s\n", static_cast<long long>(engine.pid()), engine.name().c_str());
    std::fflush(stdout);
    std::raise(SIGKILL);
  });
  QObject::connect(&engine, &ruitbord::motor::EngineProcess::failed, [] { std::exit(2); });
  engine.start(QString::fromLocal8Bit(program), {QString::fromLocal8Bit(argument)});
  return QCoreApplication::exec();
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--crash-with-engine") == 0) return crash_with_engine(argv[2], argv[3]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
