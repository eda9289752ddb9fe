// One position following another by a single move of one side.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/opvolging.h"

namespace ruitbord {
namespace {

// Fills every slot, including those that are no square, with its starting code, giving the
// position a new game begins from.
Bord begin() {
  Bord b;
  for (int i = 0; i < kBordSlots; ++i) b.zet(i, begincode(i));
  return b;
}

using Wijzigingen = std::vector<std::pair<int, const char*>>;
// Takes the board by value and applies the changes in order; an empty code clears the square.
Bord met(Bord b, const Wijzigingen& w) {
  for (const auto& [veld, code] : w) b.zet(veld, code);
  return b;
}

TEST(Opvolging, OneMoveOrCastleOfTheSideFollows) {
  const Bord start = begin();
  // Clearing 21 and 31 frees the path for the king's 41-to-21 and the rook's 11-to-31 castle.
  const Bord vrij = met(start, {{21, ""}, {31, ""}});  // White may castle
  // No black piece can take White's king here.
  const Bord koning_veilig = met(Bord{}, {{41, "koningw"}, {34, "paardz1"}, {88, "koningz"}});
  struct Geval {
    const char* naam;
    Bord voor, na;
    Kleur kant;
    bool volgt;
  };
  // The castle over a piece uses the same after-board as the castle but starts from the full
  // start, so only the free path decides. The last case shows that a jump to the starting position
  // needs a king the side could take.
  const Geval gevallen[] = {
      {"a pawn's double step", start, met(start, {{52, ""}, {54, "pionw5"}}), Kleur::wit, true},
      {"a knight's jump", start, met(start, {{78, ""}, {66, "paardz2"}}), Kleur::zwart, true},
      {"a move of the other side", start, met(start, {{57, ""}, {55, "pionz5"}}), Kleur::wit,
       false},
      {"a move the rules refuse", start, met(start, {{52, ""}, {55, "pionw5"}}), Kleur::wit, false},
      {"a piece that appears", start, met(start, {{44, "koninginw"}}), Kleur::wit, false},
      {"two moves", start, met(start, {{52, ""}, {54, "pionw5"}, {57, ""}, {55, "pionz5"}}),
       Kleur::wit, false},
      {"no move at all", start, start, Kleur::wit, false},
      {"a castle", vrij, met(vrij, {{41, ""}, {11, ""}, {21, "koningw"}, {31, "torenw1"}}),
       Kleur::wit, true},
      {"a castle over a piece", start,
       met(start, {{41, ""}, {11, ""}, {21, "koningw"}, {31, "torenw1"}}), Kleur::wit, false},
      {"a capture", met(start, {{54, "pionw5"}, {52, ""}, {65, "pionz6"}, {67, ""}}),
       met(start, {{52, ""}, {67, ""}, {65, "pionw5"}}), Kleur::wit, true},
      {"a new game without a king to take", koning_veilig, start, Kleur::zwart, false},
  };
  // The arguments are the position before, the position after, and the side whose single move must
  // lead from one to the other.
  for (const Geval& g : gevallen) EXPECT_EQ(volgt_op(g.voor, g.na, g.kant), g.volgt) << g.naam;
}

TEST(Opvolging, ANewGameFollowsWhenTheSideCouldTakeTheKing) {
  const Bord voor = met(Bord{}, {{41, "koningw"}, {53, "paardz1"}, {88, "koningz"}});
  Bord start;
  for (int i = 0; i < kBordSlots; ++i) start.zet(i, begincode(i));
  // The same jump to the start counts only for the side that could take, and only while the knight
  // is in reach: on 58 it cannot get to 41.
  EXPECT_TRUE(volgt_op(voor, start, Kleur::zwart));   // 53 -> 41 is a knight's jump
  EXPECT_FALSE(volgt_op(voor, start, Kleur::wit));
  const Bord ver = met(Bord{}, {{41, "koningw"}, {58, "paardz1"}, {88, "koningz"}});
  EXPECT_FALSE(volgt_op(ver, start, Kleur::zwart));
}

}  // namespace
}  // namespace ruitbord
