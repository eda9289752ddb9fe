#pragma once
// Folders for the monkey test: a program folder, a folder of games and a
// data folder of its own for the desktop's recent-files list.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "support/recorder.h"

namespace ruitbord::test::aap {

// A fresh folder in memory where the system has one: the game saves its
// files safely, waiting for the disk each time, and the monkey saves often.
class Werkmap : public TijdelijkeMap {
 public:
  Werkmap() : TijdelijkeMap(basis()) {}

 private:
  static std::filesystem::path basis() {
    std::error_code ec;
    const std::filesystem::path geheugen = "/dev/shm";
    return std::filesystem::is_directory(geheugen, ec) ? geheugen : std::filesystem::temp_directory_path();
  }
};

// XDG_DATA_HOME in a folder of its own while it lives, so saved and opened
// games go into a recent-files list of the test's own.
class EigenDatamap {
 public:
  EigenDatamap() {
    if (const char* oud = std::getenv("XDG_DATA_HOME")) oud_ = oud;
    ::setenv("XDG_DATA_HOME", map_.str().c_str(), 1);
  }
  ~EigenDatamap() {
    if (oud_) ::setenv("XDG_DATA_HOME", oud_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }
  EigenDatamap(const EigenDatamap&) = delete;
  EigenDatamap& operator=(const EigenDatamap&) = delete;

 private:
  Werkmap map_;
  std::optional<std::string> oud_;
};

}  // namespace ruitbord::test::aap
