#pragma once
// What every game state must satisfy, whatever file it came from.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/recorder.h"

namespace ruitbord::fuzz {

// A temporary folder for the whole run, also the data folder of the
// recent-files list, so the user's own list is never touched.
const std::filesystem::path& werkmap();

void schrijf(const std::filesystem::path& pad, std::string_view inhoud);

// Every slot that is not a square holds "" (in the board and in the undo
// copy), every counter lies within its range and shows that value, and
// `beurt` is a text that a game file can hold. With `plaatjes`, every square
// also shows the picture of its code: true after opening a file and while
// real pieces move, but a text that names no piece keeps whatever picture
// the square had when a move puts it there.
void eis_consistent(const Spel& s, const test::Recorder& scherm, bool plaatjes = true);

}  // namespace ruitbord::fuzz
