#include "shell/beginindeling.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "shell/tegel.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

// A window's frame size; until the window manager has framed the window,
// its size with room for a title bar and a border.
QSize kader(const QWidget& venster) {
  const QSize buiten = venster.frameGeometry().size();
  if (buiten != venster.size()) return buiten;
  return venster.size() + QSize(2 * 2, 24 + 2);
}

QRect op_scherm(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The narrowest frame the move list is given on a small screen.
constexpr int kSmalsteZetten = 150;

bool gelijk(const Zijindeling& a, const Zijindeling& b) {
  return a.scherm == b.scherm && a.bord == b.bord && a.balken == b.balken && a.geslagen == b.geslagen &&
         a.zetten == b.zetten && a.titelhoogte == b.titelhoogte &&
         a.tussenruimte == b.tussenruimte;
}

}  // namespace

Beginindeling::Beginindeling(MainWindow& hoofd, int duur_ms) : hoofd_(hoofd) {
  qApp->installEventFilter(this);
  einde_.setSingleShot(true);
  connect(&einde_, &QTimer::timeout, this, &Beginindeling::stoppen);
  einde_.start(duur_ms);
  // Not every change of a frame comes as an event: a look now and then.
  kijken_.setInterval(100);
  connect(&kijken_, &QTimer::timeout, this, &Beginindeling::plaatsen);
  kijken_.start();
}

Beginindeling::~Beginindeling() { stoppen(); }

Zijindeling Beginindeling::indeling() const {
  Zijindeling in;
  const QScreen* scherm = hoofd_.screen();
  in.scherm = scherm ? scherm->availableGeometry() : QRect();
  in.bord = op_scherm(*hoofd_.tegel(11)).united(op_scherm(*hoofd_.tegel(88)));
  const QRect kader_hoofd = hoofd_.frameGeometry();
  in.balken.append(QRect(kader_hoofd.topLeft(), QPoint(kader_hoofd.right(), hoofd_.geometry().top() - 1)));
  if (!hoofd_.statusBar_->isHidden()) in.balken.append(op_scherm(*hoofd_.statusBar_));
  in.geslagen = kader(*hoofd_.capturedWindow_);
  in.zetten = kader(*hoofd_.moveListWindow_);
  // At its full width, whatever it has been narrowed to.
  in.zetten.setWidth(in.zetten.width() - hoofd_.moveListWindow_->width() + px(3435));
  in.titelhoogte = in.geslagen.height() - hoofd_.capturedWindow_->height();
  return in;
}

// Worked out again whenever what they depend on changes, such as a frame
// the window manager has just put round a window. A window manager may also
// put a window elsewhere as it first shows it; a window that is not at its
// place goes back, a limited number of times, in case one insists.
void Beginindeling::plaatsen() {
  if (!volgt_) return;
  const Zijindeling in = indeling();
  if (!laatste_ || !gelijk(*laatste_, in)) {
    laatste_ = in;
    plaatsen_ = zijvensters_apart(in, kSmalsteZetten);
    smaller_maken(plaatsen_);
  }
  verplaats(*hoofd_.capturedWindow_, plaatsen_.geslagen, verplaatst_[0]);
  verplaats(*hoofd_.moveListWindow_, plaatsen_.zetten, verplaatst_[1]);
}

// The frame is wider than the window by its borders.
void Beginindeling::smaller_maken(const Zijplaatsen& p) {
  const int rand = kader(*hoofd_.moveListWindow_).width() - hoofd_.moveListWindow_->width();
  hoofd_.moveListWindow_->zet_breedte(p.zetten_breedte ? p.zetten_breedte - rand : 0);
}

void Beginindeling::herplaatsen(bool geslagen, bool zetten) {
  const Zijplaatsen p = zijvensters_apart(indeling(), kSmalsteZetten);
  if (zetten) {
    smaller_maken(p);
    hoofd_.moveListWindow_->move(p.zetten);
  }
  if (geslagen) hoofd_.capturedWindow_->move(p.geslagen);
}

void Beginindeling::verplaats(QWidget& venster, QPoint plek, int& keren) {
  if (venster.frameGeometry().topLeft() == plek || keren >= kMaxVerplaatsingen) return;
  ++keren;
  venster.move(plek);
}

bool Beginindeling::eventFilter(QObject* object, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::NonClientAreaMouseButtonPress:
      stoppen();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
      if (object == &hoofd_ || object == hoofd_.capturedWindow_.get() || object == hoofd_.moveListWindow_.get()) plaatsen();
      break;
    default:
      break;
  }
  return false;
}

void Beginindeling::stoppen() {
  if (!volgt_) return;
  volgt_ = false;
  einde_.stop();
  kijken_.stop();
  qApp->removeEventFilter(this);
}

}  // namespace ruitbord
