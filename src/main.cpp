/*
 * Reads the command line, then checks that a display is reachable, before handing over to start.
 * Bad arguments print the usage text and exit with 2; no display exits with 1.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/opdrachtregel.h"
#include "shell/opstart.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> argumenten(argv + 1, argv + argc);
  const auto opdracht = ruitbord::lees_opdrachtregel(argumenten);
  if (!opdracht) {
    std::fprintf(stderr, "%s\n", ruitbord::kGebruik);
    return 2;
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset; any one non-empty variable is enough.
  if ((!platform || !*platform) && (!x11 || !*x11) && (!wayland || !*wayland)) {
    std::fprintf(stderr, "ruitbord: no display found (DISPLAY is not set); start it from a desktop session.\n");
    return 1;
  }
  return ruitbord::start(argc, argv, *opdracht);
}
