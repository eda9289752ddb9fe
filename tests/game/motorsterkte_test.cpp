// What an engine is told for each strength: its options and the limits of
// each move, by what it offers.
#include <gtest/gtest.h>

#include "game/motorkeuze.h"
#include "game/motorsterkte.h"

namespace ruitbord {
namespace {

using motor::Protocol;
using motor::StrengthOptions;
using Opties = std::vector<std::pair<std::string, std::string>>;

// As Stockfish 16 says it.
const StrengthOptions kStockfish{true, {{1320, 3190}}, {{0, 20}}};
const StrengthOptions kAlleenSkill{false, std::nullopt, {{0, 20}}};
const StrengthOptions kNiets{};

TEST(Motorsterkte, EachStrengthByWhatTheEngineOffers) {
  struct Geval {
    int sterkte;
    Protocol protocol;
    StrengthOptions opties;
    Opties uci;
    std::optional<std::uint64_t> nodes;
    std::optional<int> diepte;
    std::int64_t denktijd;
  };
  const Geval gevallen[] = {
      // The Elo limit where it is offered, from its lowest to its highest.
      {1, Protocol::uci, kStockfish, {{"UCI_LimitStrength", "true"}, {"UCI_Elo", "1320"}, {"Skill Level", "20"}}, {}, {}, 500},
      {10, Protocol::uci, kStockfish, {{"UCI_LimitStrength", "true"}, {"UCI_Elo", "2255"}, {"Skill Level", "20"}}, {}, {}, 500},
      {19, Protocol::uci, kStockfish, {{"UCI_LimitStrength", "true"}, {"UCI_Elo", "3190"}, {"Skill Level", "20"}}, {}, {}, 500},
      // Full strength lifts the limit an earlier game set.
      {20, Protocol::uci, kStockfish, {{"UCI_LimitStrength", "false"}, {"Skill Level", "20"}}, {}, {}, 1000},
      // Else the skill level.
      {1, Protocol::uci, kAlleenSkill, {{"Skill Level", "0"}}, {}, {}, 500},
      {19, Protocol::uci, kAlleenSkill, {{"Skill Level", "20"}}, {}, {}, 500},
      {20, Protocol::uci, kAlleenSkill, {{"Skill Level", "20"}}, {}, {}, 1000},
      // Else a node limit.
      {1, Protocol::uci, kNiets, {}, 50, {}, 500},
      {2, Protocol::uci, kNiets, {}, 80, {}, 500},
      {19, Protocol::uci, kNiets, {}, 73890, {}, 500},
      {20, Protocol::uci, kNiets, {}, {}, {}, 1000},
      // CECP: the depth.
      {1, Protocol::cecp, kNiets, {}, {}, 1, 500},
      {19, Protocol::cecp, kNiets, {}, {}, 10, 500},
      {20, Protocol::cecp, kNiets, {}, {}, {}, 1000},
      // Out of range is held to the ends.
      {0, Protocol::cecp, kNiets, {}, {}, 1, 500},
      {99, Protocol::cecp, kNiets, {}, {}, {}, 1000},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE("strength " + std::to_string(g.sterkte) + (g.protocol == Protocol::uci ? " uci" : " cecp"));
    const Motorinstelling m = motorsterkte(g.sterkte, g.protocol, g.opties);
    EXPECT_EQ(m.opties, g.uci);
    EXPECT_EQ(m.limieten.nodes, g.nodes);
    EXPECT_EQ(m.limieten.depth, g.diepte);
    EXPECT_EQ(m.limieten.movetime_ms, g.denktijd);
    EXPECT_FALSE(m.limieten.clocks);
  }
}

// With the clocks running the clocks decide the time; the strength's own
// limit stays.
TEST(Motorsterkte, ClocksReplaceTheTimePerMove) {
  const engine::uci::Clocks klokken{60000, 55000, 2000, 2000};
  const motor::Limits l = met_klokken(motorsterkte(1, Protocol::cecp, kNiets).limieten, klokken);
  EXPECT_FALSE(l.movetime_ms);
  EXPECT_EQ(l.depth, 1);
  ASSERT_TRUE(l.clocks);
  EXPECT_EQ(l.clocks->black_ms, 55000);
}

}  // namespace
}  // namespace ruitbord
