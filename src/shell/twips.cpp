/*
 * Converts twips to pixels by the primary screen's logical DPI, rounded to nearest; 300 twips at
 * 96 DPI give 20 pixels.
 */
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ruitbord {

double logische_dpi() {
  const QScreen* scherm = QGuiApplication::primaryScreen();
  return scherm ? scherm->logicalDotsPerInchX() : 96.0;
}

int px(int twips) { return static_cast<int>(std::lround(twips * logische_dpi() / 1440.0)); }

}  // namespace ruitbord
