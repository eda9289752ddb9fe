#pragma once
// The contracts of the three readers of outside bytes, checked on any input:
// the game-file reader (File > Open), the demo-file reader (Demo.dat) and
// the updater of the desktop's recent-files list.
//
// Each check either returns (the contract held) or prints what broke and
// aborts, so that a fuzzer stops on it and a replay fails.
#include <string>
#include <string_view>

namespace ruitbord::fuzz {

// Opens the bytes as a game file. Either "Damaged file!" and a game left as
// it was, or a consistent game that saves to a file that opens again to the
// same game.
void controleer_spelbestand(std::string_view bytes);

// Plays the bytes as Demo.dat. Either "Can't find demofile Demo.dat." and
// playback back to idle, or every entry loaded, written back in move-log
// form and read again alike, and a consistent game after every tick.
void controleer_demobestand(std::string_view bytes);

// Adds a game file to the bytes as the recent-files list. Either the list
// is refused, or the new list reads again and keeps every entry, with the
// game file in it once.
void controleer_recent(std::string_view bytes);

struct Doel {
  const char* naam;
  void (*controle)(std::string_view);
};
inline constexpr Doel kDoelen[] = {
    {"spelbestand", controleer_spelbestand},
    {"demobestand", controleer_demobestand},
    {"recent", controleer_recent},
};

// Stops the program with the broken rule (and the input being replayed,
// when one is named) unless `goed` holds.
void eis(bool goed, const char* regel);
// The name of the input being replayed, for eis() to print.
void huidige_invoer(std::string naam_of_leeg);

}  // namespace ruitbord::fuzz
