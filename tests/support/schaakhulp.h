#pragma once
// Standard chess in the game's tests: a square by its name, a game from a
// position, a move by the player's two clicks.
#include <gtest/gtest.h>

#include <string_view>

#include "chess/fen.h"
#include "game/partij.h"
#include "game/schaakvelden.h"

namespace ruitbord::test {

// The board's square for a square of standard chess, "e2".
inline int veld(std::string_view naam) { return bordveld(chess::make_square(naam[0] - 'a', naam[1] - '1')); }

// A game from the position `fen`, no moves played yet.
inline void stel_op(Partij& partij, std::string_view fen) {
  const auto gelezen = chess::read_fen(fen);
  ASSERT_TRUE(gelezen.position) << gelezen.error;
  Schaakpartij p;
  p.begin(*gelezen.position);
  partij.standaardregels.neem_partij(p);
}

// "e2e4" as the player clicks it: the piece, then its destination.
inline void klik_zet(Partij& partij, std::string_view zet) {
  partij.invoer.klik(veld(zet.substr(0, 2)));
  partij.invoer.klik(veld(zet.substr(2, 2)));
}

}  // namespace ruitbord::test
