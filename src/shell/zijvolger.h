#pragma once
// Keeps the side windows with the main window once their places at start
// have settled: when the main window moves, each side window moves with it
// by the same amount, unless the player has put it elsewhere.
#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <array>
#include <optional>

namespace ruitbord {

class MainWindow;

class Zijvolger : public QObject {
  Q_OBJECT
 public:
  explicit Zijvolger(MainWindow& hoofd);
  ~Zijvolger() override;

  // Whether the player has put the side window elsewhere (0: Form6, 1: Form7).
  bool eigen_plek(int i) const { return eigen_[static_cast<std::size_t>(i)]; }
  // The board has moved or grown inside the main window.
  void herplaatsen();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QWidget& zij(int i) const;
  bool beginnend() const;
  void verwachten(std::size_t j, std::optional<QPoint> doel);

  MainWindow& hoofd_;
  std::array<QPoint, 2> plek_{};      // where each side window was put or followed to
  std::array<bool, 2> eigen_{};       // put elsewhere by the player
  // Moved by this program: until it arrives at the place asked for (when
  // this program knows it) or at the latest by the deadline, the window
  // system is still settling it, in one move or in several.
  std::array<QDeadlineTimer, 2> verwacht_{};
  std::array<std::optional<QPoint>, 2> doel_{};
  QTimer herplaatsen_;
};

}  // namespace ruitbord
