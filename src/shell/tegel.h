#pragma once
// A picture square. Plaatjevak shows the picture last put on it (before any,
// only its background colour); Tegel is one of the 64 board squares and
// reports the mouse and the keyboard.
#include <QWidget>

class QPainter;
#include <optional>

#include "board/board.h"

namespace ruitbord {

// What a board square marks besides its picture: a square of the last move,
// the king in check, a legal destination of the chosen piece, onto an
// empty square (a dot) or onto a piece (a ring), and a square of the hint's
// move.
struct Tegelmerk {
  enum class Doel : unsigned char { geen, stip, ring };
  bool laatste_zet = false;
  bool schaak = false;
  Doel doel = Doel::geen;
  bool hint = false;
  bool operator==(const Tegelmerk&) const = default;
};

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

  // The square of the chosen piece shows the selection outline over its
  // picture; the square with the keyboard focus shows the focus outline
  // while the board is played from the keyboard (zet_focusrand).
  void zet_gekozen(bool gekozen);
  bool gekozen() const { return gekozen_; }
  void zet_focusrand(bool aan);
  bool focusrand() const { return focusrand_; }
  // The marks over the picture. The last move's tint and the check's glow
  // lie on the square around the piece, which stays as its picture shows
  // it; a destination's dot or ring lies over all.
  void zet_merk(const Tegelmerk& merk);
  const Tegelmerk& merk() const { return merk_; }
  // The board's scale: the outlines widen with it.
  void zet_schaal(double schaal);

 signals:
  void bewogen(int index);
  // A button release; the square is the one that got the press. Space and
  // Enter on the focused square come here as a left button release, after
  // a bewogen for the square.
  void losgelaten(int index, Qt::MouseButton knop);
  void dubbelklik(int index);
  // An arrow key: a step on the screen of dkol columns to the right and
  // drij rows down.
  void pijl(int index, int dkol, int drij);
  // Shift+F10 or the Menu key.
  void menutoets(int index);
  // A key the board uses, or the keyboard focus arriving by Tab.
  void toets(int index);
  // A mouse button pressed on the square.
  void ingedrukt(int index);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void teken_merk(QPainter& painter);

  int index_;
  bool gekozen_ = false;
  bool focusrand_ = false;
  Tegelmerk merk_;
  double schaal_ = 1.0;
};

}  // namespace ruitbord
