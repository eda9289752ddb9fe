#include "shell/voorbereiding.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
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

Voorbereiding::Voorbereiding(MainWindow& hoofd) {
  constexpr std::array<Soort, 6> soorten = {Soort::pion, Soort::paard, Soort::loper,
                                           Soort::toren, Soort::koning, Soort::koningin};
  for (const auto& [zijde, ratio] : zijden(hoofd)) {
    for (const Soort stuk : soorten) {
      // A white piece is drawn once for both square colours.
      lagen_.push_back({stuk, true, false, zijde, ratio, QImage()});
      for (const bool op_zwart : {false, true}) lagen_.push_back({stuk, false, op_zwart, zijde, ratio, QImage()});
    }
  }
}

Voorbereiding::~Voorbereiding() { stoppen(); }

void Voorbereiding::starten() {
  try {
    draad_ = std::thread([this] { op_de_draad(); });
  } catch (const std::system_error&) {
    // No thread: the pieces are drawn on first use.
  }
}

// Nothing here touches a widget.
void Voorbereiding::op_de_draad() {
  for (Laag& laag : lagen_) {
    if (stop_) return;
    laag.beeld = teken_stuklaag(laag.stuk, laag.wit, laag.op_zwart, laag.zijde, laag.dpr);
  }
}

void Voorbereiding::stoppen() {
  stop_ = true;
  if (draad_.joinable()) draad_.join();
  for (Laag& laag : lagen_)
    bewaar_stuklaag(laag.stuk, laag.wit, laag.op_zwart, laag.zijde, laag.dpr, std::move(laag.beeld));
  lagen_.clear();
}

}  // namespace ruitbord
