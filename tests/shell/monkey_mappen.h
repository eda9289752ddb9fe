#pragma once
// Folders for the monkey test: a program folder, a folder of games and a
// data folder of its own for the desktop's recent-files list.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ruitbord::test::aap {

// A fresh folder in memory where the system has one: the game saves its
// files safely, waiting for the disk each time, and the monkey saves often.
class Werkmap {
 public:
  Werkmap() {
    namespace fs = std::filesystem;
    static int volgnummer = 0;
    const fs::path geheugen = "/dev/shm";
    std::error_code ec;
    const fs::path basis = fs::is_directory(geheugen, ec) ? geheugen : fs::temp_directory_path();
    pad_ = basis / ("ruitbord-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(volgnummer++));
    fs::remove_all(pad_, ec);
    fs::create_directories(pad_);
  }
  ~Werkmap() {
    std::error_code ec;
    std::filesystem::remove_all(pad_, ec);
  }
  Werkmap(const Werkmap&) = delete;
  Werkmap& operator=(const Werkmap&) = delete;
  const std::filesystem::path& pad() const { return pad_; }
  std::string str() const { return pad_.string(); }

 private:
  std::filesystem::path pad_;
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
