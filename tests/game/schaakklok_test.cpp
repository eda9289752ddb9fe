// The chess clocks as a scenario in milliseconds: whose clock runs, the
// increment after a move, standing still, and the fall of a flag.
#include <gtest/gtest.h>

#include "game/schaakklok.h"

namespace ruitbord {
namespace {

constexpr Kleur W = Kleur::wit, Z = Kleur::zwart;

TEST(Schaakklok, AGameOfMovesAndAFlag) {
  Schaakklok klok({1, 2});  // one minute, two seconds a move
  EXPECT_EQ(klok.stand(0), (Klokstand{60000, 60000, std::nullopt}));
  // What happens at each moment, and what the clocks show after it.
  enum class Stap { loop_wit, zet, stop, lees };
  const struct {
    std::int64_t nu;
    Stap stap;
    Klokstand daarna;
    std::optional<Kleur> gevallen;
  } stappen[] = {
      {1000, Stap::loop_wit, {60000, 60000, W}, {}},
      {4000, Stap::lees, {57000, 60000, W}, {}},
      {11000, Stap::zet, {52000, 60000, Z}, {}},  // 10 s used, 2 s back
      {41000, Stap::zet, {52000, 32000, W}, {}},
      {41000, Stap::stop, {52000, 32000, std::nullopt}, {}},
      {99000, Stap::lees, {52000, 32000, std::nullopt}, {}},  // nothing runs while stopped
      {100000, Stap::loop_wit, {52000, 32000, W}, {}},
      {151999, Stap::lees, {1, 32000, W}, {}},
      {152000, Stap::lees, {0, 32000, W}, W},
      {170000, Stap::zet, {0, 32000, W}, W},  // a fallen flag takes no more moves
  };
  for (const auto& s : stappen) {
    SCOPED_TRACE(s.nu);
    switch (s.stap) {
      case Stap::loop_wit: klok.laat_lopen(W, s.nu); break;
      case Stap::zet: klok.zet_gedaan(s.nu); break;
      case Stap::stop: klok.stop(s.nu); break;
      case Stap::lees: break;
    }
    EXPECT_EQ(klok.stand(s.nu), s.daarna);
    EXPECT_EQ(klok.gevallen(s.nu), s.gevallen);
  }
}

// The side to move's clock runs after an undo; it keeps what it had.
TEST(Schaakklok, AnotherSideRunsWithoutAnIncrement) {
  Schaakklok klok({3, 2});
  klok.laat_lopen(W, 0);
  klok.zet_gedaan(5000);  // White: 180 - 5 + 2
  klok.laat_lopen(W, 8000);  // Black's 3 s charged, White's clock runs again
  EXPECT_EQ(klok.stand(9000), (Klokstand{176000, 177000, W}));
  klok.zet_terug();
  EXPECT_EQ(klok.stand(9000), (Klokstand{180000, 180000, std::nullopt}));
}

}  // namespace
}  // namespace ruitbord
