#pragma once
// How the computer judges a position of standard chess: material, what each
// square is worth to each kind of piece (the king's table turns from shelter
// to the centre as the pieces come off), and, against a lone king, the drive
// to the edge that brings the mate.
#include <array>

#include "chess/position.h"

namespace ruitbord::schaak {

// Worth of each piece type in hundredths of a pawn, indexed by
// chess::PieceType; the king is not counted.
inline constexpr std::array<int, 7> kStukwaarde = {100, 320, 330, 500, 900, 0, 0};

// The score for the side to move, in hundredths of a pawn.
int waardeer(const chess::Position& pos);

}  // namespace ruitbord::schaak
