#pragma once
// The words of what the game reports: every Tekst in the user's language,
// through the translation of the program (English when there is none).
#include <QCoreApplication>
#include <QString>

#include "board/tekst.h"
#include "game/scherm.h"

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
  // The analysis panel's score, from White's side: "+0.35", "−1.20",
  // "White mates in 3"; and its depth, "Depth 18".
  static QString score(const Evaluatie& e);
  static QString diepte(int diepte);
  // Why an engine failed, to follow its name: "crashed (ended with status 1)".
  static QString motorfout(const motor::Failure& fout);
  // An engine's protocol: "UCI", "CECP"; empty when unknown.
  static QString protocol(motor::Protocol p);
};

}  // namespace ruitbord
