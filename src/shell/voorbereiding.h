#pragma once
// Work for the main window's first paint, done while the splash ticks:
// between two ticks the program has nothing to do. The pieces are drawn on a
// thread of its own; the faces of the coordinate labels and the toolbar's
// pictures follow on the window thread, one small job a pass so that no tick
// waits. What is not done when the splash ends
// is done on first use, as ever.
#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "shell/plaatjes.h"

namespace ruitbord {

class MainWindow;

class Voorbereiding : public QObject {
  Q_OBJECT
 public:
  explicit Voorbereiding(MainWindow& hoofd, QObject* parent = nullptr);
  ~Voorbereiding() override;

  void starten();
  // Ends the work before the main window shows and keeps what is done.
  void stoppen();

 private:
  struct Laag {
    Soort stuk;
    bool wit;
    bool op_zwart;
    int zijde;
    qreal dpr;
    QImage beeld;
  };

  void volgende();
  void op_de_draad();

  MainWindow& hoofd_;
  std::deque<std::function<void()>> taken_;
  QTimer timer_;
  std::vector<Laag> lagen_;
  std::atomic<bool> stop_{false};
  std::thread draad_;
};

}  // namespace ruitbord
