// Two games linked through a real line play a game together: moves both
// ways, a refused click, a castle, undo offers accepted and declined, a
// broken line and a resumed game, a king capture and a New offer.
#include <gtest/gtest.h>

#include "twee_computers.h"

namespace ruitbord::test {
namespace {

enum class Weg { tcp, serieel };
const char* const kCode = "271828";

// The line between the two, and how to make it and break it.
struct Verbinding {
  Weg weg;
  Relais relais;
  std::unique_ptr<SocatPaar> socat;

  // `wacht_pc` waits, unless it waits already, `bel_pc` calls; true once
  // both are linked.
  bool koppel(Computer& wacht_pc, Computer& bel_pc) {
    const bool wacht_al = wacht_pc.k.fase() == Koppelfase::wachten;
    if (weg == Weg::tcp) {
      if (!wacht_al && wacht_pc.ka.wachten_tcp(0, kCode)) return false;
      relais.doel = wacht_pc.ka.luisterpoort();
      bel_pc.ka.bellen_tcp("127.0.0.1:" + std::to_string(relais.poort()), kCode);
    } else {
      if (!socat) socat = std::make_unique<SocatPaar>();
      if (!socat->start()) return false;
      if (!wacht_al && wacht_pc.ka.wachten_serieel(socat->poort(socat->a), kCode)) return false;
      if (bel_pc.ka.bellen_serieel(socat->poort(socat->b), kCode)) return false;
    }
    return wacht([&] {
      return wacht_pc.k.fase() == Koppelfase::gekoppeld && bel_pc.k.fase() == Koppelfase::gekoppeld;
    });
  }
  // The network goes away, or the cable is pulled.
  void verbreek() {
    if (weg == Weg::tcp) relais.cut();
    else socat->stop();
  }
};

class TweeComputers : public ::testing::TestWithParam<Weg> {
 protected:
  void SetUp() override {
    if (GetParam() == Weg::serieel && !SocatPaar::er()) GTEST_SKIP() << "socat is not installed";
    lijn.weg = GetParam();
    for (Computer* c : {&wit, &zwart}) {
      c->k.tijden.ping = 300;
      c->k.tijden.stilte = 3000;
      c->t.partij.opstelling.opstelling();
    }
  }

  void TearDown() override {
    if (!HasFailure()) return;
    for (Computer* c : {&wit, &zwart})
      for (const auto& m : c->scherm.meldingen) std::fprintf(stderr, "%s: %s\n", c == &wit ? "wit" : "zwart", ::testing::PrintToString(m).c_str());
  }

  // A move made at one computer and seen at the other, the two games alike.
  ::testing::AssertionResult zet(Computer& c, Computer& ander, int van, int naar) {
    const std::string stuk = c.s.bord()[van];
    const int nr = c.k.zetnummer();
    c.t.zet(van, naar);
    if (c.k.zetnummer() != nr + 1 || c.s.bord()[naar] != stuk)
      return ::testing::AssertionFailure() << van << "-" << naar << " was not made: " << c.scherm.laatste_bericht();
    if (!wacht([&] { return ander.k.zetnummer() == nr + 1; }))
      return ::testing::AssertionFailure() << van << "-" << naar << " did not reach the other computer ("
                                           << ander.scherm.laatste_melding() << ")";
    if (ander.s.bord()[naar] != stuk || ander.scherm.plaatjes[static_cast<unsigned>(naar)] != plaatje_voor(stuk, naar) ||
        ander.scherm.plaatjes[static_cast<unsigned>(van)] != leeg_plaatje(van))
      return ::testing::AssertionFailure() << "the other board does not show " << van << "-" << naar;
    if (!zelfde_spel(c.s, ander.s)) return ::testing::AssertionFailure() << "the games differ after " << van << "-" << naar;
    return ::testing::AssertionSuccess();
  }

