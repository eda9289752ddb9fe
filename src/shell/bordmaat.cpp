/*
 * Works out the board's scale from its size mode and the scale that fits the window, steps through
 * kStappen for Larger and Smaller, and turns a mode into its remembered text and back.
 */
#include "shell/bordmaat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ruitbord {

namespace {
constexpr std::array<double, 9> kStappen = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
}  // namespace

double passende_schaal(QSize ruimte, QSize origineel) {
  // An empty size on either side gives 1, Original, and avoids dividing by zero.
  if (origineel.isEmpty() || ruimte.isEmpty()) return 1.0;
  // Room 800x600 for a 400x400 board gives min(2, 1.5) = 1.5.
  return std::min(static_cast<double>(ruimte.width()) / origineel.width(),
                  static_cast<double>(ruimte.height()) / origineel.height());
}

double Bordmaat::schaal(double passend) const {
  switch (soort) {
    case Soort::origineel: return 1.0;
    case Soort::passend: return std::max(1.0, passend);
    // A step larger than fits shrinks to the fit: step 3 with passend 2.2 gives 2.2.
    case Soort::stap: return std::max(1.0, std::min(stap, passend));
  }
  return 1.0;
}

Bordmaat Bordmaat::groter(double passend) const {
  const double nu = schaal(passend);
  for (double s : kStappen) {
    // From 1.5 with passend 2.2, 1.75 is returned; from 2.0 the next step, 2.5, is past the fit,
    // so the result is Fit.
    if (s <= nu + 1e-6) continue;
    if (s > passend + 1e-6) break;
    return {Soort::stap, s};
  }
  return {Soort::passend, 1.0};
}

Bordmaat Bordmaat::kleiner(double passend) const {
  const double nu = schaal(passend);
  for (auto it = kStappen.rbegin(); it != kStappen.rend(); ++it) {
    // From 1.5, 1.25 is returned; from 1.25 the next step down is 1, so the result is Original.
    if (*it >= nu - 1e-6) continue;
    if (*it <= 1.0) break;
    return {Soort::stap, *it};
  }
  return {};
}

QString Bordmaat::tekst() const {
  switch (soort) {
    case Soort::origineel: return QStringLiteral("original");
    case Soort::passend: return QStringLiteral("fit");
    case Soort::stap: return QString::number(stap);
  }
  return {};
}

Bordmaat Bordmaat::uit_tekst(const QString& tekst) {
  if (tekst == QLatin1String("fit")) return {Soort::passend, 1.0};
  bool goed = false;
  const double s = tekst.toDouble(&goed);
  for (double stap : kStappen)
    if (goed && stap > 1.0 && std::abs(stap - s) < 1e-6) return {Soort::stap, stap};
  return {};
}

}  // namespace ruitbord
