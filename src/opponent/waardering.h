#pragma once
// The Hard level's judgement of a position: material, with the king worth
// far more than all other pieces together, plus a table per piece kind of
// what each square is worth to it.
#include <array>

#include "opponent/zoekbord.h"

namespace ruitbord::zoek {

// Worth of each kind, indexed by Soort. The king outweighs the sum of all
// other pieces of a side (8 pawns, 2 knights, 2 bishops, 2 rooks, a queen).
constexpr std::array<int, 7> kWaarde = {0, 100, 320, 330, 500, 900, 20000};

// Score of the position for the side to move, in hundredths of a pawn.
int waardeer(const Zoekbord& b);

}  // namespace ruitbord::zoek
