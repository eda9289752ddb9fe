// The opponent's board scans, each on its own.
#include <gtest/gtest.h>

#include "stelling.h"

namespace ruitbord::test {
namespace {

using Paren = std::vector<std::pair<int, int>>;

// A position and the one move a scan should report: kandidaat_van as origin, kandidaat as
// destination.
struct Zoekgeval {
  const char* naam;
  Stelling stelling;
  int van;   // expected kandidaat_van; 0 with naar 0: nothing found
  int naar;  // expected kandidaat
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const Zoekgeval& g, std::ostream* os) { *os << g.naam; }

// 11, 18, 81, 88 and 52 must pass as on the board; numbers below 11, above 88, or ending in 0 or
// 9, such as 19 and 20, must set buiten_bord.
TEST(Werkvariabelen, NietVanBordMakesFourSeparateTests) {
  Werkvariabelen s;
  for (int n : {11, 18, 81, 88, 52}) {
    // The flag is reset each round because the routine only ever sets it.
    s.buiten_bord = 0;
    s.kandidaat = n;
    s.niet_van_bord();
    EXPECT_EQ(s.buiten_bord, 0) << n;
  }
  for (int n : {0, 9, 10, 19, 20, 89, 90, -5, 105}) {
    s.buiten_bord = 0;
    s.kandidaat = n;
    s.niet_van_bord();
    EXPECT_EQ(s.buiten_bord, 1) << n;
  }
  // It never clears the flag.
  s.buiten_bord = 1;
  s.kandidaat = 44;
  s.niet_van_bord();
  EXPECT_EQ(s.buiten_bord, 1);
}

// ---- Threat scan --------------------------------------------------------

class Dreiging : public ::testing::TestWithParam<Zoekgeval> {};

// With both variables cleared, the threat scan must report the lowest-numbered white piece
// attacking a black one and that attacker's highest-ranked target; both stay 0 when nothing is
// attacked.
TEST_P(Dreiging, ReportsTheFirstAttackerAndItsBestTarget) {
  Scan p;
  zet_neer(p.bord, GetParam().stelling);
  p.w.kandidaat_van = 0;
  p.w.kandidaat = 0;
  p.t.kan_speler_slaan();
  EXPECT_EQ(p.w.kandidaat_van, GetParam().van);
  EXPECT_EQ(p.w.kandidaat, GetParam().naar);
}

// The patterns are the scan's own: a knight reaches +11 (the diagonal neighbour), +19 and +21 but
// not +12, a pawn takes backward on the diagonal too, sliders threaten nothing, and numbers that
// are not squares, like 1, 4 and 20, are ignored. Rank beats offset order: the king on 44 goes for
// the bishop on 53 over the pawn on 45.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Dreiging,
    ::testing::Values(
        Zoekgeval{"StartingPosition", beginstelling(), 0, 0},
        Zoekgeval{"AfterE2E4", na_52_54(), 0, 0},
        Zoekgeval{"LowestAttackerWinsOverHigherRank",
                  {{23, "pionw1"}, {34, "koninginz"}, {45, "paardw1"}, {66, "koningz"}}, 23, 34},
        Zoekgeval{"KnightTriesPlus11FirstAgainstRooks",
                  {{34, "paardw1"}, {45, "torenz1"}, {55, "torenz2"}}, 34, 45},
        Zoekgeval{"KnightTriesPlus21FirstAgainstBishops",
                  {{34, "paardw1"}, {45, "loperz1"}, {55, "loperz2"}}, 34, 55},
        Zoekgeval{"PawnBackwardDiagonalFirst",
                  {{43, "pionw1"}, {32, "pionz1"}, {54, "pionz2"}}, 43, 32},
        Zoekgeval{"PawnBackwardDiagonalAlone", {{43, "pionw1"}, {32, "pionz1"}}, 43, 32},
        Zoekgeval{"PawnForwardDiagonal", {{43, "pionw1"}, {54, "pionz1"}}, 43, 54},
        Zoekgeval{"HigherRankBeforeEarlierOffset",
                  {{44, "koningw"}, {45, "pionz1"}, {53, "loperz1"}}, 44, 53},
        Zoekgeval{"KnightPatternHoldsTheDiagonalNeighbour",
                  {{44, "paardw1"}, {55, "pionz1"}}, 44, 55},
        Zoekgeval{"KnightPatternLacksPlus12", {{44, "paardw1"}, {56, "pionz1"}}, 0, 0},
        Zoekgeval{"KnightOn12ReachesC3", {{12, "paardw1"}, {33, "pionz1"}}, 12, 33},
        Zoekgeval{"KnightOn12ReachesB3", {{12, "paardw1"}, {23, "pionz1"}}, 12, 23},
        Zoekgeval{"KnightOn12ReachesC1", {{12, "paardw1"}, {31, "pionz1"}}, 12, 31},
        Zoekgeval{"NumbersThatAreNotSquaresAreNoTargets",
                  {{12, "paardw1"}, {20, "pionz1"}, {1, "pionz2"}, {4, "pionz3"}}, 0, 0},
        Zoekgeval{"BishopRookAndQueenThreatenNothing",
                  {{11, "torenw1"}, {14, "pionz1"}, {31, "loperw3"}, {42, "pionz2"},
                   {51, "koninginw"}, {52, "pionz3"}}, 0, 0}));

// When nothing is threatened the scan writes nothing, which is why the parameter test clears both
// variables first.
TEST(Dreiging, WritesNothingWhenNothingIsThreatened) {
  Scan p;
  zet_neer(p.bord, {{44, "paardw1"}, {88, "koningz"}});
  p.w.kandidaat_van = 7;
  p.w.kandidaat = 9;
  p.t.kan_speler_slaan();
  EXPECT_EQ(p.w.kandidaat_van, 7);
  EXPECT_EQ(p.w.kandidaat, 9);
}

// ---- Taking the attacker ------------------------------------------------

struct Slaggeval {
  const char* naam;
  Stelling stelling;
  int aanvaller;  // kandidaat_van before the call
  int van;        // expected kandidaat_van; the attacker itself: nothing found
};

void PrintTo(const Slaggeval& g, std::ostream* os) { *os << g.naam; }

class AanvallerNemen : public ::testing::TestWithParam<Slaggeval> {};

// Given a white attacker in kandidaat_van, Probeer_stuk_slaan looks for the lowest black piece
// that reaches it; on success kandidaat_van becomes that piece and kandidaat the attacker's
// square, otherwise both are left as they were, which the 77 makes visible.
TEST_P(AanvallerNemen, ChoosesTheLowestBlackPieceThatReachesTheAttacker) {
  const auto& g = GetParam();
  Scan p;
  zet_neer(p.bord, g.stelling);
  p.w.kandidaat_van = g.aanvaller;
  p.w.kandidaat = 77;
  p.t.Probeer_stuk_slaan();
  EXPECT_EQ(p.w.kandidaat_van, g.van);
  EXPECT_EQ(p.w.kandidaat, g.van == g.aanvaller ? 77 : g.aanvaller);
}

// Lines run over the edge by plain number steps: the rook on 18 reaches 24, the bishop on 18
// reaches 51 in three steps of 11, and a queen line passes through the black piece on 56. A pawn
// takes at -9 and +9 but not by stepping to 54.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, AanvallerNemen,
    ::testing::Values(
        Slaggeval{"PawnOnLowerSquareBeforeKing",
                  {{45, "paardw1"}, {66, "koningz"}, {54, "pionz1"}}, 45, 54},
        Slaggeval{"KingWhenAlone", {{45, "paardw1"}, {56, "koningz"}}, 45, 56},
        Slaggeval{"RookLineRunsAcrossTheEdge", {{18, "torenz1"}, {24, "pionw1"}}, 24, 18},
        Slaggeval{"BishopLineRunsAcrossTheEdge", {{18, "loperz1"}, {51, "pionw1"}}, 51, 18},
        Slaggeval{"QueenLine", {{58, "koninginz"}, {52, "pionw1"}}, 52, 58},
        Slaggeval{"LinePassesThroughPieces",
                  {{58, "koninginz"}, {56, "pionz1"}, {52, "pionw1"}}, 52, 58},
        Slaggeval{"KnightByItsDiagonalNeighbour", {{45, "paardz1"}, {34, "pionw1"}}, 34, 45},
        Slaggeval{"PawnTakesByMinus9AndPlus9", {{55, "pionz1"}, {46, "pionw1"}}, 46, 55},
        Slaggeval{"PawnStepIsNoCapture", {{55, "pionz1"}, {54, "pionw1"}}, 54, 54},
        Slaggeval{"NobodyReachesTheAttacker", {{45, "paardw1"}, {88, "koningz"}}, 45, 45}));

