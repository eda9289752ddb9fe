// Click to repaint: from a button release on the destination square until
// the board has repainted, offscreen, Qt's painting included. The first
// click (choosing the piece) and the press on the destination are not
// timed. Four knight moves that undo each other keep the game going in
// two-player mode, with a new game every 200 moves. Reports the median over
// all clicks ("median_us").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "shell/mainwindow.h"
#include "shell/tegel.h"

namespace ruitbord {
namespace {

// Counts the paint events of one widget.
class Verfteller : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

void knop(Tegel* t, QEvent::Type soort) {
  const QPointF midden = QRectF(t->rect()).center();
  QMouseEvent e(soort, midden, t->mapToGlobal(midden), Qt::LeftButton,
                soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(t, &e);
}

void wacht_op_verf(Verfteller& teller, int voor) {
  while (teller.n == voor) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BM_KlikTotHertekend(benchmark::State& state) {
  QTemporaryDir map;
  MainWindow w(map.path());
  w.vervang_dialogen({{}, [](const QString&) {}, {}});
  w.laden();
  w.findChild<QTimer*>(QStringLiteral("Timer2"))->stop();  // the banner
  w.resize(1000, 900);  // the whole board inside the window
  while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  constexpr std::array<std::pair<int, int>, 4> zetten = {{{21, 33}, {78, 66}, {33, 21}, {66, 78}}};
  std::array<Verfteller, kBordSlots> tellers;
  for (const auto& [van, naar] : zetten) {
    w.tegel(van)->installEventFilter(&tellers[static_cast<std::size_t>(van)]);
    w.tegel(naar)->installEventFilter(&tellers[static_cast<std::size_t>(naar)]);
  }

  std::vector<double> tijden;
  std::size_t i = 0;
  for (auto _ : state) {
    // A game of a few hundred moves at most, as in play: a new game now and then.
    if (i % 200 == 0) {
      state.PauseTiming();
      w.partij().opstelling.nieuw_spel();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    const auto [van, naar] = zetten[i++ % zetten.size()];
    Tegel* doel = w.tegel(naar);
    knop(w.tegel(van), QEvent::MouseButtonPress);
    knop(w.tegel(van), QEvent::MouseButtonRelease);
    knop(doel, QEvent::MouseButtonPress);
    QCoreApplication::processEvents();
    Verfteller& teller = tellers[static_cast<std::size_t>(naar)];
    const int voor = teller.n;

    const auto begin = std::chrono::steady_clock::now();
    knop(doel, QEvent::MouseButtonRelease);
    wacht_op_verf(teller, voor);
    const std::chrono::duration<double> duur = std::chrono::steady_clock::now() - begin;

    state.SetIterationTime(duur.count());
    tijden.push_back(duur.count() * 1e6);
    if (w.partij().spel.bord()[naar].empty()) state.SkipWithError("the move was refused");
  }
  if (!tijden.empty()) {
    std::sort(tijden.begin(), tijden.end());
    state.counters["median_us"] = tijden[tijden.size() / 2];
    state.counters["p90_us"] = tijden[tijden.size() * 9 / 10];
  }
}
BENCHMARK(BM_KlikTotHertekend)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
}  // namespace ruitbord

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns on every raise of the move list window.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
