// View > Board size: Original is the layout as it always was; Fit to
// window scales the board, its labels and its outlines with the window,
// keeping the squares' proportions; Ctrl++ and Ctrl+- step, Ctrl+0 goes back,
// and the choice is remembered. The window restores to a size that holds
// the whole board, and the counters show their numbers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>

#include "shell/twips.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

std::map<int, QRect> velden(MainWindow& w) {
  std::map<int, QRect> r;
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) r[veld] = w.tegel(veld)->geometry();
  return r;
}

// Fit to window at 1600x1200, and back to Original with Ctrl+0.
// Leaves the remembered choice at Original for the tests after this one.
struct TerugNaarOrigineel {
  ~TerugNaarOrigineel() { QSettings("ruitbord", "ruitbord").setValue("view/boardsize", "original"); }
};

TEST(Bordgrootte, FitToWindowFillsTheHeightAndCtrl0GoesBack) {
  TerugNaarOrigineel terug;
  Venster v;
  MainWindow& w = *v.w;
  EXPECT_TRUE(actie(w, "origineel")->isChecked());
  EXPECT_EQ(w.schaal(), 1.0);
  const auto origineel = velden(w);
  const QRect letters_oud = letters(w).geometry(), cijfers_oud = cijfers(w).geometry();
  EXPECT_EQ(origineel.at(11), QRect(px(360), px(960), px(1095), px(975)));

  w.showNormal();
  w.setGeometry(0, 0, 1600, 1180);
  QCoreApplication::processEvents();
  EXPECT_EQ(velden(w), origineel);  // Original: resizing changes nothing

  actie(w, "passend")->trigger();
  EXPECT_TRUE(actie(w, "passend")->isChecked());
  EXPECT_FALSE(actie(w, "origineel")->isChecked());
  EXPECT_GT(w.schaal(), 1.5);
  // The board reaches down to the status bar, less a small margin.
  const int onder = w.tegel(88)->mapTo(&w, QPoint(0, w.tegel(88)->height())).y();
  const int balk = StatusBar1(w).mapTo(&w, QPoint(0, 0)).y();
  EXPECT_LE(onder, balk);
  EXPECT_GE(onder, balk - px(120) - 4);
  // Every square keeps its proportions and its place in the pattern.
  for (const auto& [veld, oud] : origineel) {
    const QRect nu = w.tegel(veld)->geometry();
    EXPECT_NEAR(nu.width(), oud.width() * w.schaal(), 1.0) << veld;
    EXPECT_NEAR(nu.height(), oud.height() * w.schaal(), 1.0) << veld;
  }
  // The labels and their lettering grow with it.
  EXPECT_GT(letters(w).height(), letters_oud.height());
  EXPECT_GT(letters(w).lettertype().pixelSize(), 12);
  EXPECT_GT(cijfers(w).width(), cijfers_oud.width());
  // The pictures are drawn at the square's size: sharp, not stretched.
  const QImage beeld = w.tegel(45)->grab().toImage();
  EXPECT_EQ(beeld.size(), w.tegel(45)->size() * w.tegel(45)->devicePixelRatioF());
  EXPECT_EQ(QSettings("ruitbord", "ruitbord").value("view/boardsize").toString(), "fit");

  // Ctrl+- steps down from what fits, Ctrl++ up again to Fit.
  const double passend = w.schaal();
  QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(w.schaal(), passend);
  EXPECT_GT(w.schaal(), 1.0);
  EXPECT_FALSE(actie(w, "passend")->isChecked());
  QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(w.schaal(), passend);

  // A new window remembers the choice.
  {
    Venster v2;
    EXPECT_TRUE(actie(*v2.w, "passend")->isChecked());
  }

  EXPECT_EQ(actie(w, "origineel")->shortcut(), QKeySequence("Ctrl+0"));
  w.activateWindow();
  (void)QTest::qWaitForWindowActive(&w);
  QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(actie(w, "origineel")->isChecked());
  EXPECT_EQ(velden(w), origineel);
  EXPECT_EQ(letters(w).geometry(), letters_oud);
  EXPECT_EQ(cijfers(w).geometry(), cijfers_oud);
  EXPECT_EQ(QSettings("ruitbord", "ruitbord").value("view/boardsize").toString(), "original");
}

// Un-maximised, the window holds the whole board and its bars, centred,
// and cannot be made smaller.
TEST(Bordgrootte, TheRestoredWindowHoldsTheWholeBoard) {
  Venster v;
  MainWindow& w = *v.w;
  w.showNormal();
  QCoreApplication::processEvents();
  const QRect scherm = w.screen()->availableGeometry();
  EXPECT_LE(std::abs(w.geometry().center().x() - scherm.center().x()), 2);
  EXPECT_LE(std::abs(w.geometry().center().y() - scherm.center().y()), 20);
  auto alles_te_zien = [&] {
    const QRect binnen = achtergrond(w).rect();
    const int balk = StatusBar1(w).mapTo(&achtergrond(w), QPoint(0, 0)).y();
    const QRect bord = w.tegel(11)->geometry().united(w.tegel(88)->geometry()).united(letters(w).geometry());
    EXPECT_TRUE(binnen.contains(bord));
    EXPECT_LE(bord.bottom(), balk);
    EXPECT_FALSE(Toolbar1(w).geometry().intersects(bord));
  };
  alles_te_zien();
  w.resize(200, 100);
  QCoreApplication::processEvents();
  EXPECT_GE(w.width(), px(10200));
  alles_te_zien();
}

TEST(Tellers, EveryCounterShowsItsNumber) {
  Venster v;
  CapturedPiecesWindow& f = Form6(*v.w);
  for (int i = 0; i < kAantalTellers; ++i) EXPECT_EQ(f.teller_tekst(i), "0") << i;
  v.w->teller(0, 3);
  v.w->teller(3, 2);
  v.w->teller(8, 1);
  EXPECT_EQ(f.teller_tekst(0), "3");
  EXPECT_EQ(f.teller_tekst(3), "2");
  EXPECT_EQ(f.teller_tekst(8), "1");
  // A number beside a bar lies within the window, level with its bar and
  // clear of every bar.
  for (int i = 0; i < kAantalTellers; ++i) {
    QLabel* getal = f.getallen[static_cast<std::size_t>(i)];
    if (!getal) continue;
    EXPECT_TRUE(f.rect().contains(getal->geometry())) << i;
    EXPECT_EQ(getal->y(), f.tellers[static_cast<std::size_t>(i)]->y()) << i;
    for (const QProgressBar* balk : f.tellers) EXPECT_FALSE(balk->geometry().intersects(getal->geometry())) << i;
  }
  v.w->partij().opstelling.nieuw_spel();
  EXPECT_EQ(f.teller_tekst(0), "0");
}

}  // namespace
}  // namespace ruitbord::test
