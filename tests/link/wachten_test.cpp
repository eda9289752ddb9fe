// The waiting side: several callers greeted at once, each with a short time
// for its greeting, only the right code links, three wrong codes end the
// waiting, and a caller with another game may take over this one.
#include <gtest/gtest.h>

#include "beller.h"

namespace ruitbord::test {
namespace {


TEST(Wachten, ThreeWrongCodesEndTheWaiting) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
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
  EXPECT_EQ(a.scherm.laatste_melding(), Tekst{S::drie_foute_codes});
  // Nobody listens any more.
  Beller laat;
  EXPECT_FALSE(laat.verbind(poort));
}

TEST(Wachten, CallersAreGreetedTogetherAndNoneOnceLinked) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  a.k.tijden.eerste_regel = 500;
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
  const int poort = a.ka.luisterpoort();

  // A caller that does not greet is sent away in time.
  Beller stil;
  ASSERT_TRUE(stil.verbind(poort));
  EXPECT_TRUE(stil.dicht());
  EXPECT_EQ(a.k.fase(), Koppelfase::wachten);

  // Two callers at once: the silent first one keeps nobody out, and the
  // second one is told the waiting side is taken.
  Beller eerste, tweede, derde;
  ASSERT_TRUE(eerste.verbind(poort));
  ASSERT_TRUE(tweede.verbind(poort));
  ASSERT_TRUE(wacht([&] { return a.k.gasten() == 2; }));
  tweede.stuur(hallo("123456", a.s));
  EXPECT_EQ(tweede.regel().rfind("WELCOME BLACK", 0), 0u);
  EXPECT_EQ(a.k.fase(), Koppelfase::gekoppeld);
  EXPECT_EQ(a.k.overkant(), "127.0.0.1");
  EXPECT_EQ(eerste.regel(), "REFUSED BUSY\n");
  EXPECT_TRUE(eerste.dicht());
  EXPECT_FALSE(derde.verbind(poort));
}

// A stranger who knows no code and reconnects, silent, the moment he is
// dropped, many times over, does not keep the right caller out.
TEST(Wachten, ASilentStrangerCannotKeepTheCallerOut) {
  Computer a, c;
  a.t.partij.opstelling.opstelling();
  c.t.partij.opstelling.opstelling();
  a.k.tijden.eerste_regel = 300;
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
  const quint16 poort = static_cast<quint16>(a.ka.luisterpoort());

  // Six silent connections that come back as soon as they are dropped.
  std::vector<std::unique_ptr<QTcpSocket>> vreemden;
  int pogingen = 0;
  const std::function<void(QTcpSocket*)> opnieuw = [&](QTcpSocket* s) {
    QObject::connect(s, &QAbstractSocket::disconnected, s, [&, s] {
      if (pogingen >= 5000) return;
      ++pogingen;
      s->abort();
      s->connectToHost(QHostAddress::LocalHost, poort);
    });
  };
  for (int i = 0; i < 6; ++i) {
    vreemden.push_back(std::make_unique<QTcpSocket>());
    opnieuw(vreemden.back().get());
    vreemden.back()->connectToHost(QHostAddress::LocalHost, poort);
  }
  wacht([&] { return pogingen >= 6; }, 3000);
  c.ka.bellen_tcp("127.0.0.1:" + std::to_string(poort), "123456");
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::gekoppeld; }, 5000)) << c.scherm.laatste_melding();
  EXPECT_EQ(a.k.fase(), Koppelfase::gekoppeld);
  EXPECT_GE(pogingen, 6);
  for (auto& s : vreemden) s->disconnect();
}

TEST(Wachten, TheCallerHearsWhyItWasTurnedAway) {
  struct Geval {
    const char* naam;
    std::string code;
    bool andere_stand;
    Tekst melding;
  };
  const Geval gevallen[] = {
      {"wrong code", "111111", false, {S::weigert_code}},
      {"another game, not taken over", "123456", true, {.soort = S::geen_koppeling, .delen = {{S::spel_blijft}}}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer a, c;
    a.t.partij.opstelling.opstelling();
    c.t.partij.opstelling.opstelling();
    if (g.andere_stand) c.t.zet(52, 54);
    ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
    c.ka.bellen_tcp("localhost:" + std::to_string(a.ka.luisterpoort()), g.code);
    ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::los; }));
    EXPECT_EQ(c.scherm.laatste_melding(), g.melding);
    ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::wachten; }));
    if (g.andere_stand) {
      EXPECT_EQ(c.scherm.vragen, (std::vector<Tekst>{{.soort = S::vraag_overnemen, .naam = "127.0.0.1"}}));
      EXPECT_EQ(c.s.bord()[54], "pionw5");
    }
  }
}

TEST(Wachten, ACallOverIpv6) {
  QTcpServer proef;
  if (!proef.listen(QHostAddress::LocalHostIPv6, 0)) GTEST_SKIP() << "no IPv6 loopback here";
  proef.close();
  Computer a, c;
  a.t.partij.opstelling.opstelling();
  c.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, "123456"), std::nullopt);
  c.ka.bellen_tcp("[::1]:" + std::to_string(a.ka.luisterpoort()), "123456");
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::gekoppeld; }));
  EXPECT_EQ(a.k.overkant(), "::1");
  EXPECT_EQ(a.scherm.titel_koppeling_tekst, (Tekst{.soort = S::titel_gekoppeld, .naam = "::1"}));
}

TEST(Wachten, ACallNobodyAnswers) {
  Computer c;
  QTcpServer vrij;  // a port that was free a moment ago
  vrij.listen(QHostAddress::LocalHost, 0);
  const int poort = vrij.serverPort();
  vrij.close();
  c.ka.bellen_tcp("127.0.0.1:" + std::to_string(poort), "123456");
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::los; }));
  EXPECT_EQ(c.scherm.laatste_melding().soort, S::onbereikbaar) << c.scherm.laatste_melding();
  EXPECT_EQ(c.scherm.laatste_melding().naam.rfind("127.0.0.1:", 0), 0u) << c.scherm.laatste_melding();
  c.ka.bellen_tcp("no host!", "123456");
  EXPECT_EQ(c.scherm.laatste_melding(), (Tekst{.soort = S::geen_host, .naam = "no host!"}));
}

}  // namespace
}  // namespace ruitbord::test
