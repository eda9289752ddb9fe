#pragma once
// Drawing for the main window's first paint, done while the splash ticks:
// between two ticks the program has nothing to do. One job of well under a
// millisecond per pass of the event loop keeps the ticks on time. What is
// not done when the splash ends is drawn on first use, as ever.
#include <QObject>
#include <QSize>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace ruitbord {

class MainWindow;

class Voorbereiding : public QObject {
  Q_OBJECT
 public:
  // The jobs: the windows' backing stores, the faces of the coordinate
  // labels, the toolbar's pictures, and the pieces at every square size of
  // the board and of the captured pieces window.
  explicit Voorbereiding(MainWindow& hoofd, QObject* parent = nullptr);

  void starten();
  void stoppen();
  bool klaar() const { return taken_.empty(); }

 private:
  void venster_vooraf(QWidget* venster, QSize maat);
  void volgende();

  std::deque<std::function<void()>> taken_;
  QTimer timer_;
};

}  // namespace ruitbord
