/*
 * Implements the mask operations of maskers.h on one-byte Format_Alpha8 images. Widening and
 * narrowing share one filter: it copies the mask into a buffer with an uncovered border, turns the
 * round brush into offsets within that buffer, and folds each pixel's neighbourhood with max or
 * min. Thresholding, hole finding and merging each convert their input first, then work scan line
 * by scan line. Hole finding floods inward from the edge through pixels below 128 and marks what
 * the flood never reaches.
 */
#include "shell/maskers.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ruitbord {

namespace {

// Every offset in the square of side 2r+1 whose distance from the centre is at most straal. For
// straal 1.5, r is 1 and all nine offsets qualify, since the corners lie at squared distance 2,
// below 2.25. A straal of 0 gives only the centre, which leaves the mask unchanged.
std::vector<QPoint> penseel(double straal) {
  std::vector<QPoint> punten;
  const int r = static_cast<int>(std::floor(straal));
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= straal * straal) punten.emplace_back(dx, dy);
  return punten;
}

// The brush's pixels as steps through an image with a border of r pixels
// round it, each row `breedte` wide.
std::vector<std::ptrdiff_t> stappen(const std::vector<QPoint>& punten, std::ptrdiff_t breedte) {
  // An offset (x, y) becomes y times the row width plus x. With breedte 10, the point (1, -1)
  // becomes the step -9.
  std::vector<std::ptrdiff_t> s;
  for (const QPoint& p : punten) s.push_back(p.y() * breedte + p.x());
  return s;
}

template <class Kies>
QImage filter(const QImage& bron, double straal, uchar begin, Kies kies) {
  const QImage in = bron.convertToFormat(QImage::Format_Alpha8);
  const int b = in.width(), h = in.height();
  const int r = static_cast<int>(std::floor(straal));
  // Uncovered all round, so that no step leaves the pixels.
  const int rb = b + 2 * r;
  // The buffer starts at 0 everywhere, so the border reads as uncovered: max ignores it and min
  // sees it as 0.
  std::vector<uchar> rand(static_cast<std::size_t>(rb * (h + 2 * r)), 0);
  for (int y = 0; y < h; ++y)
    std::copy_n(in.constScanLine(y), b, rand.begin() + (y + r) * rb + r);
  const std::vector<std::ptrdiff_t> s = stappen(penseel(straal), rb);
  QImage uit(in.size(), QImage::Format_Alpha8);
  for (int y = 0; y < h; ++y) {
    uchar* regel = uit.scanLine(y);
    // Points at pixel (0, y) inside the border, so midden[x + stap] reaches every brush neighbour
    // of (x, y).
    const uchar* midden = rand.data() + (y + r) * rb + r;
    for (int x = 0; x < b; ++x) {
      // The start value is the fold's neutral value: 0 for max, 255 for min.
      uchar waarde = begin;
      for (const std::ptrdiff_t stap : s) waarde = kies(waarde, midden[x + stap]);
      regel[x] = waarde;
    }
  }
  return uit;
}

}  // namespace

QImage verbreed(const QImage& masker, double straal) {
  return filter(masker, straal, 0, [](uchar a, uchar b) { return std::max(a, b); });
}

QImage versmal(const QImage& masker, double straal) {
  return filter(masker, straal, 255, [](uchar a, uchar b) { return std::min(a, b); });
}

QImage drempel(const QImage& masker) {
  QImage uit = masker.convertToFormat(QImage::Format_Alpha8);
  for (int y = 0; y < uit.height(); ++y) {
    uchar* regel = uit.scanLine(y);
    for (int x = 0; x < uit.width(); ++x) regel[x] = regel[x] >= 128 ? 255 : 0;
  }
  return uit;
}

QImage gaten(const QImage& masker) {
  const QImage in = masker.convertToFormat(QImage::Format_Alpha8);
  const int b = in.width(), h = in.height();
  // Marks the uncovered pixels that a path of uncovered pixels links to the image's edge.
  std::vector<char> buiten(static_cast<std::size_t>(b * h), 0);
  std::vector<QPoint> rij;
  // Skips pixels outside the image, pixels already marked and covered pixels (128 or more); every
  // other pixel is marked and pushed.
  auto bezoek = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= b || y >= h) return;
    char& gezien = buiten[static_cast<std::size_t>(y * b + x)];
    if (gezien || in.constScanLine(y)[x] >= 128) return;
    gezien = 1;
    rij.emplace_back(x, y);
  };
  // Seeds the flood with every pixel on the image's four edges.
  for (int x = 0; x < b; ++x) {
    bezoek(x, 0);
    bezoek(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    bezoek(0, y);
    bezoek(b - 1, y);
  }
  // An explicit stack instead of recursion keeps deep floods off the call stack. Only the four
  // direct neighbours count, so a diagonal gap does not connect.
  while (!rij.empty()) {
    const QPoint p = rij.back();
    rij.pop_back();
    bezoek(p.x() + 1, p.y());
    bezoek(p.x() - 1, p.y());
    bezoek(p.x(), p.y() + 1);
    bezoek(p.x(), p.y() - 1);
  }
  // A hole is an uncovered pixel that the flood did not reach.
  QImage uit(in.size(), QImage::Format_Alpha8);
  for (int y = 0; y < h; ++y) {
    uchar* regel = uit.scanLine(y);
    for (int x = 0; x < b; ++x)
      regel[x] = !buiten[static_cast<std::size_t>(y * b + x)] && in.constScanLine(y)[x] < 128 ? 255 : 0;
  }
  return uit;
}

QImage samen(const QImage& a, const QImage& b) {
  QImage uit = a.convertToFormat(QImage::Format_Alpha8);
  const QImage ander = b.convertToFormat(QImage::Format_Alpha8);
  for (int y = 0; y < uit.height(); ++y) {
    uchar* regel = uit.scanLine(y);
    const uchar* bron = ander.constScanLine(y);
    // The larger coverage of the two wins, pixel by pixel.
    for (int x = 0; x < uit.width(); ++x) regel[x] = std::max(regel[x], bron[x]);
  }
  return uit;
}

}  // namespace ruitbord