  Computer wit, zwart;  // the waiting computer plays White
  Verbinding lijn;
};

TEST_P(TweeComputers, PlayAGameAcrossTheLink) {
  ASSERT_TRUE(lijn.koppel(wit, zwart));
  EXPECT_EQ(wit.k.eigen_kant(), Kleur::wit);
  EXPECT_EQ(zwart.k.eigen_kant(), Kleur::zwart);
  EXPECT_EQ(zwart.scherm.titel_koppeling_tekst, (Tekst{.soort = S::titel_gekoppeld, .naam = zwart.k.overkant()}));

  // Each computer takes only its own side, on its own turn.
  zwart.t.klik(12);
  EXPECT_EQ(zwart.scherm.laatste_bericht(), (Tekst{.soort = S::speelt_daar, .kleur = Kleur::wit}));
  EXPECT_EQ(zwart.s.klik(), 0);
  wit.t.klik(17);
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::wit_aan_zet_niet});
  ASSERT_TRUE(zet(wit, zwart, 21, 33));
  wit.t.klik(33);
  EXPECT_EQ(wit.scherm.laatste_bericht(), (Tekst{.soort = S::speelt_daar, .kleur = Kleur::zwart}));
  EXPECT_EQ(zwart.scherm.laatste_bericht(), aan_zet(Kleur::zwart));
  EXPECT_EQ(zwart.scherm.lijst1, std::vector<std::string>{"B1,C3"});
  ASSERT_TRUE(zet(zwart, wit, 87, 86));
  ASSERT_TRUE(zet(wit, zwart, 42, 43));
  ASSERT_TRUE(zet(zwart, wit, 86, 85));

