#include "shell/start.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "shell/mainwindow.h"
#include "shell/splash.h"

namespace ruitbord {

namespace {

// RUITBORD_STARTUP_PROBE holds a start time in nanoseconds since the epoch:
// once the main window is shown and the event loop is idle, print the time
// since then and stop.
void meld_klaar_voor_meting() {
  const char* waarde = std::getenv("RUITBORD_STARTUP_PROBE");
  if (!waarde || !*waarde) return;
  char* einde = nullptr;
  const long long begin = std::strtoll(waarde, &einde, 10);
  if (einde == waarde) return;
  QTimer::singleShot(0, [begin] {
    const auto nu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::printf("ready %.1f\n", static_cast<double>(nu - begin) / 1e6);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

}  // namespace

int start(int argc, char** argv) {
  QApplication app(argc, argv);
  MainWindow hoofd;
  SplashVenster splash([&hoofd] { hoofd.partij.logboek.leegmaken(); });
  QObject::connect(&splash, &SplashVenster::klaar, &hoofd, [&hoofd, &splash] {
    hoofd.laden(&splash);
    meld_klaar_voor_meting();
  });
  splash.starten();
  return app.exec();
}

}  // namespace ruitbord
