#include "shell/splash_venster.h"

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "shell/centreren.h"
#include "shell/titelplaatje.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

void plaats(QWidget* w, int links, int boven, int breed, int hoog) {
  w->setGeometry(px(links), px(boven), px(breed), px(hoog));
}

// With RUITBORD_STARTUP_PROBE set to the start time in ns since the epoch,
// the start-up benchmark learns when the splash has first been painted.
void meld_start(const char* wat) {
  const char* start = std::getenv("RUITBORD_STARTUP_PROBE");
  if (!start || !*start) return;
  char* eind = nullptr;
  const long long begin = std::strtoll(start, &eind, 10);
  if (*eind != '\0') return;
  const long long nu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::printf("%s %.1f\n", wat, static_cast<double>(nu - begin) / 1e6);
  std::fflush(stdout);
}

// The bar in the classic look, a sunken frame filled with blocks, painted
// plainly and over its whole area: it repaints on almost every tick.
class Voortgangsbalk : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    p.fillRect(r, pal.window());
    p.setPen(pal.dark().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.light().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int bereik = maximum() - minimum();
    if (bereik <= 0) return;
    const QRect binnen = r.adjusted(2, 2, -2, -2);
    const int gevuld = binnen.width() * (value() - minimum()) / bereik;
    const int blok = std::max(4, binnen.height() * 2 / 3);
    for (int x = 0; x < gevuld; x += blok + 2) {
      p.fillRect(QRect(binnen.left() + x, binnen.top(), std::min(blok, gevuld - x), binnen.height()),
                 pal.highlight());
    }
  }
};

}  // namespace

SplashVenster::SplashVenster(std::function<void()> per_tick, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), per_tick_(std::move(per_tick)) {
  setObjectName("Form3");
  setWindowTitle("Ruitbord '98");
  setFixedSize(px(9390), px(4635));
  auto* titel = new Plaatjesvlak(Plaatjesvlak::Soort::titel, this);
  titel->setObjectName("Picture1");
  plaats(titel, 240, 120, 8895, 1370);

  auto* links = new Plaatjesvlak(Plaatjesvlak::Soort::paard, this);
  links->setObjectName("Picture2");
  plaats(links, 360, 1800, 1100, 1100);
  auto* rechts = new Plaatjesvlak(Plaatjesvlak::Soort::toren, this);
  rechts->setObjectName("Picture3");
  plaats(rechts, 9390 - 360 - 1100, 1800, 1100, 1100);
  // The pictures are drawn on another thread while the texts are laid out
  // and the window is made.
  Plaatjesvlak::vooruit_tekenen({titel, links, rechts});

  auto* tekst = new QLabel(credits_tekst(), this);
  tekst->setObjectName("Label2");
  tekst->setAlignment(Qt::AlignCenter);
  tekst->setWordWrap(true);
  plaats(tekst, 1680, 1620, 9390 - 2 * 1680, 1900);

  tekst_ = new QLabel(tr("Initializing...."), this);
  tekst_->setObjectName("Label1");
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(12);
  tekst_->setFont(font);
  plaats(tekst_, 1680, 3960, 5535, 330);

  voortgang_ = new Voortgangsbalk(this);
  voortgang_->setAttribute(Qt::WA_OpaquePaintEvent);
  voortgang_->setObjectName("ProgressBar1");
  voortgang_->setRange(0, 100);
  voortgang_->setValue(0);
  voortgang_->setTextVisible(false);
  plaats(voortgang_, 1680, 4320, 5535, 255);

  // Loading the window: centred on the screen, the timer at 1 ms.
  centreer(this);
  klok_ = new QTimer(this);
  klok_->setObjectName("Timer1");
  klok_->setTimerType(Qt::PreciseTimer);
  klok_->setInterval(1);
  connect(klok_, &QTimer::timeout, this, &SplashVenster::tik);
}

SplashVenster::~SplashVenster() = default;

void SplashVenster::starten() {
  show();
  // Paint before the start goes on: without the event loop running, the
  // window would otherwise appear only after the rest of the start-up. At
  // most a second, for a display that never shows it.
  if (!geschilderd_) {
    QEventLoop wacht;
    wacht_ = &wacht;
    QTimer::singleShot(1000, &wacht, &QEventLoop::quit);
    wacht.exec(QEventLoop::ExcludeUserInputEvents);
    wacht_ = nullptr;
  }
  meld_start("splash");  // painted, pictures and texts included
  klok_->start();
}

// Every tick empties the move log and advances the bar; the hundredth stops
// the timer and hands over to the main window.
void SplashVenster::tik() {
  if (per_tick_) per_tick_();
  voortgang_->setValue(voortgang_->value() + 1);
  if (voortgang_->value() >= 100) {
    klok_->stop();
    emit klaar();
  }
}

void SplashVenster::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, QColor(192, 192, 192));
  // A raised frame, as the window has no border of its own.
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  if (!geschilderd_) {
    geschilderd_ = true;
    if (wacht_) QTimer::singleShot(0, wacht_, &QEventLoop::quit);
  }
}

}  // namespace ruitbord
