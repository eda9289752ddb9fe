#pragma once
// The words of what the game reports: every Tekst in the user's language,
// through the translation of the program (English when there is none).
#include <QCoreApplication>
#include <QString>

#include "board/tekst.h"

namespace ruitbord::motor {
struct Failure;
enum class Protocol;
}  // namespace ruitbord::motor

namespace ruitbord {

class Teksten {
  Q_DECLARE_TR_FUNCTIONS(ruitbord::Teksten)

 public:
  static QString van(const Tekst& t);
  // "White" or "Black".
  static QString kleur(Kleur k);
  // Why an engine failed, to follow its name: "crashed (ended with status 1)".
  static QString motorfout(const motor::Failure& fout);
  // An engine's protocol: "UCI", "CECP"; empty when unknown.
  static QString protocol(motor::Protocol p);
};

}  // namespace ruitbord