// ---- Capture search -----------------------------------------------------

class Slagzoeken : public ::testing::TestWithParam<Zoekgeval> {};

// The lowest-numbered black piece that can capture takes its most valuable white target; the
// variables keep 7 and 9 when nothing is found, and two beeps sound either way.
TEST_P(Slagzoeken, LowestBlackPieceTakesItsMostValuableTarget) {
  const auto& g = GetParam();
  Scan p;
  zet_neer(p.bord, g.stelling);
  p.w.kandidaat_van = 7;
  p.w.kandidaat = 9;
  p.t.kan_pc_slaan_en_sla_hoogste_stuk();
  const bool gevonden = g.van != 0;
  EXPECT_EQ(p.w.kandidaat_van, gevonden ? g.van : 7);
  EXPECT_EQ(p.w.kandidaat, gevonden ? g.naar : 9);
  EXPECT_EQ(p.piepjes, 2);  // found or not
}

// The knight on 26 captures first because its square is lower, though the king on 48 could take
// the queen on 58. A pawn on 55 takes at 64 and 46 but not 44; sliders capture nothing; the white
// king is taken like any other piece.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Slagzoeken,
    ::testing::Values(
        Zoekgeval{"KingTakesTheQueenBeforeThePawn",
                  {{45, "koningz"}, {46, "pionw1"}, {44, "koninginw"}}, 45, 44},
        Zoekgeval{"LowerSquareCapturesFirst",
                  {{26, "paardz1"}, {34, "pionw1"}, {48, "koningz"}, {58, "koninginw"}}, 26, 34},
        // The queen outranks the rook, whose offset comes first.
        Zoekgeval{"QueenBeforeRook",
                  {{44, "paardz1"}, {65, "torenw1"}, {36, "koninginw"}}, 44, 36},
        Zoekgeval{"PawnPlus9", {{55, "pionz1"}, {64, "torenw1"}}, 55, 64},
        Zoekgeval{"PawnMinus9", {{55, "pionz1"}, {46, "torenw1"}}, 55, 46},
        Zoekgeval{"PawnMinus11IsNotInThePattern", {{55, "pionz1"}, {44, "torenw1"}}, 0, 0},
        Zoekgeval{"KnightByItsDiagonalNeighbour", {{44, "paardz1"}, {55, "pionw1"}}, 44, 55},
        Zoekgeval{"BishopRookAndQueenCaptureNothing",
                  {{55, "torenz1"}, {56, "koninginw"}, {66, "loperz1"}, {77, "pionw1"},
                   {33, "koninginz"}, {34, "pionw2"}}, 0, 0},
        Zoekgeval{"WhiteKingIsTakenLikeAnyPiece", {{47, "pionz1"}, {56, "koningw"}}, 47, 56},
        Zoekgeval{"NothingToTake", {{88, "koningz"}, {11, "koningw"}}, 0, 0}));

