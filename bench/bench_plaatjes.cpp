// Drawing the pieces' layers, as the start-up does before the board's first
// paint: each kind white, black on a white square and black on a black
// square, at the board's square size.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/plaatjes.h"

namespace {

using namespace ruitbord;

constexpr Soort kSoorten[] = {Soort::pion, Soort::paard, Soort::loper, Soort::toren, Soort::koning, Soort::koningin};

// state.range(0): the side in pixels; range(1): 0 white, 1 black on white,
// 2 black on black. One iteration draws all six kinds.
void BM_Stuklagen(benchmark::State& state) {
  const int zijde = static_cast<int>(state.range(0));
  const bool wit = state.range(1) == 0, op_zwart = state.range(1) == 2;
  for (auto _ : state)
    for (const Soort s : kSoorten) benchmark::DoNotOptimize(teken_stuklaag(s, wit, op_zwart, zijde, 1.0));
}
BENCHMARK(BM_Stuklagen)->ArgsProduct({{57, 72}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
