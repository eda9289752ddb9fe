/*
 * Counts move paths recursively through Position::after; at depth 1 the legal move count is
 * returned without playing the moves.
 */
#include "chess/perft.h"

#include "chess/movegen.h"

namespace ruitbord::chess {

std::uint64_t perft(const Position& pos, int depth) {
  const MoveList moves = legal_moves(pos);
  if (depth <= 1) return depth == 1 ? std::uint64_t(moves.size) : 1;
  std::uint64_t total = 0;
  for (Move m : moves) total += perft(pos.after(m), depth - 1);
  return total;
}

std::vector<std::pair<Move, std::uint64_t>> perft_divide(const Position& pos, int depth) {
  std::vector<std::pair<Move, std::uint64_t>> counts;
  // At depth 1 or less each move counts as one path.
  for (Move m : legal_moves(pos)) counts.emplace_back(m, depth <= 1 ? 1 : perft(pos.after(m), depth - 1));
  return counts;
}

}  // namespace ruitbord::chess
