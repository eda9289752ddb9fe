#pragma once
// "Promote to": the piece a pawn becomes, chosen from four buttons that
// show the side's queen, rook, bishop and knight. The keys Q, R, B and N
// (and D, T, L and P, the Dutch initials) choose at once; the arrow keys go
// from button to button, and Enter or Space takes the one with the focus.
// Esc and the close box choose nothing.
#include <QDialog>
#include <array>
#include <optional>

#include "board/stukken.h"

class QPushButton;

namespace ruitbord {

class PromotieDialoog : public QDialog {
  Q_OBJECT
 public:
  // zijde: the size of the pieces on the buttons, in pixels.
  PromotieDialoog(Kleur kleur, int zijde, QWidget* parent = nullptr);

  // Opens over its window with its middle at `midden` (global
  // coordinates), moved as far as it takes to lie wholly on that screen.
  // It does not wait: finished() says when the choice is made, and
  // keuze() what it is.
  void open_bij(QPoint midden);
  std::optional<Soort> keuze() const { return keuze_; }

  // The pieces in the order of the buttons.
  static constexpr std::array<Soort, 4> kStukken = {Soort::koningin, Soort::toren, Soort::loper, Soort::paard};

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void kies_stuk(Soort stuk);

  std::optional<Soort> keuze_;
  std::array<QPushButton*, 4> knoppen_{};
};

// The place of a window of size `maat` with its middle at `midden`, moved
// as far as it takes to lie wholly within `scherm` (when it fits).
QPoint binnen_scherm(QSize maat, QPoint midden, const QRect& scherm);

}  // namespace ruitbord
