/*
 * Writes moves as from-square, to-square and a lowercase promotion letter. It reads text by
 * writing each legal move and returning the one whose text matches exactly, so castling reads as
 * the king's own step, e.g. "e1g1".
 */
#include "chess/uci.h"

#include "chess/movegen.h"
#include "chess/square_names.h"

namespace ruitbord::chess {

std::string write_uci(Move m) {
  std::string s = square_name(m.from()) + square_name(m.to());
  if (m.kind() == Move::promotion) s += "pnbrqk"[m.promoted()];
  return s;
}

std::optional<Move> read_uci(const Position& pos, std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  for (Move m : legal_moves(pos))
    if (write_uci(m) == text) return m;
  return std::nullopt;
}

}  // namespace ruitbord::chess
