// Every (van, naar) pair of the board through each rule routine, on the
// starting position and on a crowded middle game. The "per_call" counter is
// the time of one rule call.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stil_scherm.h"
#include "game/regelroutine.h"

namespace ruitbord {
namespace {

void startstelling(Bord& b) { b = beginstelling(); }

// A crowded middle game: 28 pieces, most of them off their start squares.
void middenspel(Bord& b) {
  b.wis();
  const std::pair<int, const char*> stukken[] = {
      {11, "torenw1"},   {31, "loperw3"},  {41, "koningw"},   {71, "paardw2"},
      {81, "torenw2"},   {12, "pionw1"},   {22, "pionw2"},    {33, "paardw1"},
      {43, "pionw4"},    {54, "pionw5"},   {63, "loperw2"},   {72, "pionw7"},
      {73, "pionw6"},    {82, "pionw8"},   {53, "koninginw"}, {18, "torenz1"},
      {38, "loperz1"},   {48, "koningz"},  {58, "koninginz"}, {88, "torenz2"},
      {17, "pionz1"},    {27, "pionz2"},   {36, "paardz1"},   {45, "pionz4"},
      {55, "pionz5"},    {66, "paardz2"},  {77, "pionz7"},    {64, "loperz2"},
  };
  for (const auto& [veld, code] : stukken) b.zet(veld, code);
}

std::vector<int> velden() {
  std::vector<int> v;
  for (int n = 11; n <= 88; ++n)
    if (is_veld(n)) v.push_back(n);
  return v;
}

// As the game calls a rule: on van, naar and bord, setting fout.
void alle_paren(benchmark::State& state, Regel regel, void (*opstellen)(Bord&)) {
  Spel s;
  Bord bord;
  opstellen(bord);
  s.stel_op(bord);
  const std::vector<int> v = velden();
  for (auto _ : state) {
    for (int van : v) {
      for (int naar : v) {
        s.neem_zet(van, naar);
        s.wis_fout();
        regelroutine(s, regel);
        benchmark::DoNotOptimize(s.fout());
      }
    }
  }
  const auto paren = static_cast<double>(v.size() * v.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paren));
  state.counters["per_call"] = benchmark::Counter(
      paren, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#define RUITBORD_REGEL(naam)                                                       \
  void naam##_start(benchmark::State& st) { alle_paren(st, Regel::naam, startstelling); } \
  void naam##_midden(benchmark::State& st) { alle_paren(st, Regel::naam, middenspel); }   \
  BENCHMARK(naam##_start);                                                         \
  BENCHMARK(naam##_midden);

RUITBORD_REGEL(pionw)
RUITBORD_REGEL(pionz)
RUITBORD_REGEL(paard)
RUITBORD_REGEL(loperz)
RUITBORD_REGEL(toren)
RUITBORD_REGEL(koningin)
RUITBORD_REGEL(koning)

}  // namespace
}  // namespace ruitbord

BENCHMARK_MAIN();
