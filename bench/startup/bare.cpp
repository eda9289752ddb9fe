// The toolkit's floor for the start-up benchmark: an empty Qt main window,
// built like the program. With --design it also does what Ruitbord's start
// must do and nothing else: a plain window the size of the splash, shown
// and painted; a 1 ms timer whose 100 ticks each repaint it; then that
// window closed and the main window maximised and sized to the screen. With
// RUITBORD_STARTUP_PROBE set to a start time in nanoseconds since the epoch
// it prints "ready <ms>" once the main window's first paint has reached the
// screen, and ends.
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class Kaal : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    if (gemeld_) return;
    gemeld_ = true;
    const char* start = std::getenv("RUITBORD_STARTUP_PROBE");
    if (!start || !*start) return;
    const long long begin = std::strtoll(start, nullptr, 10);
    // After this paint has reached the screen, as Ruitbord measures it.
    QTimer::singleShot(0, qApp, [begin] {
      const long long nu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
      std::printf("ready %.1f\n", static_cast<double>(nu - begin) / 1e6);
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

 private:
  bool gemeld_ = false;
};

// The splash reduced to a grey window; `geschilderd` ends a wait for its
// first paint.
class Voorvenster : public QWidget {
 public:
  Voorvenster() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {}
  QEventLoop* geschilderd = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
    if (geschilderd) QTimer::singleShot(0, geschilderd, &QEventLoop::quit);
    geschilderd = nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool ontwerp = argc > 1 && std::strcmp(argv[1], "--design") == 0;
  Kaal venster;
  venster.setWindowTitle(QStringLiteral("bare"));
  QTimer tik;
  int tikken = 0;
  std::unique_ptr<Voorvenster> splash;
  if (ontwerp) {
    // The splash's size at 96 dpi, painted before the ticks begin.
    splash = std::make_unique<Voorvenster>();
    splash->setFixedSize(626, 309);
    QEventLoop wacht;
    splash->geschilderd = &wacht;
    splash->show();
    QTimer::singleShot(1000, &wacht, &QEventLoop::quit);
    wacht.exec(QEventLoop::ExcludeUserInputEvents);
    tik.setTimerType(Qt::PreciseTimer);
    tik.setInterval(1);
    QObject::connect(&tik, &QTimer::timeout, &venster, [&] {
      splash->update();
      if (++tikken < 100) return;
      tik.stop();
      splash->close();
      venster.showMaximized();
      if (const QScreen* scherm = venster.screen()) venster.resize(scherm->size());
    });
    tik.start();
  } else {
    venster.resize(800, 600);
    venster.show();
  }
  return app.exec();
}
