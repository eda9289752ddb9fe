#include "shell/voorbereiding.h"

#include <QAction>
#include <QBackingStore>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "shell/captured_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/plaatjes.h"
#include "shell/randschrift.h"
#include "shell/tegel.h"

namespace ruitbord {

namespace {

// The side lengths of the picture squares, each once, the captured pieces
// window's first: it is shown first.
std::vector<std::pair<int, qreal>> zijden(MainWindow& hoofd) {
  QList<Plaatjevak*> vakken = hoofd.Form6->findChildren<Plaatjevak*>();
  vakken += hoofd.findChildren<Plaatjevak*>();
  std::vector<std::pair<int, qreal>> gevonden;
  for (const Plaatjevak* vak : vakken) {
    const std::pair<int, qreal> zijde(std::min(vak->width(), vak->height()), vak->devicePixelRatioF());
    if (zijde.first > 0 && std::find(gevonden.begin(), gevonden.end(), zijde) == gevonden.end())
      gevonden.push_back(zijde);
  }
  return gevonden;
}

}  // namespace

Voorbereiding::Voorbereiding(MainWindow& hoofd, QObject* parent) : QObject(parent) {
  // The windows' stores at the size they are shown at: the main window
  // shows itself as large as the screen.
  const QScreen* scherm = QGuiApplication::primaryScreen();
  if (scherm) venster_vooraf(&hoofd, scherm->size());
  venster_vooraf(hoofd.Form6.get(), hoofd.Form6->size());
  venster_vooraf(hoofd.Form7.get(), hoofd.Form7->size());
  for (const Randschrift* rand : {hoofd.letters, hoofd.cijfers}) {
    taken_.push_back([font = rand->lettertype()] { (void)QFontMetrics(font).height(); });
  }
  const QSize icoon = hoofd.Toolbar1->iconSize();
  const qreal dpr = hoofd.devicePixelRatioF();
  for (const QAction* actie : hoofd.Toolbar1->actions()) {
    if (actie->icon().isNull()) continue;
    taken_.push_back([beeld = actie->icon(), icoon, dpr] { (void)beeld.pixmap(icoon, dpr); });
  }
  constexpr std::array<Stuk, 6> soorten = {Stuk::pion, Stuk::paard, Stuk::loper,
                                           Stuk::toren, Stuk::koning, Stuk::koningin};
  for (const auto& [zijde, ratio] : zijden(hoofd)) {
    for (const Stuk stuk : soorten) {
      for (const bool wit : {true, false}) {
        taken_.push_back([stuk, wit, zijde, ratio] { stuk_vooraf(stuk, wit, QSize(zijde, zijde), ratio); });
      }
    }
  }
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &Voorbereiding::volgende);
}

// The first write to fresh memory costs a page fault for every page, which
// on some machines takes as long as drawing the page: the store of a main
// window as large as the screen is some 2000 pages. The window is made (not
// shown) and its store written in bands of about 64 KB, one a pass.
void Voorbereiding::venster_vooraf(QWidget* venster, QSize maat) {
  if (maat.isEmpty()) return;
  taken_.push_back([venster, maat] {
    venster->winId();
    if (QBackingStore* opslag = venster->backingStore()) opslag->resize(maat);
  });
  const int rijen = std::max(1, 65536 / (4 * maat.width()));
  for (int y = 0; y < maat.height(); y += rijen) {
    taken_.push_back([venster, maat, band = QRect(0, y, maat.width(), std::min(rijen, maat.height() - y))] {
      QBackingStore* opslag = venster->backingStore();
      if (!opslag || opslag->size() != maat || venster->isVisible()) return;
      opslag->beginPaint(band);
      if (QPaintDevice* doek = opslag->paintDevice()) QPainter(doek).fillRect(band, venster->palette().window());
      opslag->endPaint();
    });
  }
}

void Voorbereiding::starten() {
  if (!klaar()) timer_.start();
}

void Voorbereiding::stoppen() { timer_.stop(); }

void Voorbereiding::volgende() {
  if (klaar()) {
    timer_.stop();
    return;
  }
  const std::function<void()> taak = std::move(taken_.front());
  taken_.pop_front();
  taak();
  if (klaar()) timer_.stop();
}

}  // namespace ruitbord
