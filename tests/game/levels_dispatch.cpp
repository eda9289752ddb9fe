// Choosing the level: Medium is the board scans exactly, and the default.
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "opponent/levels_posities.h"

namespace ruitbord::test::niveaus {
namespace {

// A new game starts at Medium.
TEST(Niveaus, MediumAtStart) {
  TestPartij p;
  EXPECT_EQ(p.partij.niveaus.niveau(), Niveau::Medium);
}

// Plays the same random game twice and asks one game's level dispatcher for the reply and the
// other's scan opponent directly; equal boards, lists, beeps and traces show that Medium is the
// scans.
TEST(Niveaus, MediumIsTheScans) {
  std::mt19937 toeval(21);
  for (int partij = 0; partij < 20; ++partij) {
    TestPartij via_niveaus, direct;
    // Copying the engine gives both games the same random sequence.
    std::mt19937 kopie = toeval;
    // Game lengths are odd: 1, 3, 5 and so on.
    willekeurige_partij(toeval, via_niveaus, 2 * partij + 1);
    willekeurige_partij(kopie, direct, 2 * partij + 1);
    for (TestPartij* p : {&via_niveaus, &direct}) p->s.zet_spelers(1);

    via_niveaus.partij.niveaus.opponent();
    direct.partij.niveaus.tegenstander().opponent();
    EXPECT_EQ(via_niveaus.s.bord(), direct.s.bord()) << "game " << partij;
    EXPECT_EQ(via_niveaus.scherm.lijst2, direct.scherm.lijst2);
    EXPECT_EQ(via_niveaus.scherm.piepjes, direct.scherm.piepjes);
    EXPECT_EQ(via_niveaus.scherm.sporen, direct.scherm.sporen);
    EXPECT_EQ(via_niveaus.s.fout(), 0);
  }
}

// The click handler answers White's move at the chosen level.
TEST(Niveaus, TheClickHandlerAnswersAtTheChosenLevel) {
  for (Niveau niveau : {Niveau::Easy, Niveau::Medium, Niveau::Hard}) {
    TestPartij p;
    p.s.zet_spelers(1);
    p.partij.niveaus.zet_niveau(niveau);
    // Limits Hard's think time to 20 ms.
    p.partij.niveaus.moeilijk().zet_bedenktijd(std::chrono::milliseconds(20));
    p.partij.opstelling.opstelling();
    p.zet(52, 54);
    EXPECT_EQ(p.scherm.lijst1, std::vector<std::string>{"E2,E4"});
    // At each level the reply to E2-E4 is exactly one Black move.
    EXPECT_EQ(p.scherm.lijst2.size(), 1u) << static_cast<int>(niveau);
    EXPECT_EQ(p.s.beurt().tekst(), "wit");
    EXPECT_EQ(p.s.fout(), 0);
  }
}

}  // namespace
}  // namespace ruitbord::test::niveaus
