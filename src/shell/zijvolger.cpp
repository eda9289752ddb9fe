#include "shell/zijvolger.h"

#include <QMoveEvent>

#include "shell/beginindeling.h"
#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"

namespace ruitbord {

namespace {
constexpr int kSpeling = 8;
// How long the window system may take to settle a window this program moved.
constexpr int kSettelen_ms = 1500;
}  // namespace

Zijvolger::Zijvolger(MainWindow& hoofd) : hoofd_(hoofd) {
  herplaatsen_.setSingleShot(true);
  herplaatsen_.setInterval(300);
  connect(&herplaatsen_, &QTimer::timeout, this, [this] {
    for (std::size_t j = 0; j < 2; ++j)
      if (!eigen_[j]) verwachten(j, std::nullopt);
    hoofd_.beginindeling->herplaatsen(!eigen_[0], !eigen_[1]);
  });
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
  return i == 0 ? static_cast<QWidget&>(*hoofd_.capturedWindow_) : static_cast<QWidget&>(*hoofd_.moveListWindow_);
}

void Zijvolger::verwachten(std::size_t j, std::optional<QPoint> doel) {
  verwacht_[j] = QDeadlineTimer(kSettelen_ms);
  doel_[j] = doel;
}

// While the places at start are still being settled, they lead.
bool Zijvolger::beginnend() const { return hoofd_.beginindeling && hoofd_.beginindeling->volgt(); }

// Maximised, restored or with a larger board, the board is no longer where
// it was beside the windows: they go beside it again, once the window
// system has settled the main window.
void Zijvolger::herplaatsen() {
  if (beginnend()) return;
  herplaatsen_.start();
}

bool Zijvolger::eventFilter(QObject* object, QEvent* event) {
  if (object == &hoofd_ && event->type() == QEvent::WindowStateChange) herplaatsen();
  if (event->type() != QEvent::Move) return false;
  if (object == &hoofd_ && herplaatsen_.isActive()) return false;
  if (object == &hoofd_) {
    const auto* beweging = static_cast<QMoveEvent*>(event);
    const QPoint verschil = beweging->pos() - beweging->oldPos();
    if (beginnend() || verschil.isNull()) return false;
    for (int i = 0; i < 2; ++i) {
      const auto j = static_cast<std::size_t>(i);
      if (eigen_[j]) continue;
      plek_[j] = zij(i).pos() + verschil;
      verwachten(j, plek_[j]);
      zij(i).move(plek_[j]);
    }
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    const auto j = static_cast<std::size_t>(i);
    if (object != &zij(i)) continue;
    // The window system may put a window a few pixels off the place asked
    // for, and on a busy machine take more than one step to get it there;
    // a place further from the one this program gave it, once settled, is
    // the player's.
    const QPoint hier = zij(i).pos();
    const auto dichtbij = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= kSpeling; };
    if (beginnend()) {
      plek_[j] = hier;
    } else if (!verwacht_[j].hasExpired()) {
      plek_[j] = hier;
      if (doel_[j] && dichtbij(hier, *doel_[j])) verwacht_[j] = QDeadlineTimer();
    } else if (!dichtbij(hier, plek_[j])) {
      eigen_[j] = true;
    }
  }
  return false;
}

}  // namespace ruitbord
