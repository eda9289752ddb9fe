#pragma once
// Finding the chess engines on this computer: the known engines' programs
// in the directories of PATH and in /usr/games (a pure function of the
// directories and a probe of files), and the protocol of one of them,
// found by starting it.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "motor/engine_process.h"

namespace ruitbord::motor {

// The engines Debian ships under these program names, in the order they
// are offered.
inline constexpr std::string_view kKnownEngines[] = {
    "stockfish", "gnuchess", "fairymax", "phalanx",  "toga2",    "glaurung", "ethereal-chess",
    "hoichess",  "sjeng",    "crafty",   "fruit",    "galjoen",  "polyglot-free",
};

struct FoundEngine {
  std::string name;  // the program's name, "stockfish"
  std::string path;  // "/usr/games/stockfish"
  friend bool operator==(const FoundEngine&, const FoundEngine&) = default;
};

// The directories of a PATH value ("/usr/bin:/bin"), in order, then
// /usr/games; empty entries and repeats left out. Only absolute
// directories count: a relative one would depend on where the program
// was started.
std::vector<std::string> engine_directories(std::string_view path_variable);

// Each known engine once, at the first directory that holds it as a file
// `is_executable` says may be run; in the order of kKnownEngines.
std::vector<FoundEngine> find_engines(const std::vector<std::string>& directories,
                                      const std::function<bool(const std::string&)>& is_executable);

// The probe of the real file system: a regular file (or a link to one)
// that this user may execute.
bool is_executable_file(const std::string& path);

// One engine started to learn its protocol and name, then ended: `probed`
// or `failed`, once. Deleting the probe ends the engine too.
class EngineProbe : public QObject {
  Q_OBJECT
 public:
  explicit EngineProbe(QObject* parent = nullptr);
  EngineProbe(EngineProcess::Timeouts timeouts, QObject* parent);
  void probe(const QString& program);

 signals:
  void probed(ruitbord::motor::Protocol protocol, const QString& name);
  void failed(const ruitbord::motor::Failure& failure);

 private:
  EngineProcess engine_;
};

}  // namespace ruitbord::motor
