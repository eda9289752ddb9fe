#include "opponent/schaakmakkelijk.h"

#include <random>

#include "chess/game_end.h"
#include "chess/movegen.h"
#include "opponent/schaakwaardering.h"

namespace ruitbord::schaak {

using namespace chess;

namespace {

// The chance mixed into each move's worth: more than a rook, so that a
// free piece is taken only now and then, a free queen mostly.
constexpr unsigned kToeval = 1000;

int materiaal_winst(const Position& pos, Move m) {
  const Piece doel = pos.piece_on(m.to());
  int w = doel != no_piece ? kStukwaarde[type_of(doel)] : m.kind() == Move::en_passant ? kStukwaarde[pawn] : 0;
  if (m.kind() == Move::promotion) w += kStukwaarde[m.promoted()] - kStukwaarde[pawn];
  return w;
}

}  // namespace

std::optional<Move> makkelijke_zet(const Position& pos, std::uint32_t zaad) {
  const MoveList zetten = legal_moves(pos);
  if (zetten.size == 0) return std::nullopt;
  std::mt19937 toeval(zaad);
  const bool ziet_mat = toeval() % 2 == 0;
  Move beste = zetten.moves[0];
  long beste_score = -1;
  for (const Move m : zetten) {
    if (ziet_mat && is_checkmate(pos.after(m))) return m;
    const long score = materiaal_winst(pos, m) + long(toeval() % kToeval);
    if (score > beste_score) {
      beste_score = score;
      beste = m;
    }
  }
  return beste;
}

}  // namespace ruitbord::schaak
