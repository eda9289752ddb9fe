#pragma once
// The words of what the game reports: every Tekst in the user's language,
// through the translation of the program (English when there is none).
#include <QCoreApplication>
#include <QString>

#include "board/tekst.h"

namespace ruitbord {

class Teksten {
  Q_DECLARE_TR_FUNCTIONS(ruitbord::Teksten)

 public:
  static QString van(const Tekst& t);
  // "White" or "Black".
  static QString kleur(Kleur k);
};

}  // namespace ruitbord
