#include "shell/zijvolger.h"

#include <QMoveEvent>

#include "shell/beginindeling.h"
#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"

namespace ruitbord {

namespace {
constexpr int kSpeling = 8;
}  // namespace

Zijvolger::Zijvolger(MainWindow& hoofd) : hoofd_(hoofd) {
  for (int i = 0; i < 2; ++i) plek_[static_cast<std::size_t>(i)] = zij(i).pos();
  hoofd_.installEventFilter(this);
  zij(0).installEventFilter(this);
  zij(1).installEventFilter(this);
}

Zijvolger::~Zijvolger() {
  hoofd_.removeEventFilter(this);
  zij(0).removeEventFilter(this);
  zij(1).removeEventFilter(this);
}

QWidget& Zijvolger::zij(int i) const {
  return i == 0 ? static_cast<QWidget&>(*hoofd_.Form6) : static_cast<QWidget&>(*hoofd_.Form7);
}

// While the places at start are still being settled, they lead.
bool Zijvolger::beginnend() const { return hoofd_.beginindeling && hoofd_.beginindeling->volgt(); }

bool Zijvolger::eventFilter(QObject* object, QEvent* event) {
  if (event->type() != QEvent::Move) return false;
  if (object == &hoofd_) {
    const auto* beweging = static_cast<QMoveEvent*>(event);
    const QPoint verschil = beweging->pos() - beweging->oldPos();
    if (beginnend() || verschil.isNull()) return false;
    for (int i = 0; i < 2; ++i) {
      const auto j = static_cast<std::size_t>(i);
      if (eigen_[j]) continue;
      plek_[j] = zij(i).pos() + verschil;
      verwacht_[j] = true;
      zij(i).move(plek_[j]);
    }
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    const auto j = static_cast<std::size_t>(i);
    if (object != &zij(i)) continue;
    // The window system may put a window a few pixels off the place asked
    // for; a place further from the one this program gave it is the
    // player's.
    const bool eigen = (zij(i).pos() - plek_[j]).manhattanLength() > kSpeling;
    if (!beginnend() && !verwacht_[j] && eigen) eigen_[j] = true;
    if (beginnend() || verwacht_[j]) plek_[j] = zij(i).pos();
    verwacht_[j] = false;
  }
  return false;
}

}  // namespace ruitbord
