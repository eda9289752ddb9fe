/*
 * Finds the chess engines that can be run from the directories of a PATH value and learns one
 * engine's protocol by starting it. engine_directories builds the directory list, and find_engines
 * tests each known name in it through the predicate passed in, which is is_executable_file on the
 * real file system. EngineProbe wraps one EngineProcess: it starts the program, reports the
 * protocol and name once the engine is ready, and quits it.
 */
#include "motor/engine_finder.h"

#include <QFileInfo>
#include <algorithm>

namespace ruitbord::motor {

std::vector<std::string> engine_directories(std::string_view path_variable) {
  std::vector<std::string> dirs;
  auto add = [&dirs](std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir.empty() || dir.front() != '/') return;
    if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(std::move(dir));
  };
  std::size_t begin = 0;
  // The <= lets a trailing colon, or an empty value, yield a last empty part; add then drops it.
  while (begin <= path_variable.size()) {
    // When no colon follows, find gives npos, and min turns that into the end of the value.
    const std::size_t end = std::min(path_variable.find(':', begin), path_variable.size());
    add(std::string(path_variable.substr(begin, end - begin)));
    begin = end + 1;
  }
  add("/usr/games");
  return dirs;
}

std::vector<FoundEngine> find_engines(const std::vector<std::string>& directories,
                                      const std::function<bool(const std::string&)>& is_executable) {
  std::vector<FoundEngine> found;
  for (std::string_view name : kKnownEngines) {
    for (const std::string& dir : directories) {
      // Only "/" can still end in a slash here, so no doubled separator is built.
      std::string path = dir + (dir.ends_with('/') ? "" : "/") + std::string(name);
      if (is_executable(path)) {
        found.push_back({std::string(name), std::move(path)});
        // The first directory that holds the engine wins; later directories are not tried for that
        // name.
        break;
      }
    }
  }
  return found;
}

bool is_executable_file(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return info.isFile() && info.isExecutable();
}

EngineProbe::EngineProbe(QObject* parent) : EngineProbe(EngineProcess::Timeouts{}, parent) {}

EngineProbe::EngineProbe(EngineProcess::Timeouts timeouts, QObject* parent)
    : QObject(parent), engine_(timeouts, nullptr) {
  // The protocol and name are read before quit ends the engine, then reported.
  connect(&engine_, &EngineProcess::ready, this, [this] {
    const Protocol protocol = engine_.protocol();
    const QString name = QString::fromStdString(engine_.name());
    engine_.quit();
    emit probed(protocol, name);
  });
  connect(&engine_, &EngineProcess::failed, this, &EngineProbe::failed);
}

void EngineProbe::probe(const QString& program) { engine_.start(program); }

}  // namespace ruitbord::motor
