// Many single-player games of random White moves against the opponent,
// through the click handler, with no window.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "stelling.h"

namespace ruitbord::test {
namespace {

// Whether the rule routine for the piece on van allows van -> naar, as the
// click handler's first check decides it.
bool regel_staat_toe(TestPartij& p, int van, int naar) {
  Spel& s = p.s;
  Regels& r = p.partij.regels;
  s.van = van;
  s.naar = naar;
  s.fout = 0;
  const std::string& code = s.bord[van];
  if (bevat(code, "pionw")) r.pionw();
  else if (bevat(code, "pionz")) r.pionz();
  else if (bevat(code, "loper")) r.loperz();
  else if (bevat(code, "toren")) r.toren();
  else if (bevat(code, "paard")) r.paard();
  else if (bevat(code, "koningin")) r.koningin();
  else if (bevat(code, "koning")) r.koning();
  const bool goed = s.fout != 1;
  s.fout = 0;
  return goed;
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
    if (bevat(p.s.bord[i], "w")) witte.push_back(i);
  if (witte.empty()) return std::nullopt;
  auto mag = [&](int van, int naar) {
    return !bevat(p.s.bord[naar], "w") && regel_staat_toe(p, van, naar);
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
  TestPartij p;
  // A folder that does not exist: the log fails once and is not tried
  // again, so the games run without writing files.
  p.s.programmamap = p.map.str() + "/ontbreekt";
  p.s.spelers = 1;
  for (int partij = 0; partij < 2000; ++partij) {
    p.scherm = Recorder{};
    p.partij.kern.new_();
    while (p.s.List1.size() + p.s.List2.size() < 300) {
      const auto zet = witte_zet(p, toeval);
      if (!zet) break;
      const auto witte_zetten = p.s.List1.size();
      p.zet(zet->first, zet->second);
      ASSERT_EQ(p.s.fout, 0) << "game " << partij;
      ASSERT_EQ(p.s.klik, 0) << "game " << partij;
      ASSERT_EQ(p.s.beurt, "wit") << "game " << partij;
      ASSERT_TRUE(samenhangend(p.s.bord)) << "game " << partij;
      if (p.s.partij_uit) break;  // a king was taken
      ASSERT_EQ(p.s.List1.size(), witte_zetten + 1) << "game " << partij;
    }
  }
}

}  // namespace
}  // namespace ruitbord::test
