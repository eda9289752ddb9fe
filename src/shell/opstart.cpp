#include "shell/opstart.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "shell/achtergrond.h"
#include "shell/koppel_dialoog.h"
#include "shell/mainwindow.h"
#include "shell/splash_venster.h"
#include "shell/vertaling.h"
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

// The splash's ticks empty the move log; they begin once the event loop
// runs, after the main window is built. Between them the main window's
// first paint is prepared.
Opstart::Opstart(const QString& programmamap, Opdracht opdracht) : opdracht_(std::move(opdracht)) {
  splash_ = std::make_unique<SplashVenster>([this] {
    if (hoofd_) hoofd_->partij().logboek.leegmaken();
  });
  splash_->starten();
  hoofd_ = std::make_unique<MainWindow>(programmamap);
  // Rules named on the command line (or a PGN file's) hold for this run;
  // the ones chosen in Game > Rules stay remembered for the next.
  if (opdracht_.regels && *opdracht_.regels != hoofd_->partij().regelset())
    hoofd_->partij().speel_volgens(*opdracht_.regels);
  voorbereiding_ = std::make_unique<Voorbereiding>(*hoofd_);
  voorbereiding_->starten();
  QObject::connect(splash_.get(), &SplashVenster::klaar, hoofd_.get(), [this] {
    voorbereiding_->stoppen();
    hoofd_->laden(splash_.get());
    uitvoeren();
    // Closed for good: the window and its backing store go once this tick
    // is over.
    QTimer::singleShot(0, hoofd_.get(), [this] { splash_.reset(); });
  });
}

Opstart::~Opstart() = default;

// What the command line asks for, once the main window is up. Waiting and
// calling go over the network or the cable, in the Wait/Call dialog.
void Opstart::uitvoeren() {
  switch (opdracht_.soort) {
    case Opdracht::Soort::gewoon:
      break;
    case Opdracht::Soort::bestand: {
      std::error_code fout;
      const auto pad = std::filesystem::absolute(opdracht_.bestand, fout);
      // A .pgn file arrives here in standard chess, like File > Open's
      // choice; Spelbestanden tells the two formats apart.
      hoofd_->partij().bestanden.openen(fout ? opdracht_.bestand : pad.string());
      break;
    }
    case Opdracht::Soort::wachten:
      hoofd_->koppelen(Speelweg::modem)->wachten(opdracht_.poort, opdracht_.code);
      break;
    case Opdracht::Soort::bellen: {
      // An IPv6 address takes brackets before its port.
      std::string adres = opdracht_.host;
      if (opdracht_.poort) {
        if (adres.find(':') != std::string::npos) adres = "[" + adres + "]";
        adres += ":" + std::to_string(*opdracht_.poort);
      }
      hoofd_->koppelen(Speelweg::modem)->bellen(adres, opdracht_.code.value_or(""));
      break;
    }
    case Opdracht::Soort::wachten_kabel:
    case Opdracht::Soort::bellen_kabel:
      // The cable uses this port from now on, as if chosen in Options.
      hoofd_->partij().poort.Apparaat = opdracht_.kabel;
      if (opdracht_.soort == Opdracht::Soort::wachten_kabel)
        hoofd_->koppelen(Speelweg::kabel)->wachten({}, opdracht_.code);
      else
        hoofd_->koppelen(Speelweg::kabel)->bellen("", opdracht_.code.value_or(""));
      break;
  }
}

int start(int argc, char** argv, const Opdracht& opdracht) {
  // The menus stay in the window, where the board's place counts on them,
  // also on a desktop with a global menu bar.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The command line is the program's own: the toolkit sees only its name.
  int qt_argc = std::min(argc, 1);
  QApplication app(qt_argc, argv);
  // The words in the desktop's language (LANG, LC_MESSAGES, LANGUAGE);
  // English without a translation.
  const auto eigen_woorden = vertaling(QLocale::system());
  if (eigen_woorden) QCoreApplication::installTranslator(eigen_woorden.get());
  const auto qt_woorden = eigen_woorden ? qt_vertaling(QLocale::system()) : nullptr;
  if (qt_woorden) QCoreApplication::installTranslator(qt_woorden.get());
  Opstart opstart(QCoreApplication::applicationDirPath(), opdracht);
  const auto meting = klaar_meting();
  if (meting) opstart.hoofdvenster().centralWidget()->installEventFilter(meting.get());
  return app.exec();
}

}  // namespace ruitbord
