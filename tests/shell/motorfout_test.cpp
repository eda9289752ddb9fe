// An engine that fails during a game as the player meets it: a box that
// names the engine and its fault and holds nothing up, the game going on
// as two players, and the way to another engine. Game > Computer plays
// both sides.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "venster.h"

namespace ruitbord::test {
namespace {

TEST(Motorfout, TheBoxNamesTheEngineAndHoldsNothingUp) {
  Venster v;
  QSignalSpy andere(v.w.get(), &MainWindow::andere_motor_gevraagd);
  const auto doos = [&]() -> QMessageBox* {
    for (QMessageBox* m : v.w->findChildren<QMessageBox*>())
      if (m->isVisible()) return m;
    return nullptr;
  };
  v.w->partij().speel_tegen_motor({.naam = "Nergens", .pad = "/nonexistent/engine", .speler = Spelerskant::wit});
  ASSERT_TRUE(QTest::qWaitFor([&] { return doos() != nullptr; }, 10000));
  EXPECT_TRUE(doos()->text().contains("Nergens")) << doos()->text().toStdString();
  EXPECT_TRUE(doos()->text().contains("could not be started")) << doos()->text().toStdString();
  EXPECT_EQ(doos()->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(actie(*v.w, "multi")->isChecked());
  EXPECT_FALSE(actie(*v.w, "een")->isChecked());

  QPushButton* twee_spelers = nullptr;
  QPushButton* andere_motor = nullptr;
  for (QAbstractButton* b : doos()->buttons()) {
    if (b->text().contains("two players")) twee_spelers = qobject_cast<QPushButton*>(b);
    if (b->text().contains("another engine")) andere_motor = qobject_cast<QPushButton*>(b);
  }
  ASSERT_TRUE(twee_spelers && andere_motor);
  EXPECT_EQ(doos()->defaultButton(), twee_spelers);
  andere_motor->click();
  EXPECT_FALSE(andere.isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return doos() == nullptr; }, 5000));
}

// A label shows its text as written: plain text, or text that cannot be
// taken for HTML.
bool zoals_geschreven(const QLabel* l) {
  return l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

// An engine's name is the engine's to choose: the box shows it as written,
// never as HTML (a picture from disk, bold type).
TEST(Motorfout, TheBoxShowsTheEnginesNameAsWritten) {
  for (const char* naam : {"<b>x</b>", "<img src=\"/usr/share/pixmaps/debian-logo.png\"> Engine", "A &amp; B"}) {
    SCOPED_TRACE(naam);
    Venster v;
    const auto doos = [&]() -> QMessageBox* {
      for (QMessageBox* m : v.w->findChildren<QMessageBox*>())
        if (m->isVisible()) return m;
      return nullptr;
    };
    v.w->partij().speel_tegen_motor({.naam = naam, .pad = "/nonexistent/engine", .speler = Spelerskant::wit});
    ASSERT_TRUE(QTest::qWaitFor([&] { return doos() != nullptr; }, 10000));
    EXPECT_EQ(doos()->textFormat(), Qt::PlainText);
    const QLabel* tekst = doos()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(tekst);
    EXPECT_TRUE(tekst->text().contains(QString::fromUtf8(naam))) << tekst->text().toStdString();
    EXPECT_TRUE(zoals_geschreven(tekst)) << tekst->text().toStdString();
    doos()->close();
  }
}

TEST(Motorfout, ComputerPlaysBothSidesIsAChoiceOfTheGameMenu) {
  Venster v;
  QAction* beide = actie(*v.w, "beide_kanten");
  ASSERT_TRUE(beide);
  EXPECT_TRUE(beide->isCheckable());
  beide->trigger();
  EXPECT_TRUE(v.w->partij().computer_speelt_beide());
  beide->trigger();
  EXPECT_FALSE(v.w->partij().computer_speelt_beide());
}

}  // namespace
}  // namespace ruitbord::test
