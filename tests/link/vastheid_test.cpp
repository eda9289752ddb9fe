// The link holds against what a player or the other program may do: a box
// left open while the other side pings or goes, an answer that crossed a
// move, a caller that would change sides, a caller with another game, and
// a caller that comes back after a drop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include "beller.h"

namespace ruitbord::test {
namespace {

const char* const kCode = "123456";

// Runs the event loop for `ms`, as a modal box does until it is answered.
void modaal(int ms) {
  QEventLoop lus;
  QTimer::singleShot(ms, &lus, &QEventLoop::quit);
  lus.exec();
}

// The line a hand-written peer sends after a change: the change and its
// position check, with the position of game `na`.
std::string met_controle(const std::string& regel, int nummer, const Spel& na) {
  Bericht c;
  c.soort = Berichtsoort::controle;
  c.zetnummer = nummer;
  c.standcode = standcode(na);
  return regel + schrijf_bericht(c);
}

// A waiting computer linked with a hand-written caller, which plays Black.
struct MetBeller {
  Computer a;
  Beller b;
  explicit MetBeller(int stilte = 10000) {
    a.t.partij.opstelling.opstelling();
    a.k.tijden.stilte = stilte;
    a.k.tijden.ping = 300;
  }
  bool koppel() {
    if (a.ka.wachten_tcp(0, kCode) || !b.verbind(a.ka.luisterpoort())) return false;
    b.stuur(hallo(kCode, a.s));
    return b.regel().rfind("WELCOME BLACK 0 ", 0) == 0 && a.k.fase() == Koppelfase::gekoppeld;
  }
  // Reads lines until one starts with `begin`; "" when none comes.
  std::string tot(const std::string& begin) {
    for (std::string r = b.regel(); !r.empty(); r = b.regel())
      if (r.rfind(begin, 0) == 0) return r;
    return "";
  }
};

// A box that the other computer's line opened waits for nobody: the line
// is read and the other side's pings keep the link while it is open, and
// the link may go under it without harm. A box of the program's own, as the
// test's screen shows one, would run the event loop inside the line's
// report.
TEST(Vastheid, AnOfferLeftOpenKeepsTheLinkWhileTheOtherSidePings) {
  MetBeller m(1000);
  m.a.scherm.later_antwoorden = true;
  ASSERT_TRUE(m.koppel());
  m.b.stuur("OFFER NEW 0\n");
  ASSERT_TRUE(wacht([&] { return m.a.scherm.open_vraag != nullptr; }));
  EXPECT_EQ(m.a.scherm.vragen.back(), Tekst{S::vraag_nieuw});
  // Three times the silence that would lose the link, with a ping every
  // 300 ms from the other side.
  for (int i = 0; i < 10; ++i) {
    m.b.stuur("PING\n");
    modaal(300);
  }
  EXPECT_EQ(m.a.k.fase(), Koppelfase::gekoppeld);
  m.a.scherm.beantwoord(true);
  EXPECT_EQ(m.tot("ACCEPT"), "ACCEPT NEW 0\n");
  EXPECT_EQ(m.a.k.zetnummer(), 1);
}

TEST(Vastheid, TheLinkMayGoWhileABoxOfItsOwnIsOpen) {
  // The other side offers a new game and goes while the question is open.
  {
    MetBeller m;
    m.a.scherm.later_antwoorden = true;
    ASSERT_TRUE(m.koppel());
    m.b.stuur("OFFER NEW 0\n");
    ASSERT_TRUE(wacht([&] { return m.a.scherm.open_vraag != nullptr; }));
    m.b.sock.abort();
    ASSERT_TRUE(wacht([&] { return m.a.k.fase() == Koppelfase::wachten; }));
    EXPECT_EQ(m.a.scherm.ingetrokken, 1);
    EXPECT_EQ(m.a.scherm.laatste_melding().soort, S::verloren_wachter);
  }
  // Black takes White's king, and goes while the winner's box is open.
  {
    MetBeller m;
    Spel& s = m.a.s;
    s.leeg_bord();
    s.zet_veld(41, "koningw");
    s.zet_veld(88, "koningz");
    s.zet_veld(45, "torenz1");
    s.geef_beurt(Kleur::zwart);
    // The other side goes the moment the box shows.
    m.a.scherm.bij_melding = [&](const Tekst&) {
      m.b.sock.abort();
      if (!m.a.scherm.zonder_wachten()) modaal(1500);
    };
    ASSERT_TRUE(m.koppel());
    m.b.stuur("MOVE 45 41\n");
    ASSERT_TRUE(wacht([&] { return m.a.k.fase() == Koppelfase::wachten; }));
    EXPECT_EQ(m.a.scherm.meldingen.front(), gewonnen(Kleur::zwart));
    EXPECT_EQ(m.a.s.bord()[41], "koningw");  // the new game
  }
}

// The side that offered to undo hears ACCEPT only after the other side
// moved: the offer crossed that move and no longer fits, so nothing is
// undone.
TEST(Vastheid, AnAcceptThatCrossedAMoveChangesNothing) {
  MetBeller m;
  ASSERT_TRUE(m.koppel());
  TestPartij spiegel;  // the other computer's game, for its checks
  spiegel.partij.opstelling.opstelling();
  m.a.t.zet(52, 53);
  spiegel.zet(52, 53);
  ASSERT_EQ(m.tot("CHECK"), met_controle("", 1, spiegel.s));
  m.a.t.partij.ongedaan.maak_ongedaan();
  EXPECT_EQ(m.tot("OFFER"), "OFFER UNDO 1\n");
  spiegel.zet(57, 56);
  m.b.stuur(met_controle("MOVE 57 56\n", 2, spiegel.s));
  ASSERT_TRUE(wacht([&] { return m.a.k.zetnummer() == 2; }));
  const Spel voor = m.a.s;
  m.b.stuur("ACCEPT UNDO 1\n");
  EXPECT_EQ(m.tot("DECLINE"), "DECLINE UNDO 1\n");
  EXPECT_TRUE(zelfde_spel(m.a.s, voor));
  EXPECT_EQ(m.a.s.bord()[56], "pionz5");
  EXPECT_EQ(m.a.k.zetnummer(), 2);
  // Its check tells whether the other board stayed as well.
  m.b.stuur(met_controle("", 2, spiegel.s));
  modaal(200);
  EXPECT_EQ(m.a.k.fase(), Koppelfase::gekoppeld);
}

// A caller that goes on with a game keeps its side: a WELCOME that gives
// it the other one is refused, and its game stays.
TEST(Vastheid, AResumedCallerKeepsItsSide) {
  Computer c;
  c.t.partij.opstelling.opstelling();
  QTcpServer wachter;
  ASSERT_TRUE(wachter.listen(QHostAddress::LocalHost, 0));
  std::vector<std::string> antwoorden = {"BLACK", "WHITE"};
  QTcpSocket* lijn = nullptr;
  QObject::connect(&wachter, &QTcpServer::newConnection, [&] {
    lijn = wachter.nextPendingConnection();
    QObject::connect(lijn, &QIODevice::readyRead, lijn, [&, l = lijn] {
      if (!l->canReadLine()) return;
      l->readLine();
      Bericht welkom;
      welkom.soort = Berichtsoort::welkom;
      welkom.zijde = antwoorden.front() == "WHITE" ? Kleur::wit : Kleur::zwart;
      welkom.standcode = standcode(c.s);
      const std::string w = schrijf_bericht(welkom);
      antwoorden.erase(antwoorden.begin());
      l->write(w.data(), static_cast<qint64>(w.size()));
    });
  });
  const std::string adres = "127.0.0.1:" + std::to_string(wachter.serverPort());
  c.ka.bellen_tcp(adres, kCode);
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::gekoppeld; }));
  EXPECT_EQ(c.k.eigen_kant(), Kleur::zwart);
  lijn->abort();
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::verbroken; }));

  const Spel voor = c.s;
  c.ka.bellen_tcp(adres, kCode);
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::verbroken && antwoorden.empty(); }));
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::verbroken && !c.k.lijn(); }));
  EXPECT_EQ(c.scherm.laatste_melding(), (Tekst{.soort = S::andere_kant, .kleur = Kleur::wit, .kleur2 = Kleur::zwart}));
  EXPECT_EQ(c.k.eigen_kant(), Kleur::zwart);
  EXPECT_TRUE(zelfde_spel(c.s, voor));
}

