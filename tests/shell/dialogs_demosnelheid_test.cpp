// The Demospeed dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/demosnelheid_dialoog.h"

namespace ruitbord {
namespace {

// Runs `actie` from inside the dialog's own modal loop: a zero-delay single shot fires only once
// `d.vraag()` is processing events, so the lambda sees the open dialog. A dialog the action left
// open is rejected afterwards, so every call returns instead of waiting for a user, and the result
// is whatever `d.vraag()` gives for that ending.
std::optional<int> vraag(DemosnelheidDialoog& d, const std::function<void()>& actie) {
  QTimer::singleShot(0, &d, [&] {
    actie();
    if (d.isVisible()) d.reject();
  });
  return d.vraag();
}

TEST(Demosnelheid, OpensAt50WithLabel1) {
  DemosnelheidDialoog d;
  auto* schuif = d.findChild<QScrollBar*>("HScroll1");
  auto* label = d.findChild<QLabel*>("Label2");
  ASSERT_TRUE(schuif && label);
  vraag(d, [&] {
    EXPECT_EQ(d.windowTitle(), "Demospeed");
    EXPECT_EQ(schuif->value(), 50);
    EXPECT_EQ(label->text(), "1");
    EXPECT_EQ(schuif->minimum(), 1);
    EXPECT_EQ(schuif->maximum(), 32767);
    EXPECT_EQ(schuif->singleStep(), 10);
    EXPECT_EQ(schuif->pageStep(), 100);
    EXPECT_EQ(schuif->orientation(), Qt::Horizontal);
    EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(),
              "Please choose the speed for the demo(in milliseconds) and click OK.");
    // One single step from 50 gives 60 and the label reads "60"; one page step more gives 160.
    schuif->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(label->text(), "60");
    schuif->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(label->text(), "160");
    schuif->setValue(schuif->minimum());
    EXPECT_EQ(label->text(), "1");
    // Left at 700 without an answer; the second opening below must show 50 and "1" again, so each
    // opening starts from the same values rather than the last ones.
    schuif->setValue(700);  // reopened below: back to 50 and "1"
  });
  vraag(d, [&] {
    EXPECT_EQ(schuif->value(), 50);
    EXPECT_EQ(label->text(), "1");
  });
}

TEST(Demosnelheid, OkGivesTheValue) {
  DemosnelheidDialoog d;
  auto* schuif = d.findChild<QScrollBar*>("HScroll1");
  // Command1_0 answers with the slider's value: untouched it is the opening 50.
  EXPECT_EQ(vraag(d, [&] { d.findChild<QPushButton*>("Command1_0")->click(); }), 50);
  EXPECT_EQ(vraag(d, [&] {
              schuif->setValue(250);
              QTest::keyClick(&d, Qt::Key_Return);  // OK is the default button
            }),
            250);
}

TEST(Demosnelheid, CancelEscapeAndCloseGiveNothing) {
  DemosnelheidDialoog d;
  // Command1_1, Escape and the close box all end the dialog without a value, so each gives an
  // empty optional.
  EXPECT_EQ(vraag(d, [&] { d.findChild<QPushButton*>("Command1_1")->click(); }), std::nullopt);
  EXPECT_EQ(vraag(d, [&] { QTest::keyClick(&d, Qt::Key_Escape); }), std::nullopt);
  EXPECT_EQ(vraag(d, [&] { d.close(); }), std::nullopt);
}

}  // namespace
}  // namespace ruitbord
