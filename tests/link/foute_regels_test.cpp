// Bad lines from the other computer: each closes the link with a message
// that names it, and leaves this computer's game exactly as it was.
#include <gtest/gtest.h>

#include "beller.h"

namespace ruitbord::test {
namespace {

// Each case starts from the set-up position after a link in which the caller plays Black, sends
// one bad input, and names the kind of message that must then be shown.
struct Geval {
  const char* naam;
  bool zwart_aan_zet;  // White has made its first move, 52-53
  std::string bytes;    // what comes; "%" stands for the digest of this board
  Tekstsoort melding;   // what the message shown names
};

// Puts this board's digest, as a CHECK line would write it, in place of the first '%' in bytes, so
// a case can send the true position under a wrong move number; bytes without '%' come back
// unchanged.
std::string met_standcode(std::string bytes, const Spel& s) {
  const auto plek = bytes.find('%');
  if (plek == std::string::npos) return bytes;
  Bericht c;
  c.soort = Berichtsoort::controle;
  c.standcode = standcode(s);
  const std::string regel = schrijf_bericht(c);  // "CHECK 0 <digest>\n"
  // Skips the eight bytes of "CHECK 0 " and takes the sixteen hex digits that follow, leaving out
  // the newline.
  return bytes.replace(plek, 1, regel.substr(8, 16));
}

// Joins n copies of t; herhaal("PING\n", 200) gives 200 lines, 1000 bytes, with nothing between
// them.
std::string herhaal(const std::string& t, int n) {
  std::string uit;
  for (int i = 0; i < n; ++i) uit += t;
  return uit;
}

TEST(FouteRegels, EachBadLineClosesTheLinkAndLeavesTheGame) {
  const Geval gevallen[] = {
      {"a line too long", true, "MOVE 57 56" + std::string(80, ' ') + "\n", S::te_lange_regel},
      {"a line that never ends", true, std::string(100, '5'), S::te_lange_regel},
      {"an unknown message", true, "RESIGN\n", S::onbekend_bericht},
      {"a file name for a message", true, "/etc/passwd\n", S::onbekend_bericht},
      {"a move without its square", true, "MOVE 57\n", S::misvormd_bericht},
      {"a square off the board", true, "MOVE 57 50\n", S::misvormd_bericht},
      {"a control byte", true, "MOVE 57 56\a\n", S::misvormd_bericht},
      {"an empty line", true, "\n", S::misvormd_bericht},
      {"a move the rules refuse", true, "MOVE 57 54\n", S::regels_weigeren},
      {"a move out of turn", false, "MOVE 57 56\n", S::buiten_beurt},
      {"a move of White's pawn", true, "MOVE 53 54\n", S::niet_eigen_stuk},
      {"a move from an empty square", true, "MOVE 56 55\n", S::niet_eigen_stuk},
      {"a castle that is not allowed", true, "MOVE 100 48\n", S::rokade_niet},
      {"a castle of White's pawn", true, "MOVE 100 53\n", S::rokade_niet},
      {"a castle of an empty square", true, "MOVE 100 44\n", S::rokade_niet},
      {"a game to take over mid-game", true, "SQUARE NOW 11 torenw1\n", S::overname_midden},
      {"a refused click this board allows", true, "TRIED 57 56\n", S::weigering_toegestaan},
      {"another position", true, "CHECK 1 0123456789abcdef\n", S::borden_verschillen},
      {"the same position at another move number", true, "CHECK 7 %\n", S::borden_verschillen},
      {"an answer to no offer", true, "ACCEPT UNDO 1\n", S::antwoord_zonder_aanbod},
      {"a greeting with another code", true, "HELLO Ruitbord 1 999999 0 0123456789abcdef\n",
       S::groet_midden},
      {"a flood of lines", true, herhaal("PING\n", 200), S::vloed},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer a;
    a.t.partij.opstelling.opstelling();
    // The test goes on only when this call returns no value; the port in use is read back from
    // luisterpoort, not chosen here.
    ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
    Beller b;
    ASSERT_TRUE(b.verbind(a.ka.luisterpoort()));
    b.stuur(hallo("123456", a.s));
    // rfind at position 0 only tests the prefix: the caller is welcomed as Black at move 0,
    // whatever digest follows.
    EXPECT_EQ(b.regel().rfind("WELCOME BLACK 0 ", 0), 0u);
    ASSERT_EQ(a.k.fase(), Koppelfase::gekoppeld);
    // The MOVE and CHECK lines that this local move sends are read off here, so the later check on
    // b is not fed by them.
    if (g.zwart_aan_zet) {
      a.t.zet(52, 53);
      EXPECT_EQ(b.regel(), "MOVE 52 53\n");
      EXPECT_EQ(b.regel().rfind("CHECK 1 ", 0), 0u);
    }
    // Snapshots of the game, pictures, move lists, log and message count, to show afterwards that
    // the bad line changed none of them.
    const Spel voor = a.s;
    const auto plaatjes = a.scherm.plaatjes;
    const auto lijsten = std::make_pair(a.scherm.lijst1, a.scherm.lijst2);
    const std::string log = a.log();
    const auto meldingen = a.scherm.meldingen.size();

    b.stuur(met_standcode(g.bytes, a.s));
    // The break is awaited because the bytes reach this computer through the socket, not within
    // the send call.
    ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::verbroken; }));
    ASSERT_EQ(a.scherm.meldingen.size(), meldingen + 1);
    EXPECT_TRUE(noemt(a.scherm.laatste_melding(), g.melding)) << ::testing::PrintToString(a.scherm.laatste_melding());
    EXPECT_TRUE(zelfde_spel(a.s, voor));
    EXPECT_EQ(a.scherm.plaatjes, plaatjes);
    EXPECT_EQ(std::make_pair(a.scherm.lijst1, a.scherm.lijst2), lijsten);
    EXPECT_EQ(a.log(), log);
    EXPECT_TRUE(a.scherm.titel_koppeling_tekst.leeg());
    EXPECT_TRUE(b.dicht());
    // The board is this computer's again.
    a.t.klik(a.s.beurt().tekst() == "wit" ? 12 : 17);
    // The test clicked 12 when White is to move and 17 otherwise; a click count of 1 shows that a
    // local click is taken again.
    EXPECT_EQ(a.s.klik(), 1);
  }
}

