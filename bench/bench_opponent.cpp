// One turn of the computer opponent: after White's first move 52 to 54,
// and on a crowded middle game where the turn runs through every step
// (threat, no taker, no safe flight, no capture, a quiet move from the
// list). Only the call of opponent is timed; the position is put back
// between turns.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/partij.h"
#include "stil_scherm.h"

namespace ruitbord {
namespace {

// Counts what the opponent shows; draws nothing.
class TelScherm : public StilScherm {
 public:
  int piepjes = 0;
  int sporen = 0;
  int zwarte_zetten = 0;

  void piep() override { ++piepjes; }
  void zetlijst_toevoegen(int lijst, const std::string&) override {
    if (lijst == 2) ++zwarte_zetten;
  }
  void spoor(const std::string&) override { ++sporen; }
};

using Stelling = std::vector<std::pair<int, std::string>>;

// Black to move in a middle game of 30 pieces: the knight on C3 threatens
// the king on B5, nothing takes the knight, every flight of the king is
// attacked, no black piece can capture, and the list is played.
const Stelling kMiddenspel = {
    {13, "pionw1"},  {17, "pionz1"},    {18, "torenz1"},  {21, "torenw1"}, {25, "koningz"},
    {28, "paardz1"}, {31, "loperw3"},   {33, "paardw1"},  {35, "pionz2"},  {36, "pionz3"},
    {38, "loperz1"}, {41, "koningw"},   {42, "pionw4"},   {46, "pionz4"},  {54, "pionw5"},
    {57, "pionz5"},  {58, "koninginz"}, {61, "loperw2"},  {63, "pionw6"},  {65, "pionz6"},
    {68, "loperz2"}, {71, "paardw2"},   {72, "pionw7"},   {76, "koninginw"}, {77, "pionz7"},
    {78, "paardz2"}, {81, "torenw2"},   {85, "pionw8"},   {87, "pionz8"},  {88, "torenz2"},
};

struct Tafel {
  TelScherm scherm;
  Partij partij{scherm, "/nonexistent", geen_post()};
  Spel& s = partij.spel;
  Bord begin;

  explicit Tafel(const Bord& stelling) : begin(stelling) {
    s.zet_spelers(1);
    klaarzetten();
  }
  void klaarzetten() {
    s.stel_op(begin);
    s.geef_beurt(Kleur::zwart);
    s.wis_fout();
  }
};

void beurt(benchmark::State& state, const Bord& stelling, int verwachte_piepjes,
           int verwachte_sporen) {
  Tafel t(stelling);
  // One turn first, to make sure the position takes the intended road.
  t.partij.niveaus.opponent();
  if (t.scherm.piepjes != verwachte_piepjes || t.scherm.sporen != verwachte_sporen ||
      t.scherm.zwarte_zetten != 1) {
    state.SkipWithError("the turn did not take the intended road");
    return;
  }
  for (auto _ : state) {
    t.klaarzetten();
    const auto van = std::chrono::steady_clock::now();
    t.partij.niveaus.opponent();
    const auto tot = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(tot - van).count());
  }
}

Bord na_52_54() {
  Bord b = beginstelling();
  b.zet(54, b[52]);
  b.zet(52, "");
  return b;
}

Bord middenspel() {
  Bord b;
  for (const auto& [veld, code] : kMiddenspel) b.zet(veld, code);
  return b;
}

void BM_Opponent_NaE2E4(benchmark::State& state) { beurt(state, na_52_54(), 2, 0); }
void BM_Opponent_Middenspel(benchmark::State& state) { beurt(state, middenspel(), 2, 1); }

BENCHMARK(BM_Opponent_NaE2E4)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_Opponent_Middenspel)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ruitbord

BENCHMARK_MAIN();
