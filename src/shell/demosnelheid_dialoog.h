#pragma once
// Form4, "Demospeed": chooses the demo interval in milliseconds.
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace ruitbord {

class DemosnelheidDialoog : public QDialog {
  Q_OBJECT
 public:
  explicit DemosnelheidDialoog(QWidget* parent = nullptr);
  // Opens with HScroll1 at 50; the value on OK, nothing on Cancel or close.
  std::optional<int> vraag();

 private:
  QScrollBar* schuif_;
  QLabel* uitleg_;
  QLabel* waarde_;
  QPushButton* ok_;      // Command1(0)
  QPushButton* cancel_;  // Command1(1)
};

}  // namespace ruitbord
