// The two-click input on the board: one click from a given state, and what
// the players see afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recorder.h"

namespace ruitbord {
namespace {

using Teksten = std::vector<Tekst>;
using test::S;
const Tekst kNiet{S::kan_niet};
const Tekst kZwart = test::aan_zet(Kleur::zwart), kWit = test::aan_zet(Kleur::wit);
const Tekst kVan{S::zet_van}, kNaar{S::zet_naar};

struct Geval {
  const char* naam;
  std::vector<int> leeg{};  // squares emptied in the starting position first
  int spelers = 2;
  bool demo = false;        // Timer1 runs
  const char* beurt = "wit";
  int klik = 0;
  int van = 0;
  int veld = 0;             // the square clicked
  Teksten berichten{};      // message panel, in order
  Teksten meldingen{};      // message boxes
  int klik_na = 0;
  const char* beurt_na = "wit";
  std::optional<Tekst> movefr = kNaar;  // nothing: left as it was
  bool verplaatst = false;  // the piece on van now stands on veld
  int voren = 0;            // times the move list was brought to the front
  int piep = 0;
};

const Geval kGevallen[] = {
    {.naam = "empty square while choosing", .veld = 44},
    {.naam = "black piece, White to move", .veld = 17, .berichten = {{S::wit_aan_zet_niet}}},
    {.naam = "white piece, Black to move", .beurt = "zwart", .veld = 12,
     .berichten = {{S::zwart_aan_zet_niet}}, .beurt_na = "zwart"},
    {.naam = "White chooses E2", .veld = 52, .berichten = {{.soort = S::van_naar, .naam = "E2"}}, .klik_na = 1},
    {.naam = "Black chooses E7", .beurt = "zwart", .veld = 57, .berichten = {{.soort = S::van_naar, .naam = "E7"}},
     .klik_na = 1, .beurt_na = "zwart"},
    {.naam = "White moves E2-E4", .klik = 1, .van = 52, .veld = 54, .berichten = {kZwart},
     .beurt_na = "zwart", .movefr = kVan, .verplaatst = true, .voren = 1},
    {.naam = "Black moves E7-E5", .beurt = "zwart", .klik = 1, .van = 57, .veld = 55,
     .berichten = {kWit}, .movefr = kVan, .verplaatst = true, .voren = 1},
    {.naam = "pawn three forward refused", .klik = 1, .van = 52, .veld = 55,
     .berichten = {kNiet}, .movefr = kVan},
    {.naam = "knight onto its own pawn: helaas", .klik = 1, .van = 21, .veld = 42,
     .berichten = {kNiet}, .meldingen = {{S::helaas}}, .movefr = kVan},
    {.naam = "knight onto an own pawn it cannot reach", .klik = 1, .van = 21, .veld = 12,
     .berichten = {kNiet}, .movefr = kVan},
    {.naam = "queen checked by the queen rule", .leeg = {52}, .klik = 1, .van = 51, .veld = 53,
     .berichten = {kZwart}, .beurt_na = "zwart", .movefr = kVan, .verplaatst = true,
     .voren = 1},
    {.naam = "king checked by the king rule", .leeg = {42}, .klik = 1, .van = 41, .veld = 43,
     .berichten = {kNiet}, .movefr = kVan},
    {.naam = "single player: the computer answers", .spelers = 1, .klik = 1, .van = 52,
     .veld = 54, .berichten = {kZwart}, .movefr = kVan, .verplaatst = true, .voren = 1,
     .piep = 1},
    {.naam = "demo running: choosing", .demo = true, .veld = 52, .movefr = std::nullopt},
    {.naam = "demo running: destination", .demo = true, .klik = 1, .van = 52, .veld = 54,
     .klik_na = 1, .movefr = std::nullopt},
    {.naam = "klik neither 0 nor 1", .klik = 2, .veld = 52, .klik_na = 2,
     .movefr = std::nullopt, .voren = 1},
};

TEST(Invoer, OneClickFromEachState) {
  for (const auto& g : kGevallen) {
    SCOPED_TRACE(g.naam);
    test::TestPartij t;
    auto& s = t.s;
    t.partij.opstelling.opstelling();
    if (g.demo) {
      t.scherm.snelheden.push_back(50);
      t.partij.demo.starten();  // the board takes no clicks while it plays
    }
    for (int v : g.leeg) s.zet_veld(v, "");
    s.zet_spelers(g.spelers);
    s.geef_beurt(Beurt::uit_tekst(g.beurt));
    t.klikstand(g.klik, g.van);
    const Bord voor = s.bord();
    const std::string stuk = s.bord()[g.van];

    t.klik(g.veld);

    EXPECT_EQ(t.scherm.berichten, g.berichten);
    EXPECT_EQ(t.scherm.meldingen, g.meldingen);
    EXPECT_EQ(s.klik(), g.klik_na);
    EXPECT_EQ(s.beurt().tekst(), g.beurt_na);
    EXPECT_EQ(s.fout(), 0);
    EXPECT_EQ(t.scherm.movefr, g.movefr);
    EXPECT_EQ(t.scherm.naar_voren, g.voren);
    // The computer may beep as well while it answers.
    if (g.piep == 0) {
      EXPECT_EQ(t.scherm.piepjes, 0);
    } else {
      EXPECT_GE(t.scherm.piepjes, g.piep);
    }
    if (g.klik == 0 && g.klik_na == 1) {
      EXPECT_EQ(s.van(), g.veld);
    }
    if (g.verplaatst) {
      EXPECT_EQ(s.bord()[g.veld], stuk);
      EXPECT_EQ(s.bord()[g.van], "");
    } else {
      EXPECT_TRUE(s.bord() == voor);
    }
  }
}

// The destination click takes the snapshot before it asks the rules, so a
// refused click renews it as well.
TEST(Invoer, DestinationClickCopiesTheBoardFirst) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  t.zet(57, 56);
  EXPECT_EQ(t.s.vorig_bord()[57], "pionz5");
  t.zet(54, 57);  // refused
  EXPECT_EQ(t.s.vorig_bord()[57], "");
  EXPECT_EQ(t.s.vorig_bord()[56], "pionz5");
  EXPECT_EQ(t.s.vorig_bord()[54], "pionw5");
}

// The first check chooses the rule by the first kind word the code contains:
// pionw, pionz, loper, toren, paard, koningin, koning. Codes with two kind
// words or no colour letter come only from edited game files; a real piece
// has one kind word and passes the same rule in both checks.
TEST(Invoer, TheFirstCheckChoosesTheRuleByItsOwnTable) {
  struct Geval {
    const char* code;
    int van, naar;
    bool gezet;     // the piece moved
    int wit_rokade; // rokade(2) afterwards
  };
  const Geval gevallen[] = {
      // A rook to the first check and a knight to the second: no move
      // passes both, this knight jump included.
      {"paardwtoren", 21, 33, false, 0},
      // No colour letter: the rook rule refuses the diagonal at once, so
      // placing never sees the move and White keeps the castling right.
      {"toren", 11, 22, false, 0},
      {"koning", 41, 43, false, 0},
      // A real queen and a real rook move as ever.
      {"koninginw", 51, 53, true, 0},
      {"torenw1", 11, 13, true, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.code);
    test::TestPartij t;
    t.leeg_bord();
    t.s.zet_veld(g.van, g.code);
    t.zet(g.van, g.naar);
    EXPECT_EQ(t.s.bord()[g.naar], g.gezet ? g.code : "");
    EXPECT_EQ(t.s.bord()[g.van], g.gezet ? "" : g.code);
    EXPECT_EQ(t.scherm.laatste_bericht(), g.gezet ? kZwart : kNiet);
    EXPECT_EQ(t.s.rokade()[2], g.wit_rokade);
  }
}

TEST(Invoer, MoveIsListedForItsSide) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  t.zet(57, 55);
  EXPECT_EQ(t.scherm.lijst1, (std::vector<std::string>{"E2,E4"}));
  EXPECT_EQ(t.scherm.lijst2, (std::vector<std::string>{"E7,E5"}));
}

TEST(Invoer, MoveListComparesTheSideInCapitals) {
  test::TestPartij t;
  auto& k = t.partij.plaatsen;
  k.movelist(52, 54, Beurt::uit_tekst("WiT"));
  k.movelist(57, 55, Beurt::uit_tekst("ZWART"));
  k.movelist(12, 13, Beurt::uit_tekst(""));
  k.movelist(19, 100, Beurt::uit_tekst("zwart"));
  EXPECT_EQ(t.scherm.lijst1, (std::vector<std::string>{"E2,E4"}));
  EXPECT_EQ(t.scherm.lijst2, (std::vector<std::string>{"E7,E5", ","}));
}

}  // namespace
}  // namespace ruitbord