  // A refused destination click takes its snapshot on both computers.
  wit.t.zet(31, 33);
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::kan_niet});
  ASSERT_TRUE(wacht([&] { return zwart.s.vorig_bord() == wit.s.bord(); }));
  EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));

  ASSERT_TRUE(zet(wit, zwart, 31, 42));
  ASSERT_TRUE(zet(zwart, wit, 85, 84));

  // White castles by double-clicking its king.
  wit.t.partij.rokade.rokeer_met_koning(41);
  ASSERT_TRUE(wacht([&] { return zwart.s.bord()[21] == "koningw"; }));
  EXPECT_EQ(zwart.s.bord()[31], "torenw1");
  EXPECT_EQ(zwart.scherm.lijst1.back(), "Castle");
  EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));

  ASSERT_TRUE(zet(zwart, wit, 17, 16));
  ASSERT_TRUE(zet(wit, zwart, 33, 25));

  // Black offers to undo White's move, and White agrees: both go back to
  // the same snapshot.
  wit.scherm.antwoorden.push_back(true);
  zwart.t.partij.ongedaan.maak_ongedaan();
  ASSERT_TRUE(wacht([&] { return zwart.scherm.laatste_bericht() == Tekst{S::akkoord}; }));
  EXPECT_EQ(wit.scherm.vragen.back(), Tekst{S::vraag_ongedaan});
  EXPECT_EQ(wit.s.bord()[33], "paardw1");
  EXPECT_EQ(wit.s.beurt().tekst(), "wit");
  EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));

  // White offers to undo, and Black declines: nothing changes.
  zwart.scherm.antwoorden.push_back(false);
  const Spel voor = wit.s;
  wit.t.partij.ongedaan.maak_ongedaan();
  wit.t.klik(33);
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::wacht_op_antwoord});
  ASSERT_TRUE(wacht([&] { return wit.scherm.laatste_bericht() == Tekst{S::afgewezen}; }));
  EXPECT_TRUE(zelfde_spel(wit.s, voor));
  EXPECT_TRUE(zelfde_spel(zwart.s, voor));

  ASSERT_TRUE(zet(wit, zwart, 33, 25));
  ASSERT_TRUE(zet(zwart, wit, 16, 15));
  ASSERT_TRUE(zet(wit, zwart, 25, 44));
  ASSERT_TRUE(zet(zwart, wit, 15, 14));

  // The line breaks in the middle of the game: each keeps the game and is
  // told once, and the waiting side waits again by itself; calling again
  // resumes the game with the same sides.
  const Spel midden = wit.s;
  const auto meldingen_wit = wit.scherm.meldingen.size(), meldingen_zwart = zwart.scherm.meldingen.size();
  lijn.verbreek();
  ASSERT_TRUE(wacht([&] {
    return wit.k.fase() == Koppelfase::wachten && zwart.k.fase() == Koppelfase::verbroken;
  }));
  ASSERT_EQ(wit.scherm.meldingen.size(), meldingen_wit + 1);
  ASSERT_EQ(zwart.scherm.meldingen.size(), meldingen_zwart + 1);
  EXPECT_EQ(wit.scherm.laatste_melding().soort, S::verloren_wachter) << wit.scherm.laatste_melding();
  EXPECT_EQ(zwart.scherm.laatste_melding().soort, S::verloren_beller) << zwart.scherm.laatste_melding();
  EXPECT_TRUE(zelfde_spel(wit.s, midden));
  EXPECT_TRUE(zelfde_spel(zwart.s, midden));
  EXPECT_TRUE(wit.scherm.titel_koppeling_tekst.leeg());
  ASSERT_TRUE(lijn.koppel(wit, zwart));
  EXPECT_EQ(wit.k.eigen_kant(), Kleur::wit);
  EXPECT_EQ(zwart.k.eigen_kant(), Kleur::zwart);

  ASSERT_TRUE(zet(wit, zwart, 44, 36));
  ASSERT_TRUE(zet(zwart, wit, 14, 13));

  // White's knight takes Black's king: both boards show the winner's box
  // and start a new game.
  wit.t.zet(36, 48);
  ASSERT_TRUE(wacht([&] { return zwart.scherm.laatste_melding() == gewonnen(Kleur::wit); }));
  EXPECT_EQ(wit.scherm.laatste_melding(), gewonnen(Kleur::wit));
  for (Computer* c : {&wit, &zwart}) {
    EXPECT_EQ(c->s.bord()[48], "koningz");
    EXPECT_EQ(c->s.bord()[36], "");
    EXPECT_EQ(c->s.beurt().tekst(), "wit");
    EXPECT_TRUE(c->scherm.lijst1.empty());
  }
  EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));

  // Black offers a new game after White's first move, and White agrees.
  ASSERT_TRUE(zet(wit, zwart, 52, 54));
  wit.scherm.antwoorden.push_back(true);
  zwart.t.partij.opstelling.nieuw_spel();
  ASSERT_TRUE(wacht([&] { return zwart.scherm.laatste_bericht() == Tekst{S::akkoord}; }));
  EXPECT_EQ(wit.scherm.vragen.back(), Tekst{S::vraag_nieuw});
  for (Computer* c : {&wit, &zwart}) EXPECT_EQ(c->s.bord()[52], "pionw5");
  EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));

  // Each log holds the whole game, the castle too.
  EXPECT_EQ(wit.log(), zwart.log());
  EXPECT_NE(wit.log().find(" 21 \r\n 33 \r\n 87 \r\n 86 \r\n"), std::string::npos);
  EXPECT_NE(wit.log().find(" 100 \r\n"), std::string::npos);

  // "With one computer" ends the link; the other is told.
  wit.ka.stoppen();
  EXPECT_EQ(wit.k.fase(), Koppelfase::los);
  ASSERT_TRUE(wacht([&] { return zwart.k.fase() == Koppelfase::verbroken; }));
  EXPECT_EQ(zwart.scherm.laatste_melding(), Tekst{S::overkant_stopte});
}

INSTANTIATE_TEST_SUITE_P(Lijnen, TweeComputers, ::testing::Values(Weg::tcp, Weg::serieel),
                         [](const auto& info) { return info.param == Weg::tcp ? "Tcp" : "Serial"; });

