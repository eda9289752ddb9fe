// How a game ends by itself: a table of positions and their endings, and
// threefold repetition played out.
#include <gtest/gtest.h>

#include <vector>

#include "chess/fen.h"
#include "chess/game_end.h"
#include "chess/san.h"

namespace ruitbord::chess {
namespace {

TEST(GameEnd, EndingOfEachPosition) {
  const struct {
    const char* fen;
    Ending ending;
  } kCases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Ending::checkmate},  // fool's mate
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", Ending::stalemate},
      {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", Ending::insufficient_material},
      {"8/8/8/4k3/8/8/8/3BK3 w - - 0 1", Ending::insufficient_material},
      {"8/8/8/4k3/8/8/8/3NK3 b - - 0 1", Ending::insufficient_material},
      {"8/8/2b5/4k3/8/8/8/3BK3 w - - 0 1", Ending::insufficient_material},  // both on light squares
      {"8/8/3b4/4k3/8/8/8/3BK3 w - - 0 1", Ending::none},                   // one light, one dark
      {"8/8/8/4k3/8/8/8/2NNK3 w - - 0 1", Ending::none},
      {"8/8/2n5/4k3/8/8/8/3BK3 w - - 0 1", Ending::none},
      {"8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", Ending::none},
      {"8/8/8/4k3/8/8/8/R3K3 w - - 99 80", Ending::none},
      {"8/8/8/4k3/8/8/8/R3K3 w - - 100 80", Ending::fifty_moves},
      // Mate on the hundredth half-move still wins.
      {"R5k1/5ppp/8/8/8/8/8/4K3 b - - 100 80", Ending::checkmate},
  };
  for (const auto& c : kCases) {
    const FenRead read = read_fen(c.fen);
    ASSERT_TRUE(read.position) << c.fen << ": " << read.error;
    const std::uint64_t key = read.position->key();
    EXPECT_EQ(ending(*read.position, std::span(&key, 1)), c.ending) << c.fen;
  }
}

// Whether one side alone could mate: what decides a flag fall.
TEST(GameEnd, WhichSideCannotMate) {
  const struct {
    const char* fen;
    bool white_cannot, black_cannot;
  } kCases[] = {
      {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", true, true},
      {"8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", false, true},   // a pawn may promote
      {"8/8/8/4k3/8/8/8/3NK3 w - - 0 1", true, true},
      {"8/8/8/2r1k3/8/8/8/3NK3 w - - 0 1", true, false},
      {"8/8/8/4k3/8/8/8/2NNK3 w - - 0 1", false, true},   // two knights
      {"8/8/8/4k3/8/8/8/2B1KB2 w - - 0 1", false, true},  // bishops on both colours
      {"8/8/8/4k3/8/8/4B3/3BK3 w - - 0 1", true, true},   // both on light squares
      {"q7/8/8/4k3/8/8/8/4K3 w - - 0 1", true, false},
  };
  for (const auto& c : kCases) {
    const FenRead read = read_fen(c.fen);
    ASSERT_TRUE(read.position) << c.fen << ": " << read.error;
    EXPECT_EQ(cannot_mate(*read.position, white), c.white_cannot) << c.fen;
    EXPECT_EQ(cannot_mate(*read.position, black), c.black_cannot) << c.fen;
  }
}

TEST(GameEnd, ThreefoldRepetitionOverTheGame) {
  Position pos = Position::start();
  std::vector<std::uint64_t> keys{pos.key()};
  // The knights go out and back twice: the start position stands there a
  // third time after the eighth move, not before.
  const char* moves[] = {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"};
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    EXPECT_EQ(ending(pos, keys), Ending::none) << i;
    pos.play(*read_san(pos, moves[i]));
    keys.push_back(pos.key());
  }
  EXPECT_EQ(ending(pos, keys), Ending::threefold_repetition);
}

TEST(GameEnd, AnEnPassantChanceMakesAnotherPosition) {
  // After 1.e4 Nf6 2.e5 d5 White may take en passant; when the knights have
  // gone out and back, the same squares no longer allow it, so that
  // position stands there the third time only after a second round.
  Position pos = Position::start();
  std::vector<std::uint64_t> keys{pos.key()};
  const auto play = [&](std::initializer_list<const char*> sans) {
    for (const char* san : sans) {
      pos.play(*read_san(pos, san));
      keys.push_back(pos.key());
    }
  };
  play({"e4", "Nf6", "e5", "d5", "Nf3", "Ng8", "Ng1", "Nf6", "Nf3", "Ng8", "Ng1", "Nf6"});
  EXPECT_FALSE(threefold_repetition(keys));
  play({"Nf3", "Ng8", "Ng1", "Nf6"});
  EXPECT_TRUE(threefold_repetition(keys));
}

}  // namespace
}  // namespace ruitbord::chess