// After a drop the waiting side waits again by itself; a new caller with
// another game is offered the game in progress, takes it over and plays
// on; after New on both, a link needs no question.
TEST(Vastheid, ANewCallerTakesOverTheGameAfterADrop) {
  Computer a;
  a.t.partij.opstelling.opstelling();
  ASSERT_EQ(a.ka.wachten_tcp(0, kCode), std::nullopt);
  const std::string adres = "127.0.0.1:" + std::to_string(a.ka.luisterpoort());
  {
    Computer b;
    b.t.partij.opstelling.opstelling();
    b.ka.bellen_tcp(adres, kCode);
    ASSERT_TRUE(wacht([&] { return b.k.fase() == Koppelfase::gekoppeld && a.k.fase() == Koppelfase::gekoppeld; }));
    a.t.zet(52, 54);
    ASSERT_TRUE(wacht([&] { return b.k.zetnummer() == 1; }));
    b.t.zet(57, 55);
    ASSERT_TRUE(wacht([&] { return a.k.zetnummer() == 2; }));
    a.t.zet(21, 33);  // a refused click would do as well: the snapshot travels
    ASSERT_TRUE(wacht([&] { return b.k.zetnummer() == 3; }));
  }  // b's program ends
  ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::wachten; }));
  const Tekst verloren = a.scherm.laatste_melding();
  EXPECT_EQ(verloren.soort, S::verloren_wachter) << verloren;
  EXPECT_EQ(verloren.naam, "127.0.0.1");
  EXPECT_EQ(verloren.naam2, "123456");
  ASSERT_EQ(verloren.delen.size(), 2u);
  EXPECT_EQ(verloren.delen[1], (Tekst{.soort = S::poort, .getal = a.ka.luisterpoort()}));

  Computer c;
  c.t.partij.opstelling.opstelling();
  c.t.zet(51, 53);  // a game of its own
  c.scherm.antwoorden = {true};
  c.ka.bellen_tcp(adres, kCode);
  ASSERT_TRUE(wacht([&] { return c.k.fase() == Koppelfase::gekoppeld; })) << c.scherm.laatste_melding();
  EXPECT_EQ(c.scherm.vragen, (std::vector<Tekst>{{.soort = S::vraag_overnemen, .naam = "127.0.0.1"}}));
  EXPECT_TRUE(zelfde_spel(c.s, a.s));
  EXPECT_EQ(c.k.eigen_kant(), Kleur::zwart);
  EXPECT_EQ(c.k.zetnummer(), 3);
  for (int veld : {54, 55, 33, 21, 51, 53})
    EXPECT_EQ(c.scherm.plaatjes[static_cast<unsigned>(veld)],
              plaatje_voor(a.s.bord()[veld], veld).value_or(leeg_plaatje(veld)))
        << veld;
  c.t.zet(67, 66);
  ASSERT_TRUE(wacht([&] { return a.k.zetnummer() == 4; })) << c.scherm.laatste_bericht();
  EXPECT_TRUE(zelfde_spel(c.s, a.s));
  a.t.zet(62, 63);
  ASSERT_TRUE(wacht([&] { return c.k.zetnummer() == 5; }));
  EXPECT_TRUE(zelfde_spel(c.s, a.s));

  // New on both sides: the next caller links without a question.
  c.ka.stoppen();
  ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::wachten; }));
  a.t.partij.opstelling.nieuw_spel();
  Computer d;
  d.t.partij.opstelling.opstelling();
  d.t.partij.opstelling.nieuw_spel();
  d.ka.bellen_tcp(adres, kCode);
  ASSERT_TRUE(wacht([&] { return d.k.fase() == Koppelfase::gekoppeld; })) << d.scherm.laatste_melding();
  EXPECT_TRUE(d.scherm.vragen.empty());
  EXPECT_TRUE(zelfde_spel(d.s, a.s));
}

}  // namespace
}  // namespace ruitbord::test
