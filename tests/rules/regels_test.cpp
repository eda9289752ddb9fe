// The seven rule routines: what each allows and refuses.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/stukken.h"
#include "rules/regels.h"

namespace ruitbord {
namespace {

struct Routine {
  const char* naam;
  Regel regel;
};
const std::vector<Routine> kRoutines = {
    {"pionw", Regel::pionw},   {"pionz", Regel::pionz},       {"paard", Regel::paard},
    {"loperz", Regel::loperz}, {"toren", Regel::toren},       {"koningin", Regel::koningin},
    {"koning", Regel::koning},
};
Regel routine(const std::string& naam) {
  for (const auto& r : kRoutines)
    if (naam == r.naam) return r.regel;
  ADD_FAILURE() << "unknown routine " << naam;
  return Regel::koning;
}

std::vector<int> alle_velden() {
  std::vector<int> v;
  for (int n = 11; n <= 88; ++n)
    if (is_veld(n)) v.push_back(n);
  return v;
}

class RegelsTest : public ::testing::Test {
 protected:
  Bord bord;

  void startstelling() {
    bord.wis();
    for (int n = 11; n <= 88; ++n) bord.zet(n, begincode(n));
  }
  // An empty board with the moving piece on van and a black pawn on each
  // of the other given squares.
  void opstellen(int van, const std::string& code, const std::vector<int>& stukken) {
    bord.wis();
    for (int n : stukken) bord.zet(n, "pionz3");
    bord.zet(van, code);
  }
  bool mag(Regel regel, int van, int naar) { return regels::mag(regel, bord, van, naar); }
  std::set<int> bestemmingen(Regel regel, int van) {
    std::set<int> uit;
    for (int n : alle_velden())
      if (mag(regel, van, n)) uit.insert(n);
    return uit;
  }
  // A board on which each square holds a piece with the given chance.
  void willekeurig(std::mt19937& gen, double kans) {
    std::bernoulli_distribution bezet(kans);
    bord.wis();
    for (int n : alle_velden())
      if (bezet(gen)) bord.zet(n, n % 2 ? "paardw1" : "torenz2");
  }
};

// ---------------------------------------------------------------------------
// Every destination a piece has, on a given board.

struct Bestemmingen {
  const char* routine;
  const char* code;
  bool start;                 // starting position, else an empty board ...
  std::vector<int> stukken;   // ... with black pawns on these squares
  int van;
  std::set<int> verwacht;
};

const std::vector<Bestemmingen> kBestemmingen = {
    // Pawns.
    {"pionw", "pionw5", true, {}, 52, {53, 54}},
    {"pionz", "pionz5", true, {}, 57, {56, 55}},
    {"pionw", "pionw1", false, {23}, 12, {13, 14, 23}},
    {"pionz", "pionz8", false, {76}, 87, {86, 85, 76}},
    {"pionw", "pionw2", false, {13, 33}, 22, {13, 23, 24, 33}},
    {"pionz", "pionz4", false, {36, 56}, 47, {46, 45, 36, 56}},
    {"pionw", "pionw2", false, {}, 23, {24}},
    {"pionz", "pionz7", false, {}, 76, {75}},
    {"pionw", "pionw3", false, {23, 43, 45, 25}, 34, {35, 45, 25}},
    {"pionw", "pionw5", false, {68}, 57, {58, 68}},
    {"pionz", "pionz5", false, {41}, 52, {51, 41}},
    {"pionw", "pionw5", false, {47, 67, 57}, 58, {}},  // a pawn on its last row stays put
    {"pionz", "pionz5", false, {42, 62, 52}, 51, {}},
    // Knights: they jump, and never look at the board.
    {"paard", "paardw1", false, {}, 11, {23, 32}},
    {"paard", "paardw1", false, {}, 18, {26, 37}},
    {"paard", "paardz2", false, {}, 88, {67, 76}},
    {"paard", "paardz1", false, {}, 44, {23, 25, 32, 36, 52, 56, 63, 65}},
    {"paard", "paardw1", true, {}, 21, {13, 33, 42}},
    // Bishops, both colours alike.
    {"loperz", "loperw3", false, {}, 11, {22, 33, 44, 55, 66, 77, 88}},
    {"loperz", "loperz1", false, {}, 11, {22, 33, 44, 55, 66, 77, 88}},
    {"loperz", "loperw3", true, {}, 31, {22, 42}},
    {"loperz", "loperz1", false, {}, 44, {11, 22, 33, 55, 66, 77, 88, 17, 26, 35, 53, 62, 71}},
    {"loperz", "loperz1", false, {66}, 44, {11, 22, 33, 55, 66, 17, 26, 35, 53, 62, 71}},
    // Rooks, both colours alike.
    {"toren", "torenw1", false, {}, 11, {12, 13, 14, 15, 16, 17, 18, 21, 31, 41, 51, 61, 71, 81}},
    {"toren", "torenz1", false, {}, 45, {41, 42, 43, 44, 46, 47, 48, 15, 25, 35, 55, 65, 75, 85}},
    {"toren", "torenw1", true, {}, 11, {12, 21}},
    {"toren", "torenz2", true, {}, 88, {87, 78}},
    // Queens.
    {"koningin", "koninginw", false, {}, 44,
     {41, 42, 43, 45, 46, 47, 48, 14, 24, 34, 54, 64, 74, 84,
      11, 22, 33, 55, 66, 77, 88, 17, 26, 35, 53, 62, 71}},
    {"koningin", "koninginw", true, {}, 51, {41, 42, 52, 61, 62}},
    // Kings.
    {"koning", "koningw", false, {}, 11, {12, 21, 22}},
    {"koning", "koningz", false, {}, 88, {87, 78, 77}},
    {"koning", "koningw", false, {}, 44, {33, 34, 35, 43, 45, 53, 54, 55}},
    {"koning", "koningw", true, {}, 41, {31, 32, 42, 51, 52}},
    {"koning", "koningz", true, {}, 48, {37, 38, 47, 57, 58}},
};

TEST_F(RegelsTest, EachPieceHasExactlyTheseDestinations) {
  for (const auto& g : kBestemmingen) {
    if (g.start) {
      startstelling();
      bord.zet(g.van, g.code);
    } else {
      opstellen(g.van, g.code, g.stukken);
    }
    EXPECT_EQ(bestemmingen(routine(g.routine), g.van), g.verwacht)
        << g.routine << " " << g.code << " from " << g.van;
  }
}

// ---------------------------------------------------------------------------
// Single moves: blocked lines, look-alike diagonals, numbers off the board.

struct Zet {
  const char* routine;
  std::vector<int> stukken;  // black pawns on an otherwise empty board
  int van;
  int naar;
  bool toegestaan;
};

const std::vector<Zet> kZetten = {
    // Pawns: straight only onto empty squares, the double step only from
    // the start row and over an empty square, diagonal only onto a piece.
    {"pionw", {13}, 12, 13, false},
    {"pionw", {13}, 12, 14, false},
    {"pionw", {14}, 12, 14, false},
    {"pionw", {}, 22, 33, false},
    {"pionw", {}, 22, 13, false},
    {"pionw", {}, 23, 25, false},
    {"pionz", {}, 76, 74, false},
    {"pionz", {}, 47, 48, false},
    {"pionz", {}, 47, 57, false},
    {"pionz", {48}, 47, 48, false},
    {"pionw", {23, 43}, 34, 23, false},
    {"pionw", {23, 43}, 34, 43, false},
    {"pionz", {}, 12, 11, true},
    // Bishop and queen: a piece on the destination does not block.
    {"loperz", {88}, 11, 88, true},
    {"loperz", {}, 18, 81, true},
    {"loperz", {45}, 18, 81, false},
    {"koningin", {88}, 11, 88, true},
    {"koningin", {18}, 11, 18, true},
    {"koningin", {15}, 11, 18, false},
    {"koningin", {55}, 11, 88, false},
    // Differences that are multiples of 9 or 11 but no diagonal.
    {"loperz", {}, 31, 58, false},
    {"loperz", {}, 12, 48, false},
    {"loperz", {}, 18, 51, false},
    {"koningin", {}, 31, 58, false},
    {"koningin", {}, 12, 48, false},
    {"koningin", {}, 18, 51, false},
    // Straight, knight and cross-column moves for the wrong piece.
    {"loperz", {}, 44, 45, false},
    {"loperz", {}, 44, 54, false},
    {"loperz", {}, 44, 56, false},
    {"koningin", {}, 44, 56, false},
    {"koningin", {}, 18, 21, false},
    {"toren", {}, 18, 21, false},
    {"toren", {}, 11, 22, false},
    {"toren", {}, 11, 23, false},
    {"toren", {18}, 11, 18, true},
    {"toren", {81}, 11, 81, true},
    // Knight: not a step, not a straight line, not a diagonal.
    {"paard", {}, 21, 41, false},
    {"paard", {}, 21, 43, false},
    {"paard", {}, 21, 22, false},
    // King: two squares is no castle.
    {"koning", {}, 41, 21, false},
    {"koning", {}, 48, 28, false},
    {"koning", {}, 44, 46, false},
    // Numbers that are not squares are never reached ...
    {"paard", {}, 17, 29, false},
    {"paard", {}, 18, 30, false},
    {"koning", {}, 18, 19, false},
    {"koning", {}, 11, 10, false},
    {"koning", {}, 81, 91, false},
    {"toren", {}, 11, 10, false},
    {"toren", {}, 81, 91, false},
    {"koningin", {}, 18, 19, false},
    {"koningin", {}, 11, 0, false},
    {"loperz", {}, 22, 0, false},
    {"pionw", {3}, 12, 3, false},
    {"pionz", {6}, 17, 6, false},
    {"pionw", {}, 87, 98, false},
    // ... nor left.
    {"paard", {}, 0, 21, false},
    {"koning", {}, 10, 11, false},
    {"toren", {}, 10, 11, false},
    {"pionw", {}, 2, 3, false},
    {"pionz", {}, 92, 91, false},
};

TEST_F(RegelsTest, SingleMoves) {
  for (const auto& z : kZetten) {
    opstellen(z.van, "stuk", z.stukken);
    EXPECT_EQ(mag(routine(z.routine), z.van, z.naar), z.toegestaan)
        << z.routine << " " << z.van << " to " << z.naar;
  }
}

TEST_F(RegelsTest, AnyPieceOnTheLongLinesBlocks) {
  for (int tussen = 22; tussen <= 77; tussen += 11) {
    opstellen(11, "loperw3", {tussen});
    EXPECT_FALSE(mag(Regel::loperz, 11, 88)) << tussen;
    EXPECT_FALSE(mag(Regel::koningin, 11, 88)) << tussen;
  }
  for (int tussen = 12; tussen <= 17; ++tussen) {
    opstellen(11, "torenw1", {tussen});
    EXPECT_FALSE(mag(Regel::toren, 11, 18)) << tussen;
    EXPECT_FALSE(mag(Regel::koningin, 11, 18)) << tussen;
  }
  for (int tussen = 21; tussen <= 71; tussen += 10) {
    opstellen(11, "torenw1", {tussen});
    EXPECT_FALSE(mag(Regel::toren, 11, 81)) << tussen;
  }
}

TEST_F(RegelsTest, QueenMovesExactlyWhereRookOrBishopMay) {
  std::mt19937 gen(1998);
  for (int bord = 0; bord < 300; ++bord) {
    willekeurig(gen, 0.05 + 0.9 * (bord % 10) / 9.0);
    for (int van : alle_velden()) {
      for (int naar : alle_velden()) {
        const bool koningin = mag(Regel::koningin, van, naar);
        const bool toren = mag(Regel::toren, van, naar);
        const bool loper = mag(Regel::loperz, van, naar);
        ASSERT_EQ(koningin, toren || loper) << "board " << bord << ": " << van << " to " << naar;
      }
    }
  }
}

}  // namespace
}  // namespace ruitbord
