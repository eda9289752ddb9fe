#include "shell/voorbereiding.h"

#include <QAction>
#include <QFontMetrics>
#include <QIcon>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/randschrift.h"
#include "shell/tegel.h"

namespace ruitbord {

namespace {

// The side lengths of the picture squares, each once, the captured pieces
// window's first: it is shown first.
std::vector<std::pair<int, qreal>> zijden(MainWindow& hoofd) {
  QList<Plaatjevak*> vakken;
  if (const auto* geslagen = hoofd.findChild<CapturedPiecesWindow*>(QStringLiteral("Form6")))
    vakken = geslagen->findChildren<Plaatjevak*>();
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

Voorbereiding::Voorbereiding(MainWindow& hoofd, QObject* parent) : QObject(parent), hoofd_(hoofd) {
  for (const Randschrift* rand : hoofd.findChildren<Randschrift*>()) {
    taken_.push_back([font = rand->lettertype()] { (void)QFontMetrics(font).height(); });
  }
  const auto* toolbar = hoofd.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  const QSize icoon = toolbar->iconSize();
  const qreal dpr = hoofd.devicePixelRatioF();
  for (const QAction* actie : toolbar->actions()) {
    if (actie->icon().isNull()) continue;
    taken_.push_back([beeld = actie->icon(), icoon, dpr] { (void)beeld.pixmap(icoon, dpr); });
  }
  constexpr std::array<Soort, 6> soorten = {Soort::pion, Soort::paard, Soort::loper,
                                           Soort::toren, Soort::koning, Soort::koningin};
  for (const auto& [zijde, ratio] : zijden(hoofd)) {
    for (const Soort stuk : soorten) {
      // A white piece is drawn once for both square colours.
      lagen_.push_back({stuk, true, false, zijde, ratio, QImage()});
      for (const bool op_zwart : {false, true}) lagen_.push_back({stuk, false, op_zwart, zijde, ratio, QImage()});
    }
  }
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &Voorbereiding::volgende);
}

Voorbereiding::~Voorbereiding() { stoppen(); }

// The windows themselves are made when they are first shown: the display
// server takes a while over a store as large as the screen, and the splash's
// ticks would wait for it just the same.
void Voorbereiding::starten() {
  try {
    draad_ = std::thread([this] { op_de_draad(); });
  } catch (const std::system_error&) {
    // No thread: the pieces are drawn on first use.
  }
  if (!taken_.empty()) timer_.start();
}

// Nothing here touches a widget.
void Voorbereiding::op_de_draad() {
  for (Laag& laag : lagen_) {
    if (stop_) return;
    laag.beeld = teken_stuklaag(laag.stuk, laag.wit, laag.op_zwart, laag.zijde, laag.dpr);
  }
}

void Voorbereiding::stoppen() {
  timer_.stop();
  stop_ = true;
  if (draad_.joinable()) draad_.join();
  for (Laag& laag : lagen_)
    bewaar_stuklaag(laag.stuk, laag.wit, laag.op_zwart, laag.zijde, laag.dpr, std::move(laag.beeld));
  lagen_.clear();
}

void Voorbereiding::volgende() {
  if (!taken_.empty()) {
    const std::function<void()> taak = std::move(taken_.front());
    taken_.pop_front();
    taak();
  }
  if (taken_.empty()) timer_.stop();
}

}  // namespace ruitbord
