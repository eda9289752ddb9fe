#pragma once
// The moves one side may make, as the rule routines decide them.
#include <vector>

#include "board/board.h"
#include "board/stukken.h"

namespace ruitbord {

struct Zetkeuze {
  int van = 0;
  int naar = 0;
  bool operator==(const Zetkeuze&) const = default;
};

// True when the rule of the piece on van, by its exact kind and colour as
// placing checks it, allows van -> naar and naar does not hold a piece of
// the mover's own colour.
bool toegestaan(const Bord& bord, int van, int naar);

// Every allowed move of one colour, from square 11 up and for each piece
// its destinations from 11 up.
std::vector<Zetkeuze> toegestane_zetten(const Bord& bord, Kleur kleur);

}  // namespace ruitbord
