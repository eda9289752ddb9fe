// A move across the link: from the destination click at one computer until
// the other computer's board shows the piece on its new square, two games
// in one process linked over TCP on the loopback interface. The first
// click is not timed. Four knight moves that undo each other keep the game
// going, the two sides taking turns, each move with its log line. Reports the median and the 99th
// percentile over all moves ("median_ms", "p99_ms"); the targets are 5 ms
// and 20 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "game/partij.h"
#include "transport/koppelaar.h"
#include "stil_scherm.h"

namespace ruitbord {
namespace {

// Notes the moment a piece's picture lands on the square it waits for.
class KijkScherm : public StilScherm {
 public:
  int veld = 0;
  bool gezien = false;
  void plaatje(int v, Plaatje p) override {
    if (v == veld && stuk_op_plaatje(p)) gezien = true;
  }
};

// Runs the event loop until `klaar` holds, at most 5 s; false after that.
template <typename F>
bool draai_tot(F klaar) {
  QTimer wekker;  // wakes the loop should nothing else come
  wekker.start(100);
  QElapsedTimer t;
  t.start();
  while (!klaar()) {
    if (t.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void BM_ZetOverDeLijn(benchmark::State& state) {
  QTemporaryDir map_a, map_b;
  KijkScherm scherm_a, scherm_b;
  Partij a(scherm_a, map_a.path().toStdString(), geen_post()), b(scherm_b, map_b.path().toStdString(), geen_post());
  a.opstelling.opstelling();
  b.opstelling.opstelling();
  // A machine moves far faster than the players the flood rule is made
  // for.
  a.koppeling.tijden.vloed = b.koppeling.tijden.vloed = 1 << 30;
  Koppelaar net_a(a.koppeling), net_b(b.koppeling);
  if (net_a.wachten_tcp(0, "271828")) return state.SkipWithError("cannot listen");
  net_b.bellen_tcp("127.0.0.1:" + std::to_string(net_a.luisterpoort()), "271828");
  if (!draai_tot([&] { return a.koppeling.fase() == Koppelfase::gekoppeld && b.koppeling.fase() == Koppelfase::gekoppeld; }))
    return state.SkipWithError("no link");

  constexpr int kZetten[4][2] = {{21, 33}, {28, 36}, {33, 21}, {36, 28}};
  std::vector<double> ms;
  int i = 0;
  for (auto _ : state) {
    const auto& [van, naar] = kZetten[i % 4];
    Partij& speler = i % 2 == 0 ? a : b;
    KijkScherm& ander = i % 2 == 0 ? scherm_b : scherm_a;
    speler.invoer.wijs_aan(van);
    speler.invoer.klik(van);
    speler.invoer.wijs_aan(naar);
    ander.veld = naar;
    ander.gezien = false;
    const auto begin = std::chrono::steady_clock::now();
    speler.invoer.klik(naar);
    if (!draai_tot([&] { return ander.gezien; })) return state.SkipWithError("a move did not arrive");
    const std::chrono::duration<double> duur = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(duur.count());
    ms.push_back(duur.count() * 1000);
    ++i;
  }
  if (a.koppeling.fase() != Koppelfase::gekoppeld) return state.SkipWithError("the link broke");
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1];
}
BENCHMARK(BM_ZetOverDeLijn)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruitbord

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
