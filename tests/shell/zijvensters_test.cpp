// The side windows' places at start: beside the board, clear of every
// square, at 1024x768 and at 1600x1200 as on a screen of the main window's
// own size.
#include <gtest/gtest.h>

#include <QListWidget>

#include "shell/beginindeling.h"
#include "shell/captured_pieces_window.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "shell/twips.h"
#include "shell/zijvensterplaats.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

// What a window manager puts round a window: a title bar and a thin border;
// a maximised window keeps only its title bar.
constexpr int kTitel = 19, kRand = 1;

QRect in_venster(Venster& v, QWidget* w) { return QRect(w->mapTo(v.w.get(), QPoint(0, 0)), w->size()); }

// The main window maximised on a screen of that size, its parts as it
// lays them out itself.
Zijindeling op_scherm_van(Venster& v, QSize scherm) {
  Zijindeling in;
  in.scherm = QRect(QPoint(0, 0), scherm);
  const QPoint binnen(0, kTitel);  // the window's inside on the screen
  in.bord = in_venster(v, v.w->tegel(11)).united(in_venster(v, v.w->tegel(88))).translated(binnen);
  const int status_h = StatusBar1(*v.w).height();
  in.balken = {QRect(0, 0, scherm.width(), kTitel),
               QRect(0, scherm.height() - status_h, scherm.width(), status_h)};
  const QSize rand(2 * kRand, kTitel + 2 * kRand);
  in.geslagen = Form6(*v.w).size() + rand;
  in.zetten = Form7(*v.w).size() + rand;
  in.titelhoogte = kTitel + kRand;
  return in;
}

struct Scherm {
  const char* naam;
  QSize maat;
  bool naast_elkaar;  // room for both beside the board, apart
};

void PrintTo(const Scherm& s, std::ostream* os) { *os << s.naam; }

class Beginplaats : public ::testing::TestWithParam<Scherm> {};

TEST_P(Beginplaats, BesideTheBoardClearOfEverySquare) {
  const Scherm& z = GetParam();
  Venster v;
  const Zijindeling in = op_scherm_van(v, z.maat);
  const Zijplaatsen p = zijvensters_plaatsen(in);
  const QRect geslagen(p.geslagen, in.geslagen), zetten(p.zetten, in.zetten);
  for (const QRect& r : {geslagen, zetten}) {
    EXPECT_FALSE(r.intersects(in.bord)) << r.x() << "," << r.y();
    EXPECT_TRUE(in.scherm.contains(r)) << r.x() << "," << r.y();
    for (const QRect& balk : in.balken) EXPECT_FALSE(r.intersects(balk)) << r.x() << "," << r.y();
  }
  // The move list stands above the captured pieces window: that window's
  // title bar stays in sight.
  EXPECT_FALSE(zetten.intersects(QRect(geslagen.topLeft(), QSize(geslagen.width(), in.titelhoogte))));
  if (z.naast_elkaar) {
    EXPECT_FALSE(geslagen.intersects(zetten));
    EXPECT_GT(geslagen.left(), in.bord.right());
    EXPECT_GT(zetten.left(), in.bord.right());
    EXPECT_EQ(geslagen.top(), in.bord.top());
    EXPECT_EQ(zetten.top(), in.bord.top());
  }
}

INSTANTIATE_TEST_SUITE_P(Schermen, Beginplaats,
                         ::testing::Values(Scherm{"Scherm1024x768", {1024, 768}, false},
                                           Scherm{"Scherm1600x1200", {1600, 1200}, true}),
                         [](const auto& info) { return std::string(info.param.naam); });

bool dekt_een_veld(Venster& v, const QWidget& zij) {
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    const Tegel* t = v.w->tegel(veld);
    if (zij.frameGeometry().intersects(QRect(t->mapToGlobal(QPoint(0, 0)), t->size()))) return true;
  }
  return false;
}

