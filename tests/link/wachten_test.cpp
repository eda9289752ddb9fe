// The waiting side: one caller at a time, only with the right code, and
// three wrong codes end the waiting.
#include <gtest/gtest.h>

#include "beller.h"

namespace ruitbord::test {
namespace {


TEST(Wachten, ThreeWrongCodesEndTheWaiting) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), "");
  const int poort = a.ka.luisterpoort();

  // Another version is turned away, but is no wrong code.
  Beller v;
  ASSERT_TRUE(v.verbind(poort));
  v.stuur("HELLO Ruitbord 2 speaks another tongue\n");
  EXPECT_EQ(v.regel(), "REFUSED VERSION\n");
  EXPECT_TRUE(v.dicht());
  EXPECT_EQ(a.k.fase(), Koppelfase::wachten);
  EXPECT_EQ(a.k.foute_codes(), 0);

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    Beller b;
    ASSERT_TRUE(b.verbind(poort));
    b.stuur(hallo("654321", a.s));
    EXPECT_EQ(b.regel(), "REFUSED CODE\n");
    EXPECT_TRUE(b.dicht());
    EXPECT_EQ(a.k.foute_codes(), i);
    EXPECT_EQ(a.k.fase(), i < 3 ? Koppelfase::wachten : Koppelfase::los);
  }
  EXPECT_EQ(a.scherm.laatste_melding(), "Three callers gave a wrong code: the waiting has ended.");
  // Nobody listens any more.
  Beller laat;
  EXPECT_FALSE(laat.verbind(poort));
}

TEST(Wachten, OneCallerAtATimeAndNoneOnceLinked) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  a.k.tijden.handdruk = 500;
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), "");
  const int poort = a.ka.luisterpoort();

  // A caller that does not greet is sent away in time.
  Beller stil;
  ASSERT_TRUE(stil.verbind(poort));
  EXPECT_TRUE(stil.dicht());
  EXPECT_EQ(a.k.fase(), Koppelfase::wachten);

  Beller eerste, tweede;
  ASSERT_TRUE(eerste.verbind(poort));
  ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::handdruk; }));
  ASSERT_TRUE(tweede.verbind(poort));
  EXPECT_EQ(tweede.regel(), "REFUSED BUSY\n");
  EXPECT_TRUE(tweede.dicht());

  eerste.stuur(hallo("123456", a.s));
  EXPECT_EQ(eerste.regel().rfind("WELCOME BLACK", 0), 0u);
  EXPECT_EQ(a.k.fase(), Koppelfase::gekoppeld);
  EXPECT_EQ(a.k.overkant(), "127.0.0.1");
  Beller derde;
  EXPECT_FALSE(derde.verbind(poort));
}

TEST(Wachten, TheCallerHearsWhyItWasTurnedAway) {
  struct Geval {
    const char* naam;
    std::string code;
    bool andere_stand;
    const char* melding;
  };
  const Geval gevallen[] = {
      {"wrong code", "111111", false, "The other computer refused the code. No link was made."},
      {"another game", "123456", true,
       "The other computer has another game on its board. Start a new game on both computers, then call again."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer a, c;
    a.t.partij.opstelling.opstelling();
    c.t.partij.opstelling.opstelling();
    if (g.andere_stand) c.t.zet(52, 54);
    ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), "");
    c.ka.bellen_tcp("localhost:" + std::to_string(a.ka.luisterpoort()), g.code);
    ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::los; }));
    EXPECT_EQ(c.scherm.laatste_melding(), g.melding);
    EXPECT_EQ(a.k.fase(), Koppelfase::wachten);
  }
}

TEST(Wachten, ACallOverIpv6) {
  QTcpServer proef;
  if (!proef.listen(QHostAddress::LocalHostIPv6, 0)) GTEST_SKIP() << "no IPv6 loopback here";
  proef.close();
  Computer a, c;
  a.t.partij.opstelling.opstelling();
  c.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), "");
  c.ka.bellen_tcp("[::1]:" + std::to_string(a.ka.luisterpoort()), "123456");
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::gekoppeld; }));
  EXPECT_EQ(a.k.overkant(), "::1");
  EXPECT_EQ(a.scherm.titel_koppeling_tekst, " - linked with ::1");
}

TEST(Wachten, ACallNobodyAnswers) {
  Computer c;
  QTcpServer vrij;  // a port that was free a moment ago
  vrij.listen(QHostAddress::LocalHost, 0);
  const int poort = vrij.serverPort();
  vrij.close();
  c.ka.bellen_tcp("127.0.0.1:" + std::to_string(poort), "123456");
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::los; }));
  EXPECT_EQ(c.scherm.laatste_melding().rfind("Can't reach 127.0.0.1:", 0), 0u) << c.scherm.laatste_melding();
  c.ka.bellen_tcp("no host!", "123456");
  EXPECT_EQ(c.scherm.laatste_melding(), "\"no host!\" is no host name or address.");
}

}  // namespace
}  // namespace ruitbord::test
