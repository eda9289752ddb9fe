// The pieces' pictures as the board shows them.
#include <gtest/gtest.h>

#include <QImage>
#include <deque>
#include <vector>

#include "shell/plaatjes.h"
#include "shell/twips.h"

namespace ruitbord {
namespace {

int licht(QRgb p) { return qGray(p); }

// For every pixel, how many steps (8 ways) it lies from the square's own
// background: the dark pixels that reach the picture's edge.
std::vector<int> afstand_tot_veld(const QImage& beeld) {
  const int b = beeld.width(), h = beeld.height();
  std::vector<int> afstand(static_cast<std::size_t>(b * h), -1);
  std::deque<QPoint> rij;
  auto bij = [&](int x, int y) -> int& { return afstand[static_cast<std::size_t>(y * b + x)]; };
  // The background: flooded in from the edge over the square's black.
  std::deque<QPoint> vloed;
  for (int x = 0; x < b; ++x) vloed.insert(vloed.end(), {QPoint(x, 0), QPoint(x, h - 1)});
  for (int y = 0; y < h; ++y) vloed.insert(vloed.end(), {QPoint(0, y), QPoint(b - 1, y)});
  while (!vloed.empty()) {
    const QPoint p = vloed.front();
    vloed.pop_front();
    if (p.x() < 0 || p.y() < 0 || p.x() >= b || p.y() >= h || bij(p.x(), p.y()) == 0) continue;
    if (licht(beeld.pixel(p)) >= 8) continue;
    bij(p.x(), p.y()) = 0;
    rij.push_back(p);
    vloed.insert(vloed.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  while (!rij.empty()) {
    const QPoint p = rij.front();
    rij.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = p.x() + dx, y = p.y() + dy;
        if (x < 0 || y < 0 || x >= b || y >= h || bij(x, y) >= 0) continue;
        bij(x, y) = bij(p.x(), p.y()) + 1;
        rij.push_back(QPoint(x, y));
      }
  }
  return afstand;
}

struct Zwart {
  const char* naam;
  Plaatje op_zwart;
};

// A black piece on a black square reads as black: a light rim along its
// edge, and inside it a dark body with nothing light in it, so that it is
// not taken for the line drawing of a white piece.
TEST(Stukken, BlackOnBlackIsADarkBodyInALightRim) {
  const QSize vak(px(1215), px(1095));
  const int rand = 4;  // the rim's width and its soft edges, in pixels
  for (const Zwart& z : {Zwart{"pawn", Plaatje::pionzz}, Zwart{"knight", Plaatje::paardzz},
                         Zwart{"bishop", Plaatje::loperzz}, Zwart{"rook", Plaatje::torenzz},
                         Zwart{"king", Plaatje::koningzz}, Zwart{"queen", Plaatje::koninginzz}}) {
    SCOPED_TRACE(z.naam);
    const QImage beeld = plaatje_pixmap(z.op_zwart, vak, 1.0).toImage();
    const std::vector<int> afstand = afstand_tot_veld(beeld);
    int rand_pixels = 0, binnen = 0, binnen_donker = 0, licht_binnen = 0;
    for (int y = 0; y < beeld.height(); ++y) {
      for (int x = 0; x < beeld.width(); ++x) {
        const int a = afstand[static_cast<std::size_t>(y * beeld.width() + x)];
        const int l = licht(beeld.pixel(x, y));
        if (l > 160 && a <= rand) ++rand_pixels;
        if (a > rand) {
          ++binnen;
          if (l < 110) ++binnen_donker;
          if (l > 160) ++licht_binnen;
        }
      }
    }
    EXPECT_GT(rand_pixels, 100);
    EXPECT_GT(binnen, 300);
    EXPECT_EQ(licht_binnen, 0);
    EXPECT_EQ(binnen_donker, binnen);
  }
}

}  // namespace
}  // namespace ruitbord