// ---- Preparation list ---------------------------------------------------

TEST(Voorbereiding, EighteenEntriesAfterE2E4) {
  Scan p;
  zet_neer(p.bord, na_52_54());
  p.w.aantal_zetten = 0;
  p.t.bereid_slaan_voor();
  // After 1.e4 the black pieces are visited row by row: the eight pawn steps from row 7, then row
  // 8 from 28 on. Destinations are kept even when they are not squares, like 20, 39 and 70, while
  // occupied numbers are skipped.
  EXPECT_EQ(kandidaten(p.w), (Paren{{17, 16}, {27, 26}, {37, 36}, {47, 46}, {57, 56}, {67, 66},
                                    {77, 76}, {87, 86}, {28, 20}, {48, 39}, {58, 66}, {58, 65},
                                    {58, 64}, {58, 63}, {58, 60}, {58, 59}, {78, 59}, {78, 70}}));
}

struct Lijstgeval {
  const char* naam;
  Stelling stelling;
  Paren lijst;
};

void PrintTo(const Lijstgeval& g, std::ostream* os) { *os << g.naam; }

class Voorbereiding : public ::testing::TestWithParam<Lijstgeval> {};

TEST_P(Voorbereiding, AppendsTheQuietMovesInOrder) {
  Scan p;
  zet_neer(p.bord, GetParam().stelling);
  // The list grows from what is already in it.
  p.w.aantal_zetten = 1;
  // With a count of 1, the pair at index 1 is the one entry already present; the new entries must
  // follow it, not replace it.
  p.w.van_lijst[1] = 5;
  p.w.naar_lijst[1] = 6;
  p.t.bereid_slaan_voor();
  Paren verwacht{{5, 6}};
  verwacht.insert(verwacht.end(), GetParam().lijst.begin(), GetParam().lijst.end());
  EXPECT_EQ(kandidaten(p.w), verwacht);
}

