#include "opponent/schaakwaardering.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace ruitbord::schaak {

using namespace chess;

namespace {

// How far a square lies from the centre: 0 for d4-e5, 3 for the edge.
constexpr int ring(Square s) {
  const int f = file_of(s) * 2 - 7, r = rank_of(s) * 2 - 7;
  return (std::max(f < 0 ? -f : f, r < 0 ? -r : r) - 1) / 2;
}

// The worth of a square to a white piece, in the middle game and in the
// ending; Black reads the tables with the ranks turned over.
struct Tafels {
  int midden[6][64];
  int eind[6][64];
};

constexpr Tafels maak_tafels() {
  Tafels t{};
  constexpr int kPaard[4] = {20, 10, 0, -30};
  constexpr int kLoper[4] = {10, 5, 0, -10};
  constexpr int kDame[4] = {5, 3, 0, -5};
  constexpr int kKoningEind[4] = {30, 15, 0, -25};
  constexpr int kPionVooruit[8] = {0, 0, 5, 10, 20, 35, 60, 0};
  constexpr int kPionVooruitEind[8] = {0, 0, 10, 20, 35, 60, 100, 0};
  for (Square s = 0; s < 64; ++s) {
    const int f = file_of(s), r = rank_of(s), k = ring(s);
    const bool midden_lijn = f == 3 || f == 4;
    // Pawns: forward, the centre pawns most in the opening.
    t.midden[pawn][s] = kPionVooruit[r] + (midden_lijn ? (r == 1 ? -10 : r <= 4 ? 10 * (r - 1) : 10) : 0);
    t.eind[pawn][s] = kPionVooruitEind[r];
    t.midden[knight][s] = t.eind[knight][s] = kPaard[k];
    t.midden[bishop][s] = t.eind[bishop][s] = kLoper[k];
    // Rooks: the seventh rank, and the centre files in the middle game.
    t.midden[rook][s] = (r == 6 ? 20 : 0) + (midden_lijn ? 5 : 0);
    t.eind[rook][s] = r == 6 ? 20 : 0;
    t.midden[queen][s] = t.eind[queen][s] = kDame[k];
    // The king: behind its pawns on a wing while the pieces are on, in
    // the centre when they are off.
    t.midden[king][s] = r == 0 ? (f == 1 || f == 2 || f == 6 ? 20 : f == 0 || f == 7 ? 10 : 0)
                               : -20 * std::min(r, 3);
    t.eind[king][s] = kKoningEind[k];
  }
  return t;
}

constexpr Tafels kTafels = maak_tafels();

// The material that sets the phase: 24 with all pieces on, 0 with none.
constexpr int kFasegewicht[6] = {0, 1, 1, 2, 4, 0};
constexpr int kVolleFase = 24;
constexpr int kLoperpaar = 30;

struct Telling {
  int midden = 0, eind = 0, materiaal = 0, fase = 0;
};

Telling tel(const Position& pos, Color c) {
  Telling t;
  const Square spiegel = c == white ? 0 : 56;
  for (int type = pawn; type <= king; ++type) {
    Bitboard b = pos.pieces(c, PieceType(type));
    const int aantal = std::popcount(b);
    t.materiaal += aantal * kStukwaarde[type];
    t.fase += aantal * kFasegewicht[type];
    while (b) {
      const Square s = pop_lowest(b) ^ spiegel;
      t.midden += kTafels.midden[type][s];
      t.eind += kTafels.eind[type][s];
    }
  }
  if (std::popcount(pos.pieces(c, bishop)) >= 2) t.midden += kLoperpaar, t.eind += kLoperpaar;
  return t;
}

// Against a bare king: the lone king is driven to the edge and the other
// king comes near, which is how the mate is made.
int naar_de_rand(Square eenzaam, Square jager) {
  const int afstand = std::abs(file_of(eenzaam) - file_of(jager)) + std::abs(rank_of(eenzaam) - rank_of(jager));
  return ring(eenzaam) * 30 + (14 - afstand) * 6;
}

}  // namespace

int waardeer(const Position& pos) {
  const Telling w = tel(pos, white), z = tel(pos, black);
  const int fase = std::min(w.fase + z.fase, kVolleFase);
  const int midden = w.midden - z.midden, eind = w.eind - z.eind;
  int score = w.materiaal - z.materiaal + (midden * fase + eind * (kVolleFase - fase)) / kVolleFase;
  const Square wk = pos.king_square(white), zk = pos.king_square(black);
  if (pos.pieces(black) == pos.pieces(black, king) && w.materiaal >= kStukwaarde[rook])
    score += naar_de_rand(zk, wk);
  if (pos.pieces(white) == pos.pieces(white, king) && z.materiaal >= kStukwaarde[rook])
    score -= naar_de_rand(wk, zk);
  return pos.side_to_move() == white ? score : -score;
}

}  // namespace ruitbord::schaak
