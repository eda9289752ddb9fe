#pragma once
// Whole files in and out, for game files and the demo file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ruitbord {

// The first `hoogstens` bytes of a regular file (all of it when it is
// shorter); nothing when it cannot be read or is not a regular file (a
// folder, a pipe, a device).
std::optional<std::string> lees_bestand(const std::string& pad, std::size_t hoogstens);

// Writes the whole file at once: the text goes into a new file in the same
// folder, which then replaces the file under `pad` in one step, so the file
// is either the old one or the new one, never a part. A file that already
// exists keeps its permissions; a link keeps pointing at the file it points
// at. In a folder where no new file may be made, a file that may be written
// is written over in place. Returns "" on success, otherwise the reason.
std::string schrijf_bestand(const std::string& pad, std::string_view inhoud);

}  // namespace ruitbord
