// An engine as the other side of standard chess, held to a fixed node
// count (Stockfish, 1000 nodes a move):
// - BM_ZetTegenMotor: from the player's destination click until the
//   engine's answer stands on the board. The engine's own share is the
//   time from the end of the click (the search was sent during it) to its
//   last thinking line, which it writes with its move; what is left is the
//   program's share ("eigen_median_ms", target at most 5 ms). Also the
//   resident memory of this process and of the engine's ("rss_eigen_mb",
//   "rss_motor_mb").
// - BM_EersteZetNaNieuw: from a new game against the engine (which then
//   starts, White) until its first move stands on the board, beside the
//   engine's own start time (start to uciok, alone) and its search
//   ("extra_median_ms" = the rest, target at most 100 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "chess/movegen.h"
#include "game/partij.h"
#include "game/schaakvelden.h"
#include "stil_scherm.h"

namespace ruitbord {
namespace {

using Klok = std::chrono::steady_clock;
constexpr const char* kStockfish = "/usr/games/stockfish";

double ms_tussen(Klok::time_point a, Klok::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

template <typename F>
bool draai_tot(F klaar, int max_ms = 20000) {
  QTimer wekker;
  wekker.start(100);
  QElapsedTimer t;
  t.start();
  while (!klaar()) {
    if (t.elapsed() > max_ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Resident memory in MB of process `pid` ("self" for this one).
double rss_mb(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/status");
  std::string woord;
  while (in >> woord)
    if (woord == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024;
    }
  return 0;
}

double mediaan(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

motor::Limits knopen(std::uint64_t n) {
  motor::Limits l;
  l.nodes = n;
  return l;
}

const Schaakpartij& partij(const Partij& p) { return p.standaardregels.partij(); }

void BM_ZetTegenMotor(benchmark::State& state) {
  QTemporaryDir map;
  StilScherm scherm;
  Partij p(scherm, map.path().toStdString(), geen_post());
  p.speel_tegen_motor({.naam = "Stockfish", .pad = kStockfish, .speler = Spelerskant::wit});
  p.motorspeler.zet_vaste_limieten(knopen(1000));
  if (!draai_tot([&] { return p.motorspeler.motor() && p.motorspeler.motor()->is_ready(); }))
    return state.SkipWithError("no engine");
  Klok::time_point laatste_info;
  QObject::connect(p.motorspeler.motor(), &motor::EngineProcess::analysis, [&] { laatste_info = Klok::now(); });

  std::mt19937 toeval(20261214);
  std::vector<double> eigen, totaal, motor;
  for (auto _ : state) {
    if (p.standaardregels.uit()) p.opstelling.nieuw();
    const auto zetten = chess::legal_moves(partij(p).stand());
    const chess::Move m = zetten.moves[toeval() % unsigned(zetten.size)];
    const std::size_t voor = partij(p).gespeeld();
    p.invoer.klik(bordveld(m.from()));
    const auto begin = Klok::now();
    p.invoer.klik(bordveld(m.to()));
    const auto klik_klaar = Klok::now();
    if (!p.motorspeler.denkt()) {  // the player's move ended the game
      state.SetIterationTime(ms_tussen(begin, klik_klaar) / 1000);
      continue;
    }
    if (!draai_tot([&] { return partij(p).gespeeld() == voor + 2; })) return state.SkipWithError("no answer");
    const auto gezet = Klok::now();
    state.SetIterationTime(ms_tussen(begin, gezet) / 1000);
    totaal.push_back(ms_tussen(begin, gezet));
    motor.push_back(ms_tussen(klik_klaar, laatste_info));
    eigen.push_back(ms_tussen(begin, klik_klaar) + ms_tussen(laatste_info, gezet));
  }
  state.counters["eigen_median_ms"] = mediaan(eigen);
  state.counters["totaal_median_ms"] = mediaan(totaal);
  state.counters["motor_median_ms"] = mediaan(motor);
  state.counters["rss_eigen_mb"] = rss_mb("self");
  state.counters["rss_motor_mb"] = rss_mb(std::to_string(p.motorspeler.motor()->pid()));
}
BENCHMARK(BM_ZetTegenMotor)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_EersteZetNaNieuw(benchmark::State& state) {
  QTemporaryDir map;
  StilScherm scherm;
  Partij p(scherm, map.path().toStdString(), geen_post());
  std::vector<double> eerste, start, zoeken, extra;
  for (auto _ : state) {
    // The engine alone: started until it has said uciok.
    {
      motor::EngineProcess alleen;
      const auto b = Klok::now();
      alleen.start(kStockfish);
      if (!draai_tot([&] { return alleen.is_ready(); })) return state.SkipWithError("no engine");
      start.push_back(ms_tussen(b, Klok::now()));
      alleen.quit();
      draai_tot([&] { return !alleen.is_running(); });
    }
    const auto begin = Klok::now();
    p.speel_tegen_motor({.naam = "Stockfish", .pad = kStockfish, .speler = Spelerskant::zwart});
    p.motorspeler.zet_vaste_limieten(knopen(1000));
    Klok::time_point klaar, laatste_info;
    QObject::connect(p.motorspeler.motor(), &motor::EngineProcess::ready, [&] { klaar = Klok::now(); });
    QObject::connect(p.motorspeler.motor(), &motor::EngineProcess::analysis, [&] { laatste_info = Klok::now(); });
    if (!draai_tot([&] { return partij(p).gespeeld() == 1; })) return state.SkipWithError("no first move");
    const auto gezet = Klok::now();
    state.SetIterationTime(ms_tussen(begin, gezet) / 1000);
    eerste.push_back(ms_tussen(begin, gezet));
    zoeken.push_back(ms_tussen(klaar, laatste_info));
    extra.push_back(eerste.back() - start.back() - zoeken.back());
  }
  state.counters["eerste_median_ms"] = mediaan(eerste);
  state.counters["motorstart_median_ms"] = mediaan(start);
  state.counters["zoeken_median_ms"] = mediaan(zoeken);
  state.counters["extra_median_ms"] = mediaan(extra);
}
BENCHMARK(BM_EersteZetNaNieuw)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruitbord

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