// The queen sweeps the next column down from +8 to +1, skipping numbers above 88 and occupied ones
// and stopping at a black piece; the knight has only -21, -11, -19 and -8, with no lower bound (11
// gives 3); the king steps -1, -10, -11 and -9; a pawn steps -1 onto empty; bishops and rooks get
// nothing. Pieces are taken row by row, then column by column: 22, 82, then 13.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Voorbereiding,
    ::testing::Values(
        Lijstgeval{"QueenSweepsTheNextColumnDown",
                   {{55, "koninginz"}},
                   {{55, 63}, {55, 62}, {55, 61}, {55, 60}, {55, 59}, {55, 58}, {55, 57}, {55, 56}}},
        Lijstgeval{"QueenSweepPassesOverNumbersAbove88",
                   {{85, "koninginz"}}, {{85, 88}, {85, 87}, {85, 86}}},
        Lijstgeval{"QueenSweepEndsAtABlackPiece",
                   {{55, "koninginz"}, {61, "pionz1"}, {63, "pionw1"}}, {{61, 60}, {55, 62}}},
        Lijstgeval{"KnightMinus8HasNoLowerBound", {{11, "paardz1"}}, {{11, 3}}},
        Lijstgeval{"KnightOnEmptyBoard",
                   {{33, "paardz1"}}, {{33, 12}, {33, 22}, {33, 14}, {33, 25}}},
        Lijstgeval{"KingSteps", {{11, "koningz"}}, {{11, 10}, {11, 1}, {11, 0}, {11, 2}}},
        Lijstgeval{"PawnStepOnlyOntoEmpty", {{45, "pionz1"}, {44, "pionw1"}, {35, "pionz2"}},
                   {{35, 34}}},
        Lijstgeval{"RowByRowThenColumnByColumn",
                   {{82, "pionz1"}, {13, "pionz2"}, {22, "pionz3"}},
                   {{22, 21}, {82, 81}, {13, 12}}},
        Lijstgeval{"BishopsAndRooksGetNothing",
                   {{45, "loperz1"}, {55, "torenz1"}}, {}}));

// ---- Safety check -------------------------------------------------------

struct Veiliggeval {
  const char* naam;
  Stelling stelling;
  int doel;
  int onveilig;
};

void PrintTo(const Veiliggeval& g, std::ostream* os) { *os << g.naam << " " << g.doel; }

class Veilig : public ::testing::TestWithParam<Veiliggeval> {};

// veilig_verplaatsen sets onveilig when any white piece reaches kandidaat by the scan's own
// patterns.
TEST_P(Veilig, MarksADestinationThatAWhitePieceReaches) {
  const auto& g = GetParam();
  Scan p;
  zet_neer(p.bord, g.stelling);
  p.w.kandidaat = g.doel;
  p.w.onveilig = 0;
  p.t.veilig_verplaatsen();
  EXPECT_EQ(p.w.onveilig, g.onveilig);
}

// Shared positions for the pawn and knight cases below.
const Stelling kPion43 = {{43, "pionw1"}};
const Stelling kPaard44 = {{44, "paardw1"}};

