#pragma once
// A stand-in for the desktop's mail program (xdg-email), first on PATH
// while it exists.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/recorder.h"

namespace ruitbord::test {

// xdg-email as the tests see it: a script first on PATH. Each message it is
// given leaves its arguments (one a line) but the text, the text apart and a
// copy of the attached file in the post folder. A file "uitslag" there holds the exit status to give.
class Postkamer {
 public:
  Postkamer() : oud_pad_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::filesystem::create_directories(bin());
    std::filesystem::create_directories(post());
    const std::filesystem::path script = bin() / "xdg-email";
    std::ofstream(script) << "#!/bin/sh\n"
                             "post='" << post().string() << "'\n"
                             "n=$(ls \"$post\" | grep -c '\\.args$')\n"
                             ": > \"$post/$n.args\"\n"
                             "while [ $# -gt 0 ]; do\n"
                             "  case \"$1\" in\n"
                             "    --body) printf '%s' \"$2\" > \"$post/$n.body\"; shift 2; continue ;;\n"
                             "    --attach) cp \"$2\" \"$post/$n.rb2\" ;;\n"
                             "  esac\n"
                             "  printf '%s\\n' \"$1\" >> \"$post/$n.args\"\n"
                             "  shift\n"
                             "done\n"
                             "[ -f \"$post/uitslag\" ] && exit \"$(cat \"$post/uitslag\")\"\n"
                             "exit 0\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    setenv("PATH", (bin().string() + ":" + oud_pad_).c_str(), 1);
  }
  ~Postkamer() { setenv("PATH", oud_pad_.c_str(), 1); }

  std::filesystem::path post() const { return map_.pad() / "post"; }
  // The arguments of message n (0, 1, …), and its attachment.
  std::vector<std::string> argumenten(int n) const {
    std::vector<std::string> regels;
    std::ifstream in(post() / (std::to_string(n) + ".args"));
    for (std::string r; std::getline(in, r);) regels.push_back(r);
    return regels;
  }
  std::filesystem::path bijlage(int n) const { return post() / (std::to_string(n) + ".rb2"); }
  // The text of message n (--body), or "" when it had none.
  std::string tekst(int n) const { return lees(post() / (std::to_string(n) + ".body")); }
  int berichten() const {
    int n = 0;
    while (std::filesystem::exists(post() / (std::to_string(n) + ".args"))) ++n;
    return n;
  }
  void mislukt(int uitslag) { std::ofstream(post() / "uitslag") << uitslag; }

 private:
  std::filesystem::path bin() const { return map_.pad() / "bin"; }
  TijdelijkeMap map_;
  std::string oud_pad_;
};

}  // namespace ruitbord::test
