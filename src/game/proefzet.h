#pragma once
// A destination click tried on a copy of the game (proef: trial), with a
// screen that shows nothing: what the click handler would make of the move
// van -> naar, without touching the game. The link judges the other
// computer's moves this way before it plays them.
#include "game/spel.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

struct Proefzet {
  Zetuitslag uitslag;  // placed, refused, or it took a king
  Spel na;             // the copy afterwards
};

class Spelregels;

// Ruitbord's destination click: the snapshot, the rule, plaatsstuk, and for
// a refused move the handler's klik and fout back at 0; not the log, the
// turn or the computer's reply. A move that takes a king starts the copy's
// new game from the rules' starting position.
Proefzet proefzet(const Spelregels& regels, const Spel& s, int van, int naar);

}  // namespace ruitbord
