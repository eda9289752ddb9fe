// The Hard level's compact board must allow exactly what the rule routines
// allow, or it would search moves the game refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "levels_posities.h"
#include "opponent/zoekbord.h"

namespace ruitbord::test::niveaus {
namespace {

// Turns the compact board's list (all moves, or captures only when alleen_slagen) into from/to
// pairs sorted by van*100+naar; with squares below 100 that orders by origin, then destination,
// e.g. 34→45 sorts as 3445, ahead of 35→12 at 3512.
std::vector<Zetkeuze> van_zoekbord(const zoek::Zoekbord& b, bool alleen_slagen) {
  zoek::Zetlijst lijst;
  b.zetten(lijst, alleen_slagen);
  std::vector<Zetkeuze> zetten;
  for (int i = 0; i < lijst.aantal; ++i) {
    const zoek::Zet z = lijst.zet[static_cast<unsigned>(i)];
    zetten.push_back({zoek::van_van(z), zoek::naar_van(z)});
  }
  std::sort(zetten.begin(), zetten.end(), [](const Zetkeuze& a, const Zetkeuze& b) {
    return a.van * 100 + a.naar < b.van * 100 + b.naar;
  });
  return zetten;
}

// The parameter is the chance that a square holds a piece.
class Zetgenerator : public ::testing::TestWithParam<double> {};

TEST_P(Zetgenerator, AllowsExactlyWhatTheRuleRoutinesAllow) {
  TestPartij p;
  // Each density gets its own fixed seed, so a failing position repeats on every run.
  std::mt19937 toeval(1234 + static_cast<unsigned>(GetParam() * 100));
  for (int stelling = 0; stelling < 300; ++stelling) {
    willekeurig_bord(toeval, p.s, GetParam());
    for (int kant : {zoek::kWit, zoek::kZwart}) {
      const auto b = zoek::Zoekbord::van_bord(p.s.bord(), kant);
      const Kleur kleur = kant == zoek::kWit ? Kleur::wit : Kleur::zwart;
      // toegestane_zetten walks from 11 up, so its list is sorted.
      const std::vector<Zetkeuze> regels = toegestane_zetten(p.s.bord(), kleur);
      ASSERT_EQ(van_zoekbord(b, false), regels) << "position " << stelling << " side " << kleurletter(kleur);

      // Captures are the allowed moves onto an occupied square; the compact board's capture-only
      // list must match exactly that subset, for both sides.
      std::vector<Zetkeuze> slagen;
      for (const Zetkeuze& z : regels)
        if (!p.s.bord().leeg(z.naar)) slagen.push_back(z);
      ASSERT_EQ(van_zoekbord(b, true), slagen) << "position " << stelling << " side " << kleurletter(kleur);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dichtheden, Zetgenerator, ::testing::Values(0.15, 0.35, 0.6));

TEST(Zetgenerator, AgreesOnPositionsFromRandomGames) {
  TestPartij p;
  std::mt19937 toeval(99);
  for (int partij = 0; partij < 40; ++partij) {
    const int gespeeld = willekeurige_partij(toeval, p, 10 + partij * 3);
    // An even count of plies leaves White to move; the count can fall short of the request when a
    // side ran out of moves.
    const int kant = gespeeld % 2 == 0 ? zoek::kWit : zoek::kZwart;
    const Kleur kleur = kant == zoek::kWit ? Kleur::wit : Kleur::zwart;
    ASSERT_EQ(van_zoekbord(zoek::Zoekbord::van_bord(p.s.bord(), kant), false),
              toegestane_zetten(p.s.bord(), kleur))
        << "game " << partij;
  }
}

// Every Black move on 100 random boards is made and taken back: the key kept along the way must
// match one rebuilt piece by piece, and undo must restore the key and every number from 0 to 88,
// the non-squares included.
TEST(Zoekbord, UndoRestoresBoardAndKey) {
  TestPartij p;
  std::mt19937 toeval(7);
  for (int stelling = 0; stelling < 100; ++stelling) {
    willekeurig_bord(toeval, p.s, 0.4);
    auto b = zoek::Zoekbord::van_bord(p.s.bord(), zoek::kZwart);
    const auto voor = b;
    zoek::Zetlijst lijst;
    b.zetten(lijst, false);
    for (int i = 0; i < lijst.aantal; ++i) {
      const zoek::Zet z = lijst.zet[static_cast<unsigned>(i)];
      // doe returns the captured content, which terug needs to put it back.
      const int geslagen = b.doe(z);
      // The key kept up along the way matches one made from scratch.
      zoek::Zoekbord opnieuw;
      for (int veld = 11; veld <= 88; ++veld)
        if (is_veld(veld) && b.op(veld) != zoek::kLeeg) opnieuw.zet_stuk(veld, b.op(veld));
      ASSERT_EQ(b.sleutel(), opnieuw.sleutel());
      b.terug(z, geslagen);
      ASSERT_EQ(b.sleutel(), voor.sleutel());
      for (int veld = 0; veld <= 88; ++veld) ASSERT_EQ(b.op(veld), voor.op(veld));
    }
  }
}

}  // namespace
}  // namespace ruitbord::test::niveaus
