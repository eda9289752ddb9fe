// The move generator against the published perft counts of the six usual
// test positions, at the depths that stay cheap; bench/bench_perft runs the
// deep ones.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/perft.h"

namespace ruitbord::chess {
namespace {

// Each case names a position for failure messages, and counts[d] is the expected number of leaf
// positions at depth d + 1. The length of the vector therefore sets how deep that case is checked.
struct PerftCase {
  const char* name;
  const char* fen;
  std::vector<std::uint64_t> counts;  // depth 1, 2, ...
};

// The divide test reaches kiwipete as kCases[1], so this order matters. The mirrored position4
// swaps the colours and sides of position4, so it must give the same counts.
const PerftCase kCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
    {"position4_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", {6, 264, 9467}},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890}},
};

TEST(Perft, PublishedCounts) {
  for (const auto& c : kCases) {
    const FenRead read = read_fen(c.fen);
    ASSERT_TRUE(read.position) << c.name << ": " << read.error;
    // d is zero-based, so the first count is checked at depth 1.
    for (std::size_t d = 0; d < c.counts.size(); ++d)
      EXPECT_EQ(perft(*read.position, int(d + 1)), c.counts[d]) << c.name << " depth " << d + 1;
  }
}

TEST(Perft, DivideAddsUpAndPlaysEveryMove) {
  // This relies on kCases[1] being kiwipete, whose depth-2 count is 2039.
  const Position kiwipete = *read_fen(kCases[1].fen).position;
  std::uint64_t total = 0;
  // perft_divide at depth 2 pairs each root move with its subtree count. Each count must equal
  // perft of the position after that move at depth 1, and the counts must add up to the whole
  // depth-2 total.
  for (const auto& [move, count] : perft_divide(kiwipete, 2)) {
    EXPECT_EQ(count, perft(kiwipete.after(move), 1));
    total += count;
  }
  EXPECT_EQ(total, 2039u);
}

}  // namespace
}  // namespace ruitbord::chess
