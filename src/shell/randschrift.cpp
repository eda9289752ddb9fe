/*
 * Paints each text centred on its position times schaal_, in a box 40 scaled pixels long. Mouse
 * events pass through the label to what lies under it.
 */
#include "shell/randschrift.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ruitbord {

Randschrift::Randschrift(QStringList teksten, std::vector<int> midden, bool liggend, QWidget* parent)
    : QWidget(parent), teksten_(std::move(teksten)), midden_(std::move(midden)), liggend_(liggend) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The letters fill the label's height; the digits fit its width.
QFont Randschrift::lettertype() const {
  QFont f = font();
  f.setBold(true);
  // Example: a horizontal label 30 high gets 24-pixel letters; a vertical one 20 wide gets 12,
  // never more than 24 scaled pixels.
  const int maat = liggend_ ? height() * 4 / 5 : std::min(width() * 3 / 5, static_cast<int>(24 * schaal_));
  f.setPixelSize(std::max(6, maat));
  return f;
}

void Randschrift::zet_teksten(QStringList teksten) {
  if (teksten_ == teksten) return;
  teksten_ = std::move(teksten);
  update();
}

void Randschrift::zet_schaal(double schaal) {
  if (schaal_ == schaal) return;
  schaal_ = schaal;
  update();
}

void Randschrift::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(lettertype());
  p.setPen(Qt::black);
  // With fewer positions than texts, or fewer texts than positions, only the shorter list's count
  // is drawn.
  const int n = static_cast<int>(std::min<std::size_t>(teksten_.size(), midden_.size()));
  for (int i = 0; i < n; ++i) {
    const int m = static_cast<int>(std::lround(midden_[static_cast<std::size_t>(i)] * schaal_));
    // Example: scale 1.5 and position 100 give a box from 120 to 180.
    const int half = static_cast<int>(20 * schaal_);
    const QRect vak = liggend_ ? QRect(m - half, 0, 2 * half, height()) : QRect(0, m - half, width(), 2 * half);
    p.drawText(vak, Qt::AlignCenter, teksten_[i]);
  }
}

}  // namespace ruitbord
