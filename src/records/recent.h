#pragma once
// The desktop's list of recently used files: recently-used.xbel in the
// user's data folder, the XBEL list that the GNOME and KDE file choosers
// read. Game files that were saved or opened are added to it.
#include <optional>
#include <string>
#include <string_view>

namespace ruitbord {

// One entry of the list.
struct RecentBestand {
  std::string href;  // the file's file:// address
  std::string mime = "application/x-ruitbord-game";
  std::string programma = "Ruitbord";
  std::string exec;  // the exec attribute as it is stored, e.g. "'ruitbord %u'"
  std::string tijd;  // ISO 8601 UTC time of the visit
};

// The new bytes of the list after adding `bestand` to the list `oud`
// (empty: there is no list yet). Every other entry, and everything else
// that the list holds, is kept. An entry for the same file is brought up
// to date instead of added twice. Nothing when `oud` is not an XBEL list
// that can be read.
std::optional<std::string> recent_bijwerken(std::string_view oud, const RecentBestand& bestand);

// Adds `bestand` to the list in the file `xbel_pad`: locks it, reads it,
// writes the new list to a new file and puts that in its place in one step.
// False when the list was left as it was.
bool recent_toevoegen(const std::string& xbel_pad, const RecentBestand& bestand);

// $XDG_DATA_HOME/recently-used.xbel (~/.local/share when it is not set).
std::string recent_lijst_pad();

// After a successful save or open: adds the game file to the user's list.
// Fails silently.
void recent_document(const std::string& pad, const std::string& programma_pad);

}  // namespace ruitbord
