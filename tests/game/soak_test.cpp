// Many single-player games of random White moves against the opponent,
// through the click handler, with no window.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/recorder.h"
#include "opponent/stelling.h"
#include "rules/regels.h"

namespace ruitbord::test {
namespace {

// Whether the rule routine for the piece on van allows van -> naar, as the
// click handler's first check decides it.
bool regel_staat_toe(TestPartij& p, int van, int naar) {
  const auto regel = klikregel(p.s.bord()[van]);
  return !regel || regels::mag(*regel, p.s.bord(), van, naar);
}

std::vector<int> velden() {
  std::vector<int> v;
  for (int i = 11; i <= 88; ++i)
    if (is_veld(i)) v.push_back(i);
  return v;
}

// A random White move that the rules allow and that takes no White piece;
// nothing when White has none.
std::optional<std::pair<int, int>> witte_zet(TestPartij& p, std::mt19937& toeval) {
  static const std::vector<int> alle = velden();
  std::vector<int> witte;
  for (int i : alle)
    if (bevat(p.s.bord()[i], "w")) witte.push_back(i);
  if (witte.empty()) return std::nullopt;
  auto mag = [&](int van, int naar) {
    return !bevat(p.s.bord()[naar], "w") && regel_staat_toe(p, van, naar);
  };
  for (int poging = 0; poging < 400; ++poging) {
    const int van = witte[toeval() % witte.size()];
    const int naar = alle[toeval() % alle.size()];
    if (mag(van, naar)) return std::pair{van, naar};
  }
  std::vector<std::pair<int, int>> zetten;
  for (int van : witte)
    for (int naar : alle)
      if (mag(van, naar)) zetten.emplace_back(van, naar);
  if (zetten.empty()) return std::nullopt;
  return zetten[toeval() % zetten.size()];
}

::testing::AssertionResult samenhangend(const Bord& bord) {
  std::set<std::string> codes;
  int stukken = 0;
  for (int i = 0; i < kBordSlots; ++i) {
    const std::string& code = bord[i];
    if (!is_veld(i)) {
      if (!code.empty()) return ::testing::AssertionFailure() << "slot " << i << " holds " << code;
      continue;
    }
    if (code.empty()) continue;
    ++stukken;
    if (!codes.insert(code).second) return ::testing::AssertionFailure() << code << " twice";
  }
  if (stukken > 32) return ::testing::AssertionFailure() << stukken << " pieces";
  return ::testing::AssertionSuccess();
}

TEST(Duurproef, TwoThousandGamesAgainstTheOpponent) {
  std::mt19937 toeval(19980);
  // A folder that does not exist: the log fails once and is not tried
  // again, so the games run without writing files.
  TijdelijkeMap map;
  TestPartij p(map.str() + "/ontbreekt");
  p.s.zet_spelers(1);
  for (int partij = 0; partij < 2000; ++partij) {
    p.scherm = Recorder{};
    p.partij.opstelling.nieuw_spel();
    while (p.scherm.lijst1.size() + p.scherm.lijst2.size() < 300) {
      const auto zet = witte_zet(p, toeval);
      if (!zet) break;
      const auto witte_zetten = p.scherm.lijst1.size();
      p.zet(zet->first, zet->second);
      ASSERT_EQ(p.s.fout(), 0) << "game " << partij;
      ASSERT_EQ(p.s.klik(), 0) << "game " << partij;
      ASSERT_EQ(p.s.beurt().tekst(), "wit") << "game " << partij;
      ASSERT_TRUE(samenhangend(p.s.bord())) << "game " << partij;
      if (!p.scherm.meldingen.empty()) break;  // a king was taken
      ASSERT_EQ(p.scherm.lijst1.size(), witte_zetten + 1) << "game " << partij;
    }
  }
}

}  // namespace
}  // namespace ruitbord::test
