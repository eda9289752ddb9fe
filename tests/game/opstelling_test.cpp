// The starting position, the start-up set-up and the New command.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/recorder.h"

namespace ruitbord {
namespace {

// Rows 1, 2, 7 and 8, columns A to H: the codes and the pictures.
struct Rij {
  int rij;
  std::array<const char*, 8> codes;
  std::array<const char*, 8> plaatjes;
};
const std::array<Rij, 4> kStart = {{
    {1,
     {"torenw1", "paardw1", "loperw3", "koningw", "koninginw", "loperw2", "paardw2", "torenw2"},
     {"torenww", "paardwz", "loperww", "koningwz", "koninginww", "loperwz", "paardww", "torenwz"}},
    {2,
     {"pionw1", "pionw2", "pionw3", "pionw4", "pionw5", "pionw6", "pionw7", "pionw8"},
     {"pionwz", "pionww", "pionwz", "pionww", "pionwz", "pionww", "pionwz", "pionww"}},
    {7,
     {"pionz1", "pionz2", "pionz3", "pionz4", "pionz5", "pionz6", "pionz7", "pionz8"},
     {"pionzw", "pionzz", "pionzw", "pionzz", "pionzw", "pionzz", "pionzw", "pionzz"}},
    {8,
     {"torenz1", "paardz1", "loperz1", "koningz", "koninginz", "loperz2", "paardz2", "torenz2"},
     {"torenzz", "paardzw", "loperzz", "koningzw", "koninginzz", "loperzw", "paardzz", "torenzw"}},
}};

std::string naam(const std::optional<Plaatje>& p) {
  return p ? std::string(plaatjenaam(*p)) : "(none)";
}

// The 32 pieces stand where they start and show their pictures; every other
// slot 1..88 is empty.
void verwacht_beginstand(const test::TestPartij& t) {
  for (const auto& rij : kStart)
    for (int k = 1; k <= 8; ++k) {
      const int veld = k * 10 + rij.rij;
      const auto i = static_cast<unsigned>(k - 1);
      EXPECT_EQ(t.s.bord()[veld], rij.codes[i]) << veld;
      EXPECT_EQ(naam(t.scherm.plaatjes[static_cast<unsigned>(veld)]), rij.plaatjes[i]) << veld;
    }
  for (int i = 1; i <= 88; ++i) {
    if (!is_veld(i) || (rij(i) >= 3 && rij(i) <= 6)) {
      EXPECT_EQ(t.s.bord()[i], "") << i;
    }
  }
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  for (int n = 0; n < kAantalTellers; ++n) {
    EXPECT_EQ(t.s.tellers()[static_cast<unsigned>(n)], 0) << n;
    EXPECT_EQ(t.scherm.tellers[static_cast<unsigned>(n)], 0) << n;
  }
  EXPECT_EQ(t.s.rokade()[1], 0);
  EXPECT_EQ(t.s.rokade()[2], 0);
  EXPECT_TRUE(t.scherm.lijst1.empty() && t.scherm.lijst2.empty());
}

TEST(Opstelling, StartUpPlacesThePiecesAndLeavesRowsThreeToSixBare) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  verwacht_beginstand(t);
  for (int k = 1; k <= 8; ++k)
    for (int r = 3; r <= 6; ++r)
      EXPECT_FALSE(t.scherm.plaatjes[static_cast<unsigned>(k * 10 + r)].has_value()) << k * 10 + r;
}

// A game in full swing: moves listed, pieces captured, castling used, a
// piece chosen, a file name, a title and a message on screen.
TEST(Opstelling, NewGameResetsTheGameAndLeavesTheRestAlone) {
  test::TestPartij t;
  auto& s = t.s;
  t.partij.opstelling.opstelling();
  t.zet(52, 54);
  t.zet(57, 55);
  s.zet_veld(19, "pionw9");  // a stray code in a slot that is no square
  s.zet_veld(50, "pionz9");
  t.teller(3, 2);
  s.rokade_kwijt(Kleur::zwart);
  s.rokade_kwijt(Kleur::wit);
  s.noteer_slag("paardz1");
  s.zet_spelers(1);
  s.noem_bestand("partij.rb2");
  t.scherm.titel_tekst = test::venstertitel("partij.rb2");
  t.klik(12);  // a piece is chosen: klik 1, van 12
  const Bord vorig = s.vorig_bord();
  const auto berichten = t.scherm.berichten;

  t.partij.opstelling.nieuw_spel();

  verwacht_beginstand(t);
  EXPECT_EQ(s.bestandsnaam(), "");
  for (int k = 1; k <= 8; ++k)
    for (int r = 3; r <= 6; ++r) {
      const int veld = k * 10 + r;
      EXPECT_EQ(t.scherm.plaatjes[static_cast<unsigned>(veld)], leeg_plaatje(veld)) << veld;
    }
  // Untouched: the chosen piece, the snapshot, the last capture, the mode,
  // the title and the message panel.
  EXPECT_EQ(s.klik(), 1);
  EXPECT_EQ(s.van(), 12);
  EXPECT_EQ(s.naar(), 12);
  EXPECT_TRUE(s.vorig_bord() == vorig);
  EXPECT_EQ(s.geslagen(), "paardz1");
  EXPECT_EQ(s.spelers(), 1);
  EXPECT_EQ(t.scherm.titel_tekst, test::venstertitel("partij.rb2"));
  EXPECT_EQ(t.scherm.berichten, berichten);
}

// klik survives New: the next click is a destination for the old van.
TEST(Opstelling, PieceChosenBeforeNewMovesOnTheNewBoard) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.klik(52);
  t.partij.opstelling.nieuw_spel();
  t.klik(54);
  EXPECT_EQ(t.s.bord()[54], "pionw5");
  EXPECT_EQ(t.s.bord()[52], "");
  EXPECT_EQ(t.s.beurt().tekst(), "zwart");
}

}  // namespace
}  // namespace ruitbord
