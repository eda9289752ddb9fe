// Bad lines from the other computer: each closes the link with a message
// that names it, and leaves this computer's game exactly as it was.
#include <gtest/gtest.h>

#include "beller.h"

namespace ruitbord::test {
namespace {

struct Geval {
  const char* naam;
  bool zwart_aan_zet;  // White has made its first move, 52-53
  std::string bytes;    // what comes; "%" stands for the digest of this board
  const char* melding;  // part of the message shown
};

std::string met_standcode(std::string bytes, const Spel& s) {
  const auto plek = bytes.find('%');
  if (plek == std::string::npos) return bytes;
  Bericht c;
  c.soort = Berichtsoort::controle;
  c.standcode = standcode(s);
  const std::string regel = schrijf_bericht(c);  // "CHECK 0 <digest>\n"
  return bytes.replace(plek, 1, regel.substr(8, 16));
}

std::string herhaal(const std::string& t, int n) {
  std::string uit;
  for (int i = 0; i < n; ++i) uit += t;
  return uit;
}

TEST(FouteRegels, EachBadLineClosesTheLinkAndLeavesTheGame) {
  const Geval gevallen[] = {
      {"a line too long", true, "MOVE 57 56" + std::string(80, ' ') + "\n", "longer than 80 bytes"},
      {"a line that never ends", true, std::string(100, '5'), "longer than 80 bytes"},
      {"an unknown message", true, "RESIGN\n", "an unknown message"},
      {"a file name for a message", true, "/etc/passwd\n", "an unknown message"},
      {"a move without its square", true, "MOVE 57\n", "a malformed message"},
      {"a square off the board", true, "MOVE 57 50\n", "a malformed message"},
      {"a control byte", true, "MOVE 57 56\a\n", "a malformed message"},
      {"an empty line", true, "\n", "a malformed message"},
      {"a move the rules refuse", true, "MOVE 57 54\n", "a move the rules refuse"},
      {"a move out of turn", false, "MOVE 57 56\n", "a move out of turn"},
      {"a move of White's pawn", true, "MOVE 53 54\n", "a piece that is not its own"},
      {"a move from an empty square", true, "MOVE 56 55\n", "a piece that is not its own"},
      {"a castle that is not allowed", true, "MOVE 100 48\n", "a castle this board does not allow"},
      {"a castle of White's pawn", true, "MOVE 100 53\n", "a castle this board does not allow"},
      {"a castle of an empty square", true, "MOVE 100 44\n", "a castle this board does not allow"},
      {"a game to take over mid-game", true, "SQUARE NOW 11 torenw1\n", "a game to take over in the middle"},
      {"a refused click this board allows", true, "TRIED 57 56\n", "a refused move that this board allows"},
      {"another position", true, "CHECK 1 0123456789abcdef\n", "The two boards differ"},
      {"the same position at another move number", true, "CHECK 7 %\n", "The two boards differ"},
      {"an answer to no offer", true, "ACCEPT UNDO 1\n", "an answer to no offer"},
      {"a greeting with another code", true, "HELLO Ruitbord 1 999999 0 0123456789abcdef\n",
       "a greeting in the middle of the game"},
      {"a flood of lines", true, herhaal("PING\n", 200), "a flood of lines"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer a;
    a.t.partij.opstelling.opstelling();
    ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), "");
    Beller b;
    ASSERT_TRUE(b.verbind(a.ka.luisterpoort()));
    b.stuur(hallo("123456", a.s));
    EXPECT_EQ(b.regel().rfind("WELCOME BLACK 0 ", 0), 0u);
    ASSERT_EQ(a.k.fase(), Koppelfase::gekoppeld);
    if (g.zwart_aan_zet) {
      a.t.zet(52, 53);
      EXPECT_EQ(b.regel(), "MOVE 52 53\n");
      EXPECT_EQ(b.regel().rfind("CHECK 1 ", 0), 0u);
    }
    const Spel voor = a.s;
    const auto plaatjes = a.scherm.plaatjes;
    const auto lijsten = std::make_pair(a.scherm.lijst1, a.scherm.lijst2);
    const std::string log = a.log();
    const auto meldingen = a.scherm.meldingen.size();

    b.stuur(met_standcode(g.bytes, a.s));
    ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::verbroken; }));
    ASSERT_EQ(a.scherm.meldingen.size(), meldingen + 1);
    EXPECT_NE(a.scherm.laatste_melding().find(g.melding), std::string::npos) << a.scherm.laatste_melding();
    EXPECT_TRUE(zelfde_spel(a.s, voor));
    EXPECT_EQ(a.scherm.plaatjes, plaatjes);
    EXPECT_EQ(std::make_pair(a.scherm.lijst1, a.scherm.lijst2), lijsten);
    EXPECT_EQ(a.log(), log);
    EXPECT_EQ(a.scherm.titel_koppeling_tekst, "");
    EXPECT_TRUE(b.dicht());
    // The board is this computer's again.
    a.t.klik(a.s.beurt().tekst() == "wit" ? 12 : 17);
    EXPECT_EQ(a.s.klik(), 1);
  }
}

}  // namespace
}  // namespace ruitbord::test
