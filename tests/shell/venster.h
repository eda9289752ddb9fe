#pragma once
// A loaded main window for the window tests, with its own program folder,
// the dialogs answered and the banner stopped.
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "onderdelen.h"
#include "shell/mainwindow.h"
#include "shell/tegel.h"
#include "support/recorder.h"

namespace ruitbord::test {

// Closes every modal dialog or popup menu as soon as it opens, noting its
// name, the window it belongs to, its title and whether the main window was
// enabled meanwhile.
class Sluiter {
 public:
  explicit Sluiter(QWidget* hoofd) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, hoofd] {
      QWidget* w = QApplication::activePopupWidget();
      if (!w) w = QApplication::activeModalWidget();
      if (!w) return;
      namen << w->objectName();
      titels << w->windowTitle();
      eigenaars << (w->windowHandle() ? w->windowHandle()->transientParent() : nullptr);
      vlaggen << w->windowFlags();
      breedtes << w->width();
      hoofd_aan << hoofd->isEnabled();
      w->close();
    });
    timer_.start();
  }
  QStringList namen;
  QStringList titels;
  QList<QWindow*> eigenaars;  // the transient parent: the window it stays above
  QList<Qt::WindowFlags> vlaggen;
  QList<int> breedtes;
  QList<bool> hoofd_aan;

 private:
  QTimer timer_;
};

struct Venster {
  TijdelijkeMap map;
  std::unique_ptr<MainWindow> w = std::make_unique<MainWindow>(QString::fromStdString(map.str()));
  Sluiter sluiter{w.get()};
  QStringList meldingen;
  std::vector<bool> dialogen;  // every file dialog: true for save
  int einden = 0;

  Venster() {
    w->vervang_dialogen({[this](bool opslaan) {
                           dialogen.push_back(opslaan);
                           return QString();
                         },
                         [this](const QString& t) { meldingen << t; }, [this] { ++einden; }});
    w->laden();
    Timer2(*w).stop();  // the banner would overwrite the message panel
    (void)QTest::qWaitForWindowExposed(w.get());
  }

  Spel& s() { return w->partij().spel; }
  std::optional<Plaatje> op(int veld) { return w->tegel(veld)->plaatje(); }
  std::string log() { return lees(map.pad() / "recent.dat"); }

  // The centre of a square in the window. Mouse events sent to the window
  // go through Qt's delivery, which keeps the mouse with the pressed square.
  QPoint midden(int veld) {
    Tegel* t = w->tegel(veld);
    return t->mapTo(w.get(), t->rect().center());
  }
  QWindow* raam() { return w->windowHandle(); }

  // A click with the mouse: the pointer moves onto the square first.
  void klik(int veld, Qt::MouseButton knop = Qt::LeftButton) {
    QTest::mouseMove(raam(), midden(veld));
    QTest::mousePress(raam(), knop, {}, midden(veld));
    QTest::mouseRelease(raam(), knop, {}, midden(veld));
  }
};

}  // namespace ruitbord::test
