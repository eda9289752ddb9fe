#pragma once
// A compact copy of the board for the Hard level's search: one small number
// per square, make and undo, and a move generator that follows the rule
// routines (no check, no castling, no en passant, no pawn exchange; a pawn
// on its last row cannot move).
#include <array>
#include <cstdint>

#include "board/board.h"

namespace ruitbord::zoek {

// Pieces: White positive, Black negative, 0 empty; kRand off the board.
enum Soort : std::int8_t { kLeeg = 0, kPion = 1, kPaard, kLoper, kToren, kDame, kKoning, kRand };
constexpr int kWit = 1;
constexpr int kZwart = -1;

// A move packed as van | naar << 8.
using Zet = std::uint16_t;
constexpr Zet maak_zet(int van, int naar) { return static_cast<Zet>(van | (naar << 8)); }
constexpr int van_van(Zet z) { return z & 0xff; }
constexpr int naar_van(Zet z) { return z >> 8; }

// Room for every move of any board a game file can hold (64 queens at
// most 27 moves each would need more; such a board keeps the first 1024).
struct Zetlijst {
  static constexpr int kRuimte = 1024;
  std::array<Zet, kRuimte> zet;
  int aantal = 0;
  void voeg(int van, int naar) {
    if (aantal < kRuimte) zet[static_cast<unsigned>(aantal++)] = maak_zet(van, naar);
  }
};

class Zoekbord {
 public:
  // The pieces of the game board; codes are read by their kind and colour
  // words, anything else counts as empty.
  static Zoekbord van_bord(const Bord& bord, int aan_zet);

  Zoekbord();
  int op(int veld) const { return v_[static_cast<unsigned>(veld + kMarge)]; }
  void zet_stuk(int veld, int stuk);
  int aan_zet() const { return aan_zet_; }
  std::uint64_t sleutel() const { return sleutel_; }

  // Every move of the side to move; with alleen_slagen only the captures.
  // Never a capture of one's own piece.
  void zetten(Zetlijst& lijst, bool alleen_slagen) const;

  // Plays a move and gives the piece it took (kLeeg when none); terug
  // undoes it with that piece.
  int doe(Zet z);
  void terug(Zet z, int geslagen);
  // Passes the turn without moving (for the search only).
  void pas();

 private:
  static constexpr int kMarge = 10;  // room for the widest jump from a square
  std::array<std::int8_t, 120> v_{};
  int aan_zet_ = kWit;
  std::uint64_t sleutel_ = 0;
};

// Hash keys of a piece on a square and of Black to move.
std::uint64_t stuk_sleutel(int stuk, int veld);
std::uint64_t zwart_sleutel();

}  // namespace ruitbord::zoek