// Linked, the commands that would change the game outside the moves are
// not there, and Save saves this computer's copy.
TEST(Koppeling, CommandsThatWaitOrGo) {
  Computer wit, zwart;
  for (Computer* c : {&wit, &zwart}) c->t.partij.opstelling.opstelling();
  wit.s.zet_spelers(1);
  ASSERT_EQ(wit.ka.wachten_tcp(0, kCode), std::nullopt);
  zwart.ka.bellen_tcp("127.0.0.1:" + std::to_string(wit.ka.luisterpoort()), kCode);
  ASSERT_TRUE(wacht([&] { return wit.k.fase() == Koppelfase::gekoppeld && zwart.k.fase() == Koppelfase::gekoppeld; }));
  EXPECT_EQ(wit.s.spelers(), 2);  // two people play, one at each computer

  wit.scherm.openen_antwoorden.push_back((wit.t.map.pad() / "x.rb2").string());
  wit.t.partij.bestanden.open();
  EXPECT_EQ(wit.scherm.openen_dialogen, 0);
  wit.t.partij.demo.starten();
  EXPECT_FALSE(wit.t.partij.demo.speelt());
  wit.t.partij.spelmodus.kies(1, Spelmodus::Vinkjes::verzetten);
  EXPECT_EQ(wit.s.spelers(), 2);
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::niet_gekoppeld});

  const auto pad = wit.t.map.pad() / "kopie.rb2";
  wit.scherm.opslaan_antwoorden.push_back(pad.string());
  wit.t.partij.bestanden.saveas();
  EXPECT_FALSE(lees(pad).empty());
}

// Every one of the four castle actions reaches the other computer and both
// logs.
TEST(Koppeling, EveryCastleActionCrossesTheLink) {
  struct Actie {
    const char* naam;
    std::function<void(Partij&)> doe;
  };
  const Actie acties[] = {
      {"View > Castle", [](Partij& p) { p.rokade.rokeer(); }},
      {"popup Castle move", [](Partij& p) { p.rokade.rokeer(); }},
      {"toolbar Castle", [](Partij& p) { p.rokade.rokeer(Rokade::Zetlijst::overslaan); }},
      {"double-click", [](Partij& p) { p.rokade.rokeer_met_koning(41); }},
  };
  for (const auto& a : acties) {
    SCOPED_TRACE(a.naam);
    Computer wit, zwart;
    for (Computer* c : {&wit, &zwart}) {
      c->t.partij.opstelling.opstelling();
      c->s.zet_veld(21, "");
      c->s.zet_veld(31, "");
    }
    ASSERT_EQ(wit.ka.wachten_tcp(0, kCode), std::nullopt);
    zwart.ka.bellen_tcp("127.0.0.1:" + std::to_string(wit.ka.luisterpoort()), kCode);
    ASSERT_TRUE(wacht([&] { return zwart.k.fase() == Koppelfase::gekoppeld; }));

    // Not on the other side's turn.
    zwart.t.partij.rokade.rokeer();
    EXPECT_EQ(zwart.s.bord()[21], "");

    a.doe(wit.t.partij);
    ASSERT_EQ(wit.s.bord()[21], "koningw");
    ASSERT_TRUE(wacht([&] { return zwart.s.bord()[21] == "koningw"; }));
    EXPECT_EQ(zwart.s.bord()[31], "torenw1");
    EXPECT_EQ(zwart.s.beurt().tekst(), "zwart");
    EXPECT_EQ(zwart.s.rokade()[2], 1);
    EXPECT_EQ(zwart.scherm.lijst1, std::vector<std::string>{"Castle"});
    EXPECT_EQ(wit.log(), " 100 \r\n");
    EXPECT_EQ(zwart.log(), " 100 \r\n");
    EXPECT_TRUE(zelfde_spel(wit.s, zwart.s));
  }
}

}  // namespace
}  // namespace ruitbord::test