// Bad input does not make the waiting side wait again by itself, as a line
// that broke does: its box offers it, on the same port with the same code.
// A caller links there again and the link lives: its pings come.
TEST(FouteRegels, AfterBadInputTheBoxOffersToWaitAgainOnTheSamePortWithTheSameCode) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
  const int poort = a.ka.luisterpoort();
  Beller b;
  ASSERT_TRUE(b.verbind(poort));
  b.stuur(hallo("123456", a.s));
  EXPECT_EQ(b.regel().rfind("WELCOME BLACK 0 ", 0), 0u);
  // RESIGN is no message in version 1, so the link breaks on an unknown message.
  b.stuur("RESIGN\n");
  ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::verbroken; }));
  EXPECT_TRUE(noemt(a.scherm.laatste_melding(), S::onbekend_bericht));
  // Waiting again is the only choice offered, and the listening port reads 0 until that choice is
  // taken.
  ASSERT_EQ(a.scherm.keuzes, std::vector<Tekst>{{S::opnieuw_wachten}});
  EXPECT_EQ(a.ka.luisterpoort(), 0);
  a.scherm.open_keuze();
  EXPECT_EQ(a.k.fase(), Koppelfase::wachten);
  EXPECT_EQ(a.k.code(), "123456");
  // After the choice, the same code and the same port as before are in use.
  EXPECT_EQ(a.ka.luisterpoort(), poort);
  Beller c;
  ASSERT_TRUE(c.verbind(poort));
  c.stuur(hallo("123456", a.s));
  EXPECT_EQ(c.regel().rfind("WELCOME BLACK 0 ", 0), 0u);
  EXPECT_EQ(a.k.fase(), Koppelfase::gekoppeld);
  // A PING from this computer shows that the new link is live.
  EXPECT_EQ(c.regel(), "PING\n");
}

}  // namespace
}  // namespace ruitbord::test
