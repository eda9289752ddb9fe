#pragma once
// The program's command line:
//
//   ruitbord                                   a new game
//   ruitbord GAME.rb2                          opens that game file
//   ruitbord GAME.pgn                          opens that PGN file, in standard chess
//   ruitbord --wait [PORT] [--code CODE]       waits for a call over the network
//   ruitbord --call HOST[:PORT] --code CODE    calls another computer
//   ruitbord --wait-cable PORT [--code CODE]   waits for a call on a serial cable
//   ruitbord --call-cable PORT --code CODE     calls over a serial cable
//
// Any of these may follow "--rules ruitbord" or "--rules standard": the
// game starts in those rules, whatever was chosen last time. A PGN file is
// standard chess; "--rules ruitbord" with one is refused.
//
// A host is a name, an IPv4 address or an IPv6 address, the last in
// brackets when a port follows ("[::1]:47123"). A port is 1..65535, a code
// 4 to 12 digits. A serial port is its device file, an absolute path such
// as /dev/ttyUSB0. Anything else is refused with the usage line.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/regelset.h"

namespace ruitbord {

struct Opdracht {
  enum class Soort { gewoon, bestand, wachten, bellen, wachten_kabel, bellen_kabel };
  Soort soort = Soort::gewoon;
  std::string bestand;        // with bestand: the game file
  std::string host;           // with bellen
  std::optional<int> poort;   // with wachten and bellen, when given
  std::optional<std::string> code;  // always with bellen; with wachten when given
  std::string kabel;          // with wachten_kabel and bellen_kabel: the serial port's device
  std::optional<Regelset> regels;  // the rules to start in; nothing keeps the ones chosen last
  bool operator==(const Opdracht&) const = default;
};

// The arguments after the program's name; nothing when they are not one of
// the forms above.
std::optional<Opdracht> lees_opdrachtregel(std::span<const std::string_view> argumenten);

// The one-line usage message.
extern const char* const kGebruik;

}  // namespace ruitbord
