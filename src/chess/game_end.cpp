/*
 * Tells whether a game has ended. Mate and stalemate come from an empty legal move list, the
 * material draws from bitboard counts and repetition from a list of position keys. ending returns
 * the first of these that holds.
 */
#include "chess/game_end.h"

#include <algorithm>

#include "chess/movegen.h"

namespace ruitbord::chess {

namespace {

bool has_legal_move(const Position& pos) { return legal_moves(pos).size > 0; }

constexpr Bitboard kLightSquares = 0x55AA55AA55AA55AAull;

}  // namespace

bool is_checkmate(const Position& pos) { return pos.in_check() && !has_legal_move(pos); }
bool is_stalemate(const Position& pos) { return !pos.in_check() && !has_legal_move(pos); }
bool fifty_move_rule(const Position& pos) { return pos.halfmove_clock() >= 100; }

bool insufficient_material(const Position& pos) {
  if (pos.pieces(pawn) | pos.pieces(rook) | pos.pieces(queen)) return false;
  const Bitboard minors = pos.pieces(knight) | pos.pieces(bishop);
  // At most one minor piece on the whole board: bare kings, or a lone bishop or knight.
  if (std::popcount(minors) <= 1) return true;
  if (pos.pieces(knight)) return false;
  // Only bishops are left here, from either side, and it is a draw when all of them fall inside
  // the mask or all fall outside it.
  return !(minors & kLightSquares) || !(minors & ~kLightSquares);
}

bool cannot_mate(const Position& pos, Color c) {
  if (pos.pieces(c, pawn) | pos.pieces(c, rook) | pos.pieces(c, queen)) return false;
  const Bitboard minors = pos.pieces(c, knight) | pos.pieces(c, bishop);
  if (std::popcount(minors) <= 1) return true;
  if (pos.pieces(c, knight)) return false;
  return !(minors & kLightSquares) || !(minors & ~kLightSquares);
}

bool threefold_repetition(std::span<const std::uint64_t> keys) {
  if (keys.empty()) return false;
  // The last key counts itself, so two earlier copies make three.
  return std::count(keys.begin(), keys.end(), keys.back()) >= 3;
}

Ending ending(const Position& pos, std::span<const std::uint64_t> keys) {
  // Mate and stalemate are tested first, so a mate at a halfmove clock of 100 reports checkmate.
  if (!has_legal_move(pos)) return pos.in_check() ? Ending::checkmate : Ending::stalemate;
  if (insufficient_material(pos)) return Ending::insufficient_material;
  if (threefold_repetition(keys)) return Ending::threefold_repetition;
  if (fifty_move_rule(pos)) return Ending::fifty_moves;
  return Ending::none;
}

}  // namespace ruitbord::chess
