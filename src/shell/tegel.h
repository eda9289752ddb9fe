#pragma once
// A picture square. Plaatjevak shows the picture last put on it (before any,
// only its background colour); Tegel is one of the 64 board squares and
// reports the mouse.
#include <QWidget>
#include <optional>

#include "core/board.h"

namespace ruitbord {

class Plaatjevak : public QWidget {
  Q_OBJECT
 public:
  Plaatjevak(QColor achtergrond, QWidget* parent);
  void zet_plaatje(Plaatje p);
  // What the square shows; nothing until a picture has been put on it.
  std::optional<Plaatje> plaatje() const { return plaatje_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor achtergrond_;
  std::optional<Plaatje> plaatje_;
};

class Tegel : public Plaatjevak {
  Q_OBJECT
 public:
  Tegel(int index, QWidget* parent);
  int index() const { return index_; }

 signals:
  void bewogen(int index);
  // A button release; the square is the one that got the press.
  void losgelaten(int index, Qt::MouseButton knop);
  void dubbelklik(int index);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int index_;
};

}  // namespace ruitbord
