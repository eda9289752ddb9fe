#pragma once
// Widening and narrowing a coverage mask (an image of Format_Alpha8) by a
// round brush: each pixel takes the largest (verbreed) or the smallest
// (versmal) coverage within `straal` pixels of it; outside the image counts
// as uncovered.
#include <QImage>

namespace ruitbord {

QImage verbreed(const QImage& masker, double straal);
QImage versmal(const QImage& masker, double straal);

// Full coverage where the mask covers at least half, none elsewhere.
QImage drempel(const QImage& masker);

// The mask's holes: what no way of less than half coverage connects to the
// image's edge, fully covered; the rest uncovered.
QImage gaten(const QImage& masker);

// Each pixel as covered as it is in either mask (of the same size).
QImage samen(const QImage& a, const QImage& b);

}  // namespace ruitbord
