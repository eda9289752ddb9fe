#pragma once
// Form4, "Demospeed": chooses the demo interval in milliseconds.
#include <QDialog>
#include <optional>

namespace ruitbord {

class DemoSnelheid : public QDialog {
  Q_OBJECT
 public:
  explicit DemoSnelheid(QWidget* parent = nullptr);
  // Opens with HScroll1 at 50; the value on OK, nothing on Cancel or close.
  std::optional<int> vraag();
};

}  // namespace ruitbord