// These patterns differ from the capture scans: a white pawn on 43 reaches 32 and 54 (±11) but not
// 52 or 34 (±9); a knight on 44 reaches all eight of ±8, ±11, ±19 and ±21 but not ±12. A rook line
// runs over the edge and through pieces, as 11 reaches 15 past 13 and 14; black pieces count for
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Veilig,
    ::testing::Values(
        Veiliggeval{"BishopLineAfterE2E4", na_52_54(), 16, 1},
        Veiliggeval{"B6AfterE2E4", na_52_54(), 26, 0},
        Veiliggeval{"PawnBackward", kPion43, 32, 1},
        Veiliggeval{"PawnForward", kPion43, 54, 1},
        Veiliggeval{"PawnNotMinus9", kPion43, 52, 0},
        Veiliggeval{"PawnNotPlus9", kPion43, 34, 0},
        Veiliggeval{"Knight65", kPaard44, 65, 1}, Veiliggeval{"Knight55", kPaard44, 55, 1},
        Veiliggeval{"Knight63", kPaard44, 63, 1}, Veiliggeval{"Knight52", kPaard44, 52, 1},
        Veiliggeval{"Knight23", kPaard44, 23, 1}, Veiliggeval{"Knight33", kPaard44, 33, 1},
        Veiliggeval{"Knight25", kPaard44, 25, 1}, Veiliggeval{"Knight36", kPaard44, 36, 1},
        Veiliggeval{"KnightNot56", kPaard44, 56, 0}, Veiliggeval{"KnightNot32", kPaard44, 32, 0},
        Veiliggeval{"RookAcrossTheEdge", {{81, "torenw1"}}, 78, 1},
        Veiliggeval{"RookDownTheRow", {{81, "torenw1"}}, 11, 1},
        Veiliggeval{"RookNotDiagonal", {{81, "torenw1"}}, 72, 0},
        Veiliggeval{"NothingShields", {{11, "torenw1"}, {13, "pionw1"}, {14, "pionz1"}}, 15, 1},
        Veiliggeval{"QueenLine", {{51, "koninginw"}}, 58, 1},
        Veiliggeval{"QueenNotAKnightJump", {{51, "koninginw"}}, 63, 0},
        Veiliggeval{"KingStep", {{44, "koningw"}}, 35, 1},
        Veiliggeval{"KingNotTwoSteps", {{44, "koningw"}}, 46, 0},
        Veiliggeval{"BlackPiecesAttackNothing", {{44, "paardz1"}, {43, "koninginz"}}, 65, 0}));

// The flag set beforehand stays, although the knight on 44 does not reach 56.
TEST(Veilig, NeverClearsTheFlag) {
  Scan p;
  zet_neer(p.bord, {{44, "paardw1"}});
  p.w.kandidaat = 56;
  p.w.onveilig = 1;
  p.t.veilig_verplaatsen();
  EXPECT_EQ(p.w.onveilig, 1);
}

// ---- Flight list --------------------------------------------------------

struct Vluchtgeval {
  const char* naam;
  Stelling stelling;
  int bedreigd;
  Paren lijst;
};

void PrintTo(const Vluchtgeval& g, std::ostream* os) { *os << g.naam; }

class Vlucht : public ::testing::TestWithParam<Vluchtgeval> {};

// probeer_stuk_wegzetten lists, from an empty list, each empty number in the flight pattern of the
// black piece on kandidaat.
TEST_P(Vlucht, ListsTheEmptyNumbersOfThePattern) {
  const auto& g = GetParam();
  Scan p;
  zet_neer(p.bord, g.stelling);
  p.w.kandidaat = g.bedreigd;
  p.w.aantal_zetten = 0;
  p.t.probeer_stuk_wegzetten();
  EXPECT_EQ(kandidaten(p.w), g.lijst);
}

// A knight tries +21, +11, +19, +8, -21, -11, -19, -8 in that order; numbers that are not squares,
// like 7, 9, 20 and 49, count as empty, but numbers above 88, such as 92, 95, 103 and 105 from 84,
// are not appended. A pawn steps -1 onto empty only; bishops, rooks, queens and an empty square
// get nothing.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Vlucht,
    ::testing::Values(
        Vluchtgeval{"KingInTheStartingPosition", beginstelling(), 48,
                    {{48, 49}, {48, 59}, {48, 39}}},
        Vluchtgeval{"KnightInTheStartingPosition", beginstelling(), 28,
                    {{28, 49}, {28, 39}, {28, 36}, {28, 7}, {28, 9}, {28, 20}}},
        Vluchtgeval{"NumbersOutsideTheArrayAreNeverAppended", {{84, "paardz1"}}, 84,
                    {{84, 63}, {84, 73}, {84, 65}, {84, 76}}},
        Vluchtgeval{"PawnStep", {{45, "pionz1"}}, 45, {{45, 44}}},
        Vluchtgeval{"PawnBlocked", {{45, "pionz1"}, {44, "pionw1"}}, 45, {}},
        Vluchtgeval{"BishopGetsNoFlight", {{45, "loperz1"}}, 45, {}},
        Vluchtgeval{"RookGetsNoFlight", {{45, "torenz1"}}, 45, {}},
        Vluchtgeval{"QueenGetsNoFlight", {{45, "koninginz"}}, 45, {}},
        Vluchtgeval{"NothingOnTheSquare", {}, 45, {}}));

}  // namespace
}  // namespace ruitbord::test