// On the test screen, and when the main window moves while the window
// manager settles it; once the player has clicked, the windows stay put.
TEST(Beginindeling, TheWindowsFollowTheBoardUntilTheFirstClick) {
  Venster v;
  MainWindow& w = *v.w;
  EXPECT_FALSE(dekt_een_veld(v, Form6(w)));
  EXPECT_FALSE(dekt_een_veld(v, Form7(w)));

  w.showNormal();
  w.setGeometry(300, 40, 1000, 700);
  QCoreApplication::processEvents();
  EXPECT_FALSE(dekt_een_veld(v, Form6(w)));
  EXPECT_FALSE(dekt_een_veld(v, Form7(w)));

  // Once settled, they move with the main window by the same amount...
  v.klik(52);
  const QPoint zes = Form6(w).pos(), zeven = Form7(w).pos(), hoofd = w.pos();
  w.move(0, 0);
  QCoreApplication::processEvents();
  const QPoint verschil = w.pos() - hoofd;
  ASSERT_GT(verschil.manhattanLength(), 100);
  // (to the pixel or two the window system may add)
  EXPECT_LE((Form6(w).pos() - (zes + verschil)).manhattanLength(), 4);
  EXPECT_LE((Form7(w).pos() - (zeven + verschil)).manhattanLength(), 4);
  EXPECT_FALSE(dekt_een_veld(v, Form6(w)));
  EXPECT_FALSE(dekt_een_veld(v, Form7(w)));
  // ...unless the player has put one elsewhere.
  Form6(w).move(Form6(w).pos() + QPoint(0, 30));
  QCoreApplication::processEvents();
  const QPoint elders = Form6(w).pos(), zeven_nu = Form7(w).pos(), hoofd_nu = w.pos();
  w.move(40, 20);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form6(w).pos(), elders);
  EXPECT_LE((Form7(w).pos() - (zeven_nu + w.pos() - hoofd_nu)).manhattanLength(), 4);
}

// On a screen too small for both beside the board, the move list is
// narrowed so that the two lie apart, clear of every square and bar.
TEST(Beginplaats, OnASmallScreenTheWindowsLieApart) {
  Venster v;
  const Zijindeling in = op_scherm_van(v, {1024, 768});
  const Zijplaatsen p = zijvensters_apart(in, 150);
  ASSERT_GT(p.zetten_breedte, 0);
  EXPECT_LT(p.zetten_breedte, in.zetten.width());
  EXPECT_GE(p.zetten_breedte, 150);
  const QRect geslagen(p.geslagen, in.geslagen), zetten(p.zetten, QSize(p.zetten_breedte, in.zetten.height()));
  EXPECT_FALSE(geslagen.intersects(zetten));
  for (const QRect& r : {geslagen, zetten}) {
    EXPECT_FALSE(r.intersects(in.bord));
    EXPECT_TRUE(in.scherm.contains(r));
    for (const QRect& balk : in.balken) EXPECT_FALSE(r.intersects(balk));
  }
  // Where there is room, nothing is narrowed.
  EXPECT_EQ(zijvensters_apart(op_scherm_van(v, {1600, 1200}), 150).zetten_breedte, 0);

  // The move list's lists share the narrower width, both in sight.
  MoveListWindow& zetten_venster = Form7(*v.w);
  zetten_venster.zet_breedte(p.zetten_breedte - 2);
  EXPECT_EQ(zetten_venster.width(), p.zetten_breedte - 2);
  EXPECT_LE(zetten_venster.zwarte_zetten->geometry().right(), zetten_venster.width() - 1);
  EXPECT_GT(zetten_venster.zwarte_zetten->x(), zetten_venster.witte_zetten->geometry().right());
  EXPECT_EQ(zetten_venster.witte_zetten->width(), zetten_venster.zwarte_zetten->width());
  zetten_venster.zet_breedte(0);
  EXPECT_EQ(zetten_venster.width(), px(3435));
  EXPECT_EQ(zetten_venster.zwarte_zetten->geometry(), QRect(px(1905), px(285), px(1425), px(2400)));
}

}  // namespace
}  // namespace ruitbord::test
