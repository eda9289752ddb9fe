#include "shell/start.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "shell/achtergrond.h"
#include "shell/fontconfig_vooraf.h"
#include "shell/mainwindow.h"
#include "shell/splash.h"
#include "shell/voorbereiding.h"

namespace ruitbord {

namespace {

// RUITBORD_STARTUP_PROBE holds a start time in nanoseconds since the epoch:
// once the main window has been painted for the first time, print the time
// since then and stop.
class KlaarMeting : public QObject {
 public:
  explicit KlaarMeting(long long begin) : begin_(begin) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !gemeld_) {
      gemeld_ = true;
      // After this paint has reached the screen.
      QTimer::singleShot(0, this, [this] {
        const auto nu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        std::printf("ready %.1f\n", static_cast<double>(nu - begin_) / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(object, event);
  }

 private:
  long long begin_;
  bool gemeld_ = false;
};

std::unique_ptr<KlaarMeting> klaar_meting() {
  const char* waarde = std::getenv("RUITBORD_STARTUP_PROBE");
  if (!waarde || !*waarde) return nullptr;
  char* einde = nullptr;
  const long long begin = std::strtoll(waarde, &einde, 10);
  if (einde == waarde) return nullptr;
  return std::make_unique<KlaarMeting>(begin);
}

}  // namespace

// The splash comes first and alone. The main window is built while the
// splash is on the screen and shown after its ticks.
int start(int argc, char** argv) {
  FontconfigVooraf lettertypen;  // read while the toolkit starts
  QApplication app(argc, argv);
  lettertypen.wachten();
  std::unique_ptr<MainWindow> hoofd;
  auto splash = std::make_unique<SplashVenster>([&hoofd] {
    if (hoofd) hoofd->partij.logboek.leegmaken();
  });
  splash->starten();  // the ticks begin once the event loop runs

  hoofd = std::make_unique<MainWindow>();
  Voorbereiding voorbereiding(*hoofd);
  voorbereiding.starten();
  const auto meting = klaar_meting();
  if (meting) hoofd->achtergrond->installEventFilter(meting.get());
  QObject::connect(splash.get(), &SplashVenster::klaar, hoofd.get(), [&hoofd, &splash, &voorbereiding] {
    voorbereiding.stoppen();
    hoofd->laden(splash.get());
    // Closed for good: the window and its backing store go once this tick is over.
    QTimer::singleShot(0, [&splash] { splash.reset(); });
  });
  return app.exec();
}

}  // namespace ruitbord
