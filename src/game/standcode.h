#pragma once
// The digest of a game that two linked computers compare after every move
// (standcode: position code).
//
// In Ruitbord's rules: the board, the undo snapshot, the side to move, the
// castling flags, the piece captured last and the counters. Two games with
// equal codes play on alike, undo included.
//
// In standard chess: everything that makes the position, as its FEN writes
// it (the pieces, the side to move, the castling rights, the en passant
// square and both clocks), and how the game ended, if it did.
#include <cstdint>

#include "game/schaakpartij.h"
#include "game/spel.h"

namespace ruitbord {

std::uint64_t standcode(const Spel& s);
std::uint64_t standcode(const Schaakpartij& p);

}  // namespace ruitbord
