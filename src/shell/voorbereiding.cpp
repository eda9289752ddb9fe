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

struct Zijde {
  int zijde;
  qreal dpr;
  bool zwarte_velden;  // the board's: its black squares hold pieces too
  bool operator==(const Zijde& z) const { return zijde == z.zijde && dpr == z.dpr; }
};

// The side lengths of the picture squares, each once, the captured pieces
// window's first: it is shown first. That window shows every piece on a
// white square.
std::vector<Zijde> zijden(MainWindow& hoofd) {
  QList<Plaatjevak*> vakken;
  if (const auto* geslagen = hoofd.findChild<CapturedPiecesWindow*>(QStringLiteral("Form6")))
    vakken = geslagen->findChildren<Plaatjevak*>();
  vakken += hoofd.findChildren<Plaatjevak*>();
  std::vector<Zijde> gevonden;
  for (const Plaatjevak* vak : vakken) {
    const Zijde z{std::min(vak->width(), vak->height()), vak->devicePixelRatioF(),
                  qobject_cast<const Tegel*>(vak) != nullptr};
    if (z.zijde <= 0) continue;
    const auto it = std::find(gevonden.begin(), gevonden.end(), z);
    if (it == gevonden.end()) gevonden.push_back(z);
    else it->zwarte_velden = it->zwarte_velden || z.zwarte_velden;
  }
  return gevonden;
}

}  // namespace

Voorbereiding::Voorbereiding(MainWindow& hoofd) {
  constexpr std::array<Soort, 6> soorten = {Soort::pion, Soort::paard, Soort::loper,
                                           Soort::toren, Soort::koning, Soort::koningin};
  for (const auto& [zijde, ratio, zwarte_velden] : zijden(hoofd)) {
    for (const Soort stuk : soorten) {
      // A white piece is drawn once for both square colours.
      lagen_.push_back({stuk, true, false, zijde, ratio, QImage()});
      lagen_.push_back({stuk, false, false, zijde, ratio, QImage()});
      if (zwarte_velden) lagen_.push_back({stuk, false, true, zijde, ratio, QImage()});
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
