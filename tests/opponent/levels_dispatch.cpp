// Choosing the level: Medium is the board scans exactly, and the default.
#include <gtest/gtest.h>

#include "levels_posities.h"

namespace ruitbord::test::niveaus {
namespace {

// A fresh game starts at Medium, so a player who never picks a level gets it.
TEST(Niveaus, MediumAtStart) {
  TestPartij p;
  EXPECT_EQ(p.s.niveau, Niveau::Medium);
}

// Each pair plays from one random stream, copied before use, so both games reach the same position
// after up to 2*partij+1 plies; the level dispatcher and the scans must then leave the same board,
// move list, beeps and traces, with no error.
TEST(Niveaus, MediumIsTheScans) {
  std::mt19937 toeval(21);
  for (int partij = 0; partij < 20; ++partij) {
    TestPartij via_niveaus, direct;
    std::mt19937 kopie = toeval;
    willekeurige_partij(toeval, via_niveaus, 2 * partij + 1);
    willekeurige_partij(kopie, direct, 2 * partij + 1);
    for (TestPartij* p : {&via_niveaus, &direct}) p->s.spelers = 1;

    via_niveaus.partij.niveaus.opponent();
    direct.partij.tegenstander.opponent();
    EXPECT_EQ(via_niveaus.s.bord, direct.s.bord) << "game " << partij;
    EXPECT_EQ(via_niveaus.scherm.lijst2, direct.scherm.lijst2);
    EXPECT_EQ(via_niveaus.scherm.piepjes, direct.scherm.piepjes);
    EXPECT_EQ(via_niveaus.scherm.sporen, direct.scherm.sporen);
    EXPECT_EQ(via_niveaus.s.fout, 0);
  }
}

}  // namespace
}  // namespace ruitbord::test::niveaus
