// The analysis text of an engine's update, from its line to the panel below
// the move list, for an engine that sends a long, legal PV (1,500 moves, as
// long as a line may be): what the window does for every such update.
// - BM_AnalyseTekst: the whole way: the line read, the PV in SAN, the
//   evaluation's text, the panel's line fitted to its place.
// - BM_PvInSan: the PV of the line in SAN alone.
// - BM_PaneelPast: the panel alone, handed a line of `range(0)` moves.
// The cost should not grow with what the engine sends.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <string>
#include <variant>

#include "engine/pv_san.h"
#include "engine/uci_read.h"
#include "game/analyse.h"
#include "shell/movelist_window.h"
#include "shell/teksten.h"

namespace {

using namespace ruitbord;

// The knights out and back, over and over: legal to the end.
std::string lange_pv(int zetten) {
  static constexpr const char* kRondje[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::string pv;
  for (int i = 0; i < zetten; ++i) pv += std::string(i ? " " : "") + kRondje[i % 4];
  return pv;
}

std::string info_regel(int zetten) {
  return "info depth 30 seldepth 40 multipv 1 score cp 23 nodes 123456 nps 1000000 time 123 pv " + lange_pv(zetten);
}

MoveListWindow& paneel() {
  static MoveListWindow* lijst = [] {
    auto* l = new MoveListWindow;
    l->toon_analyse(true);
    l->show();
    QApplication::processEvents();
    return l;
  }();
  return *lijst;
}

void BM_AnalyseTekst(benchmark::State& state) {
  const std::string regel = info_regel(static_cast<int>(state.range(0)));
  const chess::Position start = chess::Position::start();
  MoveListWindow& lijst = paneel();
  for (auto _ : state) {
    const engine::UciEvent e = engine::read_uci_line(regel);
    const auto& info = std::get<engine::Info>(e);
    motor::Analysis a;
    a.depth = info.depth.value_or(0);
    a.score = info.score;
    a.pv_san = engine::pv_to_san(start, info.pv);
    const Evaluatie ev = evaluatie_van(start, a);
    lijst.zet_evaluatie(Teksten::score(ev), Teksten::diepte(ev.diepte), QString::fromStdString(ev.variant));
    benchmark::DoNotOptimize(lijst.variant->text());
  }
}
BENCHMARK(BM_AnalyseTekst)->Arg(20)->Arg(1500)->Unit(benchmark::kMillisecond);

void BM_PvInSan(benchmark::State& state) {
  const engine::UciEvent e = engine::read_uci_line(info_regel(static_cast<int>(state.range(0))));
  const auto& info = std::get<engine::Info>(e);
  const chess::Position start = chess::Position::start();
  for (auto _ : state) benchmark::DoNotOptimize(engine::pv_to_san(start, info.pv));
}
BENCHMARK(BM_PvInSan)->Arg(20)->Arg(1500)->Unit(benchmark::kMicrosecond);

void BM_PaneelPast(benchmark::State& state) {
  std::vector<std::string> san;
  static constexpr const char* kRondje[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  for (int i = 0; i < state.range(0); ++i) san.emplace_back(kRondje[i % 4]);
  motor::Analysis a;
  a.depth = 30;
  a.score = engine::Score{};
  a.pv_san = san;
  const Evaluatie ev = evaluatie_van(chess::Position::start(), a);
  const QString tekst = QString::fromStdString(ev.variant);
  MoveListWindow& lijst = paneel();
  for (auto _ : state) {
    lijst.zet_evaluatie(Teksten::score(ev), Teksten::diepte(ev.diepte), tekst);
    benchmark::DoNotOptimize(lijst.variant->text());
  }
}
BENCHMARK(BM_PaneelPast)->Arg(20)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
