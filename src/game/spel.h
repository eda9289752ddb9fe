#pragma once
// The game state: every variable of the game under its own name. The
// game's parts read and write it directly; it holds no screen and no file.
#include <array>
#include <string>

#include "board/board.h"
#include "board/getal.h"
#include "board/stukken.h"

namespace ruitbord {

struct Spel {
  Bord bord;
  Bord vorig_bord;  // the board before the last destination click (undo)
  Getal van, naar;  // not set until the first click
  Getal klik = 0;   // 0: the next click chooses a piece, 1: its destination
  Getal fout = 0;   // 1: the move under test is not allowed
  std::string beurt = "wit";
  int spelers = 2;  // 1: the computer plays Black, 2: two people
  int demo = 0;     // the demo entry played last; 0: no demo loaded
  std::string bestandsnaam;      // the game file last saved to
  std::array<int, 3> rokade{};   // slot 1 Black, slot 2 White: 1 = may no longer castle
  std::string geslagen;          // the code of the piece captured last
  std::string reserve1, reserve2;
  // The captured-piece counters, as the captured pieces window shows them.
  std::array<int, kAantalTellers> tellers{};
};

}  // namespace ruitbord
