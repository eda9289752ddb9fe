// Finding the engines: the pure search over directories, and the probe of
// the real ones.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <set>

#include "motor/engine_finder.h"

namespace ruitbord::motor {
namespace {

// Each case traces the rules: PATH entries keep their order; empty entries, relative ones and "."
// are dropped; "/usr/bin/" and "/usr/bin" count as one; "/" stays "/"; and "/usr/games" is added
// at the end unless PATH already holds it.
TEST(EngineDirectories, PathThenUsrGamesEachOnce) {
  struct Case {
    const char* path;
    std::vector<std::string> dirs;
  };
  const Case cases[] = {
      {"/usr/local/bin:/usr/bin:/bin", {"/usr/local/bin", "/usr/bin", "/bin", "/usr/games"}},
      {"", {"/usr/games"}},
      {"/usr/games:/usr/bin", {"/usr/games", "/usr/bin"}},
      {"::/usr/bin/:/usr/bin:relative/bin:.:", {"/usr/bin", "/usr/games"}},
      {"/", {"/", "/usr/games"}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine_directories(c.path), c.dirs) << c.path;
}

// "notachessengine" is not a known engine, so it is skipped; Stockfish is found in "/home/me/bin",
// the first directory searched, and its copy in "/usr/games" is ignored.
TEST(FindEngines, EachKnownEngineOnceAtItsFirstDirectory) {
  const std::set<std::string> files = {
      "/home/me/bin/stockfish",  // an own build before Debian's
      "/usr/games/stockfish", "/usr/games/fairymax", "/usr/bin/gnuchess",
      "/usr/games/notachessengine", "/usr/games/sjeng",
  };
  // The probe only checks this set, so no real file is touched.
  const auto probe = [&files](const std::string& path) { return files.contains(path); };
  const std::vector<FoundEngine> expected = {
      {"stockfish", "/home/me/bin/stockfish"},
      {"gnuchess", "/usr/bin/gnuchess"},
      {"fairymax", "/usr/games/fairymax"},
      {"sjeng", "/usr/games/sjeng"},
  };
  EXPECT_EQ(find_engines({"/home/me/bin", "/usr/bin", "/usr/games"}, probe), expected);
  // With no directories there is nothing to search, so the result is empty.
  EXPECT_EQ(find_engines({}, probe), std::vector<FoundEngine>{});
}

// On this computer: Debian's Stockfish and Fairy-Max are found, and the
// probe tells their protocols.
TEST(FindEngines, FindsAndProbesTheInstalledEngines) {
  // This uses the real PATH and files, so it passes only where both engines are installed.
  const auto found = find_engines(engine_directories(qgetenv("PATH").toStdString()), is_executable_file);
  std::map<std::string, std::string> paths;
  for (const FoundEngine& f : found) paths[f.name] = f.path;
  ASSERT_TRUE(paths.contains("stockfish"));
  ASSERT_TRUE(paths.contains("fairymax"));
  // A directory does not count as an executable file.
  EXPECT_FALSE(is_executable_file("/usr/games"));

  struct Case {
    std::string name;
    Protocol protocol;
  };
  for (const Case& c : {Case{"stockfish", Protocol::uci}, Case{"fairymax", Protocol::cecp}}) {
    SCOPED_TRACE(c.name);
    EngineProbe probe;
    QSignalSpy probed(&probe, &EngineProbe::probed);
    QSignalSpy failed(&probe, &EngineProbe::failed);
    probe.probe(QString::fromStdString(paths[c.name]));
    // Either signal ends the wait, so a failed probe stops it early instead of running out the 30
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !probed.isEmpty() || !failed.isEmpty(); }, 30000));
    ASSERT_FALSE(probed.isEmpty());
    // The first argument of probed is the protocol; the second, a string, must not be empty.
    EXPECT_EQ(probed.first().at(0).value<Protocol>(), c.protocol);
    EXPECT_FALSE(probed.first().at(1).toString().isEmpty());
  }
}

}  // namespace
}  // namespace ruitbord::motor
