#pragma once
// The moves one side may make, as the rule routines decide them.
#include <vector>

#include "core/spel.h"
#include "rules/regels.h"

namespace ruitbord {

struct Zetkeuze {
  int van = 0;
  int naar = 0;
  bool operator==(const Zetkeuze&) const = default;
};

// The rule routine that checks a move of the piece with this code, by its
// exact kind and colour as placing a piece checks it; nullptr for "".
using Regel = void (Regels::*)();
Regel regel_voor(const std::string& code);

// True when the rule routine of the piece on van allows van -> naar and
// naar does not hold a piece of the mover's own colour. Uses van, naar and
// fout of the game and puts them back as they were.
bool toegestaan(Spel& s, Regels& r, int van, int naar);

// Every allowed move of one colour ('w' or 'z'), from square 11 up and for
// each piece its destinations from 11 up.
std::vector<Zetkeuze> toegestane_zetten(Spel& s, Regels& r, char kleur);

}  // namespace ruitbord
