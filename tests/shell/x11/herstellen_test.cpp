// The main window as a desktop window on a real screen: un-maximised it
// holds the whole board, centred; fitted, the board fills the height the
// window leaves; the side windows go with it when it moves; closing with an
// unsaved move asks first. With RUITBORD_SCHERMAFDRUKKEN set to a folder,
// the screen is saved there at each step, to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "shell/captured_pieces_window.h"
#include "shell/mainwindow.h"
#include "shell/movelist_window.h"
#include "shell/onderdelen.h"
#include "shell/tegel.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

constexpr int kRust = 700;

void afdruk(const char* naam) {
  const QByteArray map = qgetenv("RUITBORD_SCHERMAFDRUKKEN");
  if (map.isEmpty()) return;
  QScreen* s = QGuiApplication::primaryScreen();
  s->grabWindow(0).save(QString::fromLocal8Bit(map) + "/" + naam + "-" + QString::number(s->size().width()) + ".png");
}

QRect op_scherm(const QWidget& x) { return QRect(x.mapToGlobal(QPoint(0, 0)), x.size()); }

TEST(Herstellen, TheRestoredWindowTheFittedBoardAndTheSideWindowsThatFollow) {
  TijdelijkeMap map;
  MainWindow w(QString::fromStdString(map.str()));
  MainWindow::Dialogen d;
  d.einde = [] {};
  w.vervang_dialogen(d);
  w.laden();
  Timer2(w).stop();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::qWait(4000);
  afdruk("1-start");

  w.showNormal();
  QTest::qWait(kRust * 2);
  afdruk("2-hersteld");
  const QRect scherm = w.screen()->availableGeometry();
  const QRect bord = op_scherm(*w.tegel(11)).united(op_scherm(*w.tegel(88)));
  EXPECT_TRUE(w.geometry().contains(bord));
  EXPECT_TRUE(scherm.contains(w.frameGeometry()));
  EXPECT_LE(std::abs(w.frameGeometry().center().x() - scherm.center().x()), 30);
  EXPECT_LT(w.width(), scherm.width());

  // The player drags it: the side windows go with it.
  QTest::mouseClick(w.tegel(52), Qt::LeftButton);  // the start is over
  const QPoint zes = Form6(w).pos(), zeven = Form7(w).pos(), hoofd = w.pos();
  w.move(w.pos() + QPoint(-60, -40));
  const auto gevolgd = [&](const QWidget& zij, QPoint was) {
    return (zij.pos() - was - (w.pos() - hoofd)).manhattanLength() <= 4;
  };
  // A busy machine may take its time.
  (void)QTest::qWaitFor([&] { return gevolgd(Form6(w), zes) && gevolgd(Form7(w), zeven); }, 10 * kRust);
  EXPECT_TRUE(gevolgd(Form6(w), zes));
  EXPECT_TRUE(gevolgd(Form7(w), zeven));
  afdruk("3-verschoven");

  w.showMaximized();
  QTest::qWait(kRust * 2);
  actie(w, "passend")->trigger();
  QTest::qWait(kRust);
  afdruk("4-passend");
  const int onder = op_scherm(*w.tegel(88)).bottom();
  const int balk = op_scherm(StatusBar1(w)).top();
  EXPECT_LE(onder, balk);
  EXPECT_GE(onder, balk - 20);

  // Closing with a move on the board asks first.
  QTest::mouseClick(w.tegel(54), Qt::LeftButton);
  bool gevraagd = false;
  QTimer::singleShot(kRust, [&] {
    auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(doos, nullptr);
    gevraagd = true;
    EXPECT_EQ(doos->text(), "Save the game?");
    afdruk("5-bewaarvraag");
    doos->button(QMessageBox::Cancel)->click();
  });
  w.close();
  EXPECT_TRUE(gevraagd);
  EXPECT_TRUE(w.isVisible());
  actie(w, "origineel")->trigger();
}

}  // namespace
}  // namespace ruitbord::test
