#pragma once
// How a game of standard chess ends by itself: mate, stalemate and the
// draws that desktop chess programs declare at once.
#include <cstdint>
#include <span>

#include "chess/position.h"

namespace ruitbord::chess {

enum class Ending { none, checkmate, stalemate, insufficient_material, threefold_repetition, fifty_moves };

bool is_checkmate(const Position& pos);
bool is_stalemate(const Position& pos);
// Fifty moves by each side without a capture or a pawn move.
bool fifty_move_rule(const Position& pos);
// Neither side can mate: king against king, a lone bishop or knight, or
// only bishops, all on squares of one colour.
bool insufficient_material(const Position& pos);
// Side c cannot mate whatever the other side does: a lone king, a king and
// one bishop or knight, or a king and bishops all on squares of one colour.
// When the other side's flag falls, the game is drawn then.
bool cannot_mate(const Position& pos, Color c);
// Whether the last of the game's position keys (Position::key(), every
// position from the start, the current one last) stands there three times.
bool threefold_repetition(std::span<const std::uint64_t> keys);

// The first ending that holds, mate before the draws.
Ending ending(const Position& pos, std::span<const std::uint64_t> keys);

}  // namespace ruitbord::chess
