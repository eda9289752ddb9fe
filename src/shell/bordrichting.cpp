/*
 * Labels the screen's columns and rows by asking veld_op_scherm which square lies under each,
 * along the top row and the left column.
 */
#include "shell/bordrichting.h"

#include "game/schaakvelden.h"

namespace ruitbord {

QStringList kolomnamen(Regelset r, bool gedraaid) {
  QStringList namen;
  for (int kol = 1; kol <= 8; ++kol) {
    const int veld = veld_op_scherm(kol, 1, gedraaid);
    // Standard chess takes the letter from the square's chess file; Ruitbord's own columns take A
    // for column 1.
    namen << (r == Regelset::standaard ? QString(QChar('a' + chess::file_of(schaakveld(veld))))
                                       : QString(QChar('A' + kolom(veld) - 1)));
  }
  return namen;
}

QStringList rijnamen(bool gedraaid) {
  QStringList namen;
  for (int rij_ = 1; rij_ <= 8; ++rij_) namen << QString::number(rij(veld_op_scherm(1, rij_, gedraaid)));
  return namen;
}

}  // namespace ruitbord
