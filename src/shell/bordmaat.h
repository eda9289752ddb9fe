#pragma once
// The board's size: "Original", the layout in twips as it always was, or
// larger, up to what fits the window ("Fit to window"). Larger and Smaller
// step through fixed scales.
#include <QSize>
#include <QString>

namespace ruitbord {

struct Bordmaat {
  enum class Soort { origineel, passend, stap };
  Soort soort = Soort::origineel;
  double stap = 1.0;  // the scale of a step

  // The scale in a window where `passend` fits: never below Original, and a
  // step never larger than what fits.
  double schaal(double passend) const;

  // Larger: the next step above the scale now; past what fits, Fit.
  Bordmaat groter(double passend) const;
  // Smaller: the next step below; at 1, Original.
  Bordmaat kleiner(double passend) const;

  // As it is remembered: "original", "fit" or the step's scale.
  QString tekst() const;
  static Bordmaat uit_tekst(const QString& tekst);

  bool operator==(const Bordmaat&) const = default;
};

// The scale at which a board of size `origineel` fills `ruimte`, keeping
// its proportions.
double passende_schaal(QSize ruimte, QSize origineel);

}  // namespace ruitbord
