#pragma once

namespace ruitbord {
// Runs the program: the splash window, then the main window.
int start(int argc, char** argv);
}  // namespace ruitbord
