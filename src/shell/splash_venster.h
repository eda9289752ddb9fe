#pragma once
// Form3, the splash window: empties the move log on every tick of its 1 ms
// timer while the progress bar fills, then says it is done.
#include <QWidget>
#include <functional>
#include <memory>

class QEventLoop;
class QLabel;
class QProgressBar;
class QTimer;

namespace ruitbord {


class SplashVenster : public QWidget {
  Q_OBJECT
 public:
  // per_tick runs on every timer tick (the move log reset). The pictures
  // and texts kept from an earlier start are shown from the cache folder.
  explicit SplashVenster(std::function<void()> per_tick, QWidget* parent = nullptr);
  ~SplashVenster() override;
  void starten();  // shows and paints the window, then starts Timer1

 signals:
  void klaar();  // after 100 ticks: show the main window

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void tik();

  std::function<void()> per_tick_;
  QTimer* klok_;
  QLabel* tekst_;  // "Initializing...."
  QProgressBar* voortgang_;
  bool geschilderd_ = false;
  QEventLoop* wacht_ = nullptr;  // while starten() waits for the first paint
};

}  // namespace ruitbord
