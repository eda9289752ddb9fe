#pragma once
// The transparent coordinate labels beside the board: the letters A to H
// over the columns, the digits 1 to 8 beside the rows, or the names of the
// files and ranks of standard chess, in the order the board shows them.
#include <QStringList>
#include <QWidget>
#include <vector>

namespace ruitbord {

class Randschrift : public QWidget {
  Q_OBJECT
 public:
  // Each text is centred on its position (in pixels along the label:
  // horizontal when `liggend`, else vertical).
  Randschrift(QStringList teksten, std::vector<int> midden, bool liggend, QWidget* parent);

  // The bold face the texts are drawn in, sized to the label.
  QFont lettertype() const;
  // The texts, in the order of their positions.
  const QStringList& teksten() const { return teksten_; }
  void zet_teksten(QStringList teksten);
  // The board's scale: the positions lie this many times as far apart.
  void zet_schaal(double schaal);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QStringList teksten_;
  std::vector<int> midden_;
  bool liggend_;
  double schaal_ = 1.0;
};

}  // namespace ruitbord
