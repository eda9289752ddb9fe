#pragma once
// The contracts of the three readers of outside bytes, checked on any input:
// the game-file reader (File > Open), the demo-file reader (Demo.dat) and
// the updater of the desktop's recent-files list.
//
// Each check either returns (the contract held) or prints what broke and
// aborts, so that a fuzzer stops on it and a replay fails.
#include <string>
#include <string_view>
#include <vector>

#include "records/demo_bestand.h"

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

// The same readers on their own, in memory, with nothing written to disk:
// what the game-file reader takes writes back to a file it reads alike, and
// so for the demo-file reader with a move log.
void controleer_spelbestand_lezen(std::string_view bytes);
void controleer_demobestand_lezen(std::string_view bytes);

// Reads the bytes as they come over the link, whole and in pieces. The
// same lines either way; each message writes back to one line of at most
// 80 bytes that reads again alike; nothing after a line too long.
void controleer_koppelregels(std::string_view bytes);

// Standard chess, in memory. A FEN that reads writes a FEN that reads to
// the same position with the same hash, and so does the position after
// each of its legal moves. Every game of a PGN text replays legally, writes
// movetext in lines of at most 80 characters, and reads back to the same
// game.
void controleer_fen(std::string_view bytes);
void controleer_pgn(std::string_view bytes);

// An engine's output, as bytes cut into lines: the same lines whole and in
// pieces, none longer than the limit. Every UCI line reads to an event that
// keeps its bounds (numbers, long algebraic moves, clean text) and whose PV
// turns into SAN that plays legally; so every CECP line, read with the
// features the lines before it declared.
void controleer_uci(std::string_view bytes);
void controleer_cecp(std::string_view bytes);

struct Doel {
  const char* naam;
  void (*controle)(std::string_view);
};
inline constexpr Doel kDoelen[] = {
    {"spelbestand", controleer_spelbestand},
    {"demobestand", controleer_demobestand},
    {"recent", controleer_recent},
    {"spelbestand_lezen", controleer_spelbestand_lezen},
    {"demobestand_lezen", controleer_demobestand_lezen},
    {"koppelregels", controleer_koppelregels},
    {"fen", controleer_fen},
    {"pgn", controleer_pgn},
    {"uci", controleer_uci},
    {"cecp", controleer_cecp},
};

// The entries of a demo in the form of the move log: two lines a move, one
// for a castle.
std::string als_logboek(const std::vector<DemoZet>& zetten);

// Stops the program with the broken rule (and the input being replayed,
// when one is named) unless `goed` holds.
void eis(bool goed, const char* regel);
// The name of the input being replayed, for eis() to print.
void huidige_invoer(std::string naam_of_leeg);

}  // namespace ruitbord::fuzz
