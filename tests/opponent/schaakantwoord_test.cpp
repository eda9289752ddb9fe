// The computer's side in standard chess: mates it must see, material it
// must not give away or leave lying, positions with no move, the seed, and
// whole games in which every move it makes is legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/game_end.h"
#include "chess/movegen.h"
#include "chess/uci.h"
#include "opponent/schaakantwoord.h"

namespace ruitbord {
namespace {

using chess::Position;

// Reads a FEN, and on a read error records a test failure with the reader's message but still
// returns the start position, so the calling test runs on instead of stopping.
Position stelling(const char* fen) {
  const chess::FenRead gelezen = chess::read_fen(fen);
  EXPECT_TRUE(gelezen.position) << fen << ": " << gelezen.error;
  return gelezen.position.value_or(Position::start());
}

// Passes a key history that holds only this position's key, unlike the whole-game test, which
// hands over every key since the start; the seed is 7 unless a test gives another.
std::optional<chess::Move> antwoord(const Position& pos, Schaakniveau niveau, std::uint32_t zaad = 7) {
  const std::uint64_t keys[] = {pos.key()};
  return schaakantwoord(pos, keys, niveau, zaad);
}

// English level names for failure messages; any level that is neither makkelijk nor gemiddeld
// prints as "Hard".
const char* naam(Schaakniveau n) {
  return n == Schaakniveau::makkelijk ? "Easy" : n == Schaakniveau::gemiddeld ? "Medium" : "Hard";
}

// What the move must do.
enum class Doel {
  mat,          // mate at once
  slaat,        // take what stands on `veld`
  dame_veilig,  // leave no queen of its own attacked
};

// One position and what the answer must do there; `veld` is read only for `Doel::slaat` and
// otherwise stays `no_square`.
struct Geval {
  const char* naam;
  const char* fen;
  Doel doel;
  chess::Square veld = chess::no_square;
};

// GoogleTest calls this to print the parameter, so a failing case shows its name rather than the
// struct's bytes.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class ZietHetBeste : public ::testing::TestWithParam<Geval> {};

// Each case is held to its goal at Medium and Hard only. The move must exist and be in the legal
// move list before its effect is judged.
TEST_P(ZietHetBeste, MediumAndHard) {
  const Geval& g = GetParam();
  const Position pos = stelling(g.fen);
  for (const auto niveau : {Schaakniveau::gemiddeld, Schaakniveau::moeilijk}) {
    const auto zet = antwoord(pos, niveau);
    ASSERT_TRUE(zet) << naam(niveau);
    ASSERT_TRUE(chess::legal_moves(pos).contains(*zet)) << naam(niveau);
    // `na` is the position after the move, so its side to move is the opponent of the side that
    // moved.
    const Position na = pos.after(*zet);
    const std::string gezet = std::string(naam(niveau)) + " played " + chess::write_uci(*zet);
    switch (g.doel) {
      case Doel::mat:
        EXPECT_TRUE(chess::is_checkmate(na)) << gezet;
        break;
      case Doel::slaat:
        EXPECT_EQ(zet->to(), g.veld) << gezet;
        break;
      case Doel::dame_veilig: {
        // Queens of the side that moved, taken from `pos` because `na` has already passed the
        // turn; at least one must remain, so trading the queen off also fails. Each one is then
        // popped and checked against attacks by the side now to move.
        chess::Bitboard dames = na.pieces(pos.side_to_move(), chess::queen);
        ASSERT_NE(dames, 0u) << gezet;
        while (dames) EXPECT_FALSE(na.attacked(chess::pop_lowest(dames), na.side_to_move())) << gezet;
        break;
      }
    }
  }
}

// With squares counted from a1 as 0, rank by rank, 27 is d4 and 13 is f2, where the loose knight
// and the loose rook stand in those FENs.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZietHetBeste,
    ::testing::Values(
        Geval{"BackRankRook", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", Doel::mat},
        Geval{"QueenBesideTheKing", "k7/8/1K6/8/8/8/8/6Q1 w - - 0 1", Doel::mat},
        Geval{"ScholarsMateWithTheQueenAttacked",
              "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", Doel::mat},
        Geval{"FoolsMateForBlack", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2",
              Doel::mat},
        Geval{"SmotheredKnight", "6rk/6pp/8/6N1/8/8/8/7K w - - 0 1", Doel::mat},
        Geval{"HangingKnight", "4k3/pp6/8/8/3n4/8/PP6/3QK3 w - - 0 1", Doel::slaat, 27},
        Geval{"HangingRookForBlack", "r3k3/1pp5/8/2b5/8/8/5R2/7K b - - 0 1", Doel::slaat, 13},
        Geval{"QueenAttackedByAKnight", "rnbqkb1r/pppp1ppp/5n2/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR w KQkq - 2 3",
              Doel::dame_veilig},
        Geval{"QueenAttackedByAPawn", "r1bqkbnr/pppp1ppp/2n5/4p3/3PP3/2Q5/PPP2PPP/RNB1KBNR b KQkq - 1 3",
              Doel::dame_veilig}));

// In both positions the side to move has no legal move, and every level must then answer with an
// empty optional.
TEST(Schaakantwoord, NoMoveWhenTheGameIsOver) {
  const char* kEinden[] = {
      "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",  // mated
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",                                 // stalemate
  };
  for (const char* fen : kEinden)
    for (const auto niveau : {Schaakniveau::makkelijk, Schaakniveau::gemiddeld, Schaakniveau::moeilijk})
      EXPECT_FALSE(antwoord(stelling(fen), niveau)) << fen << ' ' << naam(niveau);
}

// The first loop asks twice with seed 11 and wants the same answer for all three levels and both
// positions. The second compares Easy's first move under seeds 2 to 9 with its move under seed 1.
// It stops at the first difference and passes if any of those eight seeds differs; Medium and Hard
// need not vary.
TEST(Schaakantwoord, TheSeedFixesTheMoveAndEasyVariesWithIt) {
  const Position kiwipete = stelling("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  for (const Position& pos : {Position::start(), kiwipete})
    for (const auto niveau : {Schaakniveau::makkelijk, Schaakniveau::gemiddeld, Schaakniveau::moeilijk})
      EXPECT_EQ(antwoord(pos, niveau, 11), antwoord(pos, niveau, 11)) << naam(niveau);
  bool anders = false;
  for (std::uint32_t zaad = 2; zaad < 10 && !anders; ++zaad)
    anders = antwoord(Position::start(), Schaakniveau::makkelijk, zaad) !=
             antwoord(Position::start(), Schaakniveau::makkelijk, 1);
  EXPECT_TRUE(anders);
}

// A whole game from the start between two levels: every move is legal,
// and the game ends by the rules or at the move cap, never with the
// stronger side mated; against Easy, with the stronger side mating.
struct Partij {
  Schaakniveau wit, zwart;
  std::uint32_t zaad;
  // When true, the game must end in checkmate, not by another rule or at the cap.
  bool sterkste_zet_mat;
};

void PrintTo(const Partij& p, std::ostream* os) { *os << naam(p.wit) << "-" << naam(p.zwart) << "-" << p.zaad; }

class HelePartij : public ::testing::TestWithParam<Partij> {};

TEST_P(HelePartij, EveryMoveLegalAndTheStrongerSideIsNotMated) {
  const Partij& p = GetParam();
  // The cap counts plies, so 300 means 150 moves for each side.
  constexpr int kZettenHoogstens = 300;
  Position pos = Position::start();
  // The history grows by one key after each move, so `chess::ending` judges each position against
  // the whole game.
  std::vector<std::uint64_t> keys = {pos.key()};
  std::string zetten;
  chess::Ending einde = chess::Ending::none;
  for (int ply = 0; ply < kZettenHoogstens && einde == chess::Ending::none; ++ply) {
    const auto niveau = pos.side_to_move() == chess::white ? p.wit : p.zwart;
    // Adding the ply gives each move its own seed, while the whole game stays the same for a given
    // `p.zaad`.
    const auto zet = schaakantwoord(pos, keys, niveau, p.zaad + std::uint32_t(ply));
    ASSERT_TRUE(zet) << zetten;
    ASSERT_TRUE(chess::legal_moves(pos).contains(*zet)) << zetten << chess::write_uci(*zet);
    // The moves so far in UCI form, printed with any failure so the game can be replayed.
    zetten += chess::write_uci(*zet) + ' ';
    pos.play(*zet);
    keys.push_back(pos.key());
    einde = chess::ending(pos, keys);
  }
  // `std::max` compares the enumerators, so the level with the larger value counts as the
  // stronger.
  const Schaakniveau sterkste = std::max(p.wit, p.zwart);
  // After the loop it is still the mated side's turn, so this is the loser whenever checkmate
  // ended the game.
  const Schaakniveau verliezer = pos.side_to_move() == chess::white ? p.wit : p.zwart;
  // Only a checkmate is judged here; a draw or reaching the cap passes unless `sterkste_zet_mat`
  // asks for mate.
  if (einde == chess::Ending::checkmate) {
    EXPECT_NE(verliezer, sterkste) << zetten;
  }
  if (p.sterkste_zet_mat) {
    EXPECT_EQ(einde, chess::Ending::checkmate) << zetten;
  }
}

// Easy plays both colours against a stronger side, and each of those games must end in mate;
// Medium against Hard only must not end with Hard mated.
INSTANTIATE_TEST_SUITE_P(Partijen, HelePartij,
                         ::testing::Values(Partij{Schaakniveau::moeilijk, Schaakniveau::makkelijk, 1, true},
                                           Partij{Schaakniveau::makkelijk, Schaakniveau::moeilijk, 2, true},
                                           Partij{Schaakniveau::gemiddeld, Schaakniveau::makkelijk, 3, true},
                                           Partij{Schaakniveau::gemiddeld, Schaakniveau::moeilijk, 4, false}));

}  // namespace
}  // namespace ruitbord
