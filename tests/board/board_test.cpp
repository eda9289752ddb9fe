/*
 * Checks the board basics: square numbers whose tens digit is the file and units digit the rank,
 * with a colour per square, plain substring matching of piece codes, reads and writes outside the
 * board array, and a number that remembers whether it was set.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/getal.h"
#include "board/stukken.h"

namespace ruitbord {
namespace {

TEST(Board, SquareNamesAndColours) {
  EXPECT_EQ(veldnaam(11), "A1");
  EXPECT_EQ(veldnaam(18), "A8");
  EXPECT_EQ(veldnaam(21), "B1");
  EXPECT_EQ(veldnaam(85), "H5");
  // A file or rank digit of 0 or 9, or a number outside 11 to 88, has no name.
  for (int n : {0, 9, 10, 19, 20, 89, 90, -11, 100}) EXPECT_EQ(veldnaam(n), "") << n;
  // An even file plus rank gives colour 1 (11, 88), an odd sum colour 2 (18, 21); off the board it
  // is 0.
  EXPECT_EQ(veldkleur(11), 1);
  EXPECT_EQ(veldkleur(18), 2);
  EXPECT_EQ(veldkleur(21), 2);
  EXPECT_EQ(veldkleur(88), 1);
  EXPECT_EQ(veldkleur(19), 0);
  EXPECT_EQ(veldkleur(0), 0);
}

TEST(Board, SubstringTraps) {
  // bevat is substring search, so a queen code contains the king word but not king-plus-colour.
  EXPECT_TRUE(bevat("koninginw", "koning"));
  EXPECT_TRUE(bevat("koninginz", "koning"));
  EXPECT_FALSE(bevat("koninginw", "koningw"));
  EXPECT_FALSE(bevat("koninginz", "koningz"));
  EXPECT_EQ(plaatje_voor("koninginw", 11), Plaatje::koninginww);
  EXPECT_EQ(plaatje_voor("koningw", 11), Plaatje::Koningww);
  EXPECT_EQ(plaatjenaam(Plaatje::Koningww), "Koningww");
  // The picture's last letter follows the square: 11 (colour 1) gives w, 52 (colour 2) gives z; no
  // code or an off-board square gives no picture.
  EXPECT_EQ(plaatje_voor("pionw5", 52), Plaatje::pionwz);
  EXPECT_EQ(plaatje_voor("", 52), std::nullopt);
  EXPECT_EQ(plaatje_voor("pionw5", 19), std::nullopt);
}

TEST(Board, ReadsAndWritesOutsideTheArrayHoldNoPiece) {
  Bord b;
  b.zet(-1, "pionw1");
  b.zet(89, "pionw1");
  b.zet(1000, "pionw1");
  EXPECT_EQ(b[-1], "");
  EXPECT_EQ(b[89], "");
  EXPECT_EQ(b[1000], "");
  // Out-of-range writes are dropped, so the board still equals an empty one.
  EXPECT_TRUE(b == Bord{});
}

TEST(Board, UnsetNumbersCompareAsZero) {
  Getal g;
  EXPECT_FALSE(g.gezet());
  EXPECT_EQ(g, 0);
  // An unset Getal already equals 0; only assignment marks it set.
  g = 0;
  EXPECT_TRUE(g.gezet());
  EXPECT_EQ(g, 0);
}

}  // namespace
}  // namespace ruitbord
