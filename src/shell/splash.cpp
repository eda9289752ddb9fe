/*
 * Shows the splash window, runs the per-tick callback a hundred times at once, then emits klaar on
 * the event loop's next turn, so a slot connected after starten() returns still receives it.
 */
#include "shell/splash.h"

#include <QTimer>

namespace ruitbord {

SplashVenster::SplashVenster(std::function<void()> per_tick, QWidget* parent)
    : QWidget(parent), per_tick_(std::move(per_tick)) {
  setObjectName("Form3");
  setWindowTitle("Ruitbord '98");
}

void SplashVenster::starten() {
  show();
  for (int i = 0; i < 100; ++i) per_tick_();
  QTimer::singleShot(0, this, &SplashVenster::klaar);
}

}  // namespace ruitbord
