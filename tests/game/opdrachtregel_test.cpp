// The program's command line.
#include <gtest/gtest.h>

#include <vector>

#include "game/opdrachtregel.h"

namespace ruitbord {
namespace {

using S = Opdracht::Soort;

// Refused command lines come back as an empty optional, so each case below can test the result as
// a bool before comparing it.
std::optional<Opdracht> lees(std::vector<std::string_view> a) { return lees_opdrachtregel(a); }

// The helpers fix the field order the cases rely on: kind, file name, host, port, code, then the
// cable device as a sixth field; fields a form does not use stay empty.
Opdracht bestand(std::string naam) { return {S::bestand, std::move(naam), "", {}, {}}; }
Opdracht wachten(std::optional<int> poort, std::optional<std::string> code) {
  return {S::wachten, "", "", poort, std::move(code)};
}
Opdracht bellen(std::string host, std::optional<int> poort, std::string code) {
  return {S::bellen, "", std::move(host), poort, std::move(code)};
}
Opdracht kabel(S soort, std::string apparaat, std::optional<std::string> code) {
  return {soort, "", "", {}, std::move(code), std::move(apparaat)};
}

// Sets the rules on a copy; a command built without in() keeps the rules a default Opdracht has.
Opdracht in(Regelset regels, Opdracht o) {
  o.regels = regels;
  return o;
}
constexpr Regelset R = Regelset::ruitbord, St = Regelset::standaard;

TEST(Opdrachtregel, TheSixForms) {
  struct Geval {
    std::vector<std::string_view> argumenten;
    Opdracht verwacht;
  };
  // Traced examples: "--" ends the options, so "-raar.rb2" is a file name. The port is optional,
  // and brackets around an IPv6 host are stripped only when they enclose it, so a bare "fe80::1"
  // has no port. Codes stay strings, so "000123" keeps its zeros. A name ending in ".pgn", in any
  // case, starts in standard rules, while "partij.pgn.rb2" and ".pgn" do not.
  const Geval gevallen[] = {
      {{}, Opdracht{}},
      {{"partij.rb2"}, bestand("partij.rb2")},
      {{"/home/a/Mijn partij.rb2"}, bestand("/home/a/Mijn partij.rb2")},
      {{"--", "-raar.rb2"}, bestand("-raar.rb2")},
      {{"--wait"}, wachten({}, {})},
      {{"--wait", "47123"}, wachten(47123, {})},
      {{"--wait", "47123", "--code", "2718"}, wachten(47123, "2718")},
      {{"--wait", "--code", "000123"}, wachten({}, "000123")},
      {{"--call", "127.0.0.1:47123", "--code", "2718"}, bellen("127.0.0.1", 47123, "2718")},
      {{"--call", "schaak.example.org", "--code", "123456789012"}, bellen("schaak.example.org", {}, "123456789012")},
      {{"--call", "[::1]:47123", "--code", "2718"}, bellen("::1", 47123, "2718")},
      {{"--call", "fe80::1", "--code", "2718"}, bellen("fe80::1", {}, "2718")},
      {{"--wait-cable", "/dev/ttyUSB0"}, kabel(S::wachten_kabel, "/dev/ttyUSB0", {})},
      {{"--wait-cable", "/dev/ttyS1", "--code", "2718"}, kabel(S::wachten_kabel, "/dev/ttyS1", "2718")},
      {{"--call-cable", "/tmp/pty/b", "--code", "2718"}, kabel(S::bellen_kabel, "/tmp/pty/b", "2718")},
      // The rules to start in, before any of the forms; a PGN file is
      // standard chess.
      {{"--rules", "standard"}, in(St, {})},
      {{"--rules", "ruitbord"}, in(R, {})},
      {{"--rules", "ruitbord", "partij.rb2"}, in(R, bestand("partij.rb2"))},
      {{"--rules", "standard", "partij.rb2"}, in(St, bestand("partij.rb2"))},
      {{"partijen.pgn"}, in(St, bestand("partijen.pgn"))},
      {{"/home/a/WK 1972.PGN"}, in(St, bestand("/home/a/WK 1972.PGN"))},
      {{"--rules", "standard", "partijen.pgn"}, in(St, bestand("partijen.pgn"))},
      {{"--", "-raar.pgn"}, in(St, bestand("-raar.pgn"))},
      {{"--rules", "standard", "--", "--rules"}, in(St, bestand("--rules"))},
      {{"partij.pgn.rb2"}, bestand("partij.pgn.rb2")},
      {{".pgn"}, bestand(".pgn")},
      {{"--rules", "standard", "--wait", "47123"}, in(St, wachten(47123, {}))},
      {{"--rules", "ruitbord", "--call", "[::1]:47123", "--code", "2718"}, in(R, bellen("::1", 47123, "2718"))},
  };
  for (const Geval& g : gevallen) {
    const auto o = lees(g.argumenten);
    // ASSERT stops at the first refused case; its first argument, if any, names it.
    ASSERT_TRUE(o) << (g.argumenten.empty() ? "" : g.argumenten[0]);
    EXPECT_EQ(*o, g.verwacht);
  }
}

TEST(Opdrachtregel, AnythingElseIsRefused) {
  // The refusals bound the accepted forms. Ports 0 and 65536 fail. A code of 4 or 12 digits passes
  // elsewhere, but 3 and 13 fail here, as does any letter. "--call" needs a code while "--wait"
  // does not. A cable device must be a path beginning with "/" with no space in it, and "/" alone
  // fails. "--rules" may appear once, only first, spelled exactly, not in "=" form, and never as
  // "ruitbord" with a PGN file.
  const std::vector<std::vector<std::string_view>> fout = {
      {"-x"},
      {"--help"},
      {"a.rb2", "b.rb2"},
      {""},
      {"--wait", "0"},
      {"--wait", "65536"},
      {"--wait", "poort"},
      {"--wait", "47123", "--code"},
      {"--wait", "--code", "12a"},
      {"--wait", "--code", "123"},
      {"--wait", "--code", "1234567890123"},
      {"--call", "127.0.0.1", "--code", "1"},
      {"--wait", "47123", "extra"},
      {"--call", "127.0.0.1:47123"},
      {"--call", "127.0.0.1", "--code"},
      {"--call", "127.0.0.1:", "--code", "2718"},
      {"--call", "host:99999", "--code", "2718"},
      {"--call", "[::1", "--code", "2718"},
      {"--call", "[::1]47123", "--code", "2718"},
      {"--call", "-host", "--code", "2718"},
      {"--call", "host name", "--code", "2718"},
      {"--call", "host;rm", "--code", "2718"},
      {"--call", "host", "--code", "2718", "extra"},
      {"--code", "1", "--wait"},
      {"partij.rb2", "--wait"},
      {"--wait-cable"},
      {"--wait-cable", "ttyUSB0"},
      {"--wait-cable", "/dev/tty USB0"},
      {"--wait-cable", "/dev/ttyUSB0", "--code"},
      {"--wait-cable", "/dev/ttyUSB0", "47123"},
      {"--call-cable", "/dev/ttyUSB0"},
      {"--call-cable", "/dev/ttyUSB0", "--code", "12"},
      {"--call-cable", "--code", "2718"},
      {"--call-cable", "/", "--code", "2718"},
      {"--rules"},
      {"--rules", "chess"},
      {"--rules", "Standard"},
      {"--rules", ""},
      {"--rules", "--wait"},
      {"--rules", "partij.rb2"},
      {"--rules", "standard", "--rules", "standard"},
      {"--rules", "ruitbord", "partijen.pgn"},
      {"partij.rb2", "--rules", "standard"},
      {"--wait", "--rules", "standard"},
      {"--rules=standard"},
  };
  for (const auto& a : fout) {
    std::string tekst;
    // Joins the arguments with spaces so a failure shows the whole command line.
    for (auto s : a) tekst += std::string(s) + " ";
    EXPECT_FALSE(lees(a)) << tekst;
  }
}

}  // namespace
}  // namespace ruitbord
