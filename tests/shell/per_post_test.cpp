// E-mail play as the player starts it: Options, "Via e-mail", the Save game
// dialog and the address; then a move goes to the mail program (a stand-in
// for xdg-email), the board waits for the other side, and "With one
// computer" ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>

#include "onderdelen.h"
#include "shell/mainwindow.h"
#include "shell/opties_dialoog.h"
#include "shell/tegel.h"
#include "support/postkamer.h"

namespace ruitbord::test {
namespace {

struct PerPost : ::testing::Test {
  Postkamer postkamer;
  TijdelijkeMap map;
  std::unique_ptr<MainWindow> w = std::make_unique<MainWindow>(QString::fromStdString(map.str()));
  QStringList meldingen;
  std::deque<QString> bestanden;                 // Save game answers; empty: Cancel
  std::deque<std::optional<QString>> adressen;  // address answers; empty: Cancel
  int adresvragen = 0;

  void SetUp() override {
    MainWindow::Dialogen d;
    d.bestandskeuze = [this](bool) {
      if (bestanden.empty()) return QString();
      const QString pad = bestanden.front();
      bestanden.pop_front();
      return pad;
    };
    d.melding = [this](const QString& t) { meldingen << t; };
    d.adres = [this]() -> std::optional<QString> {
      ++adresvragen;
      if (adressen.empty()) return std::nullopt;
      const auto a = adressen.front();
      adressen.pop_front();
      return a;
    };
    w->vervang_dialogen(d);
    w->laden();
    Timer2(*w).stop();  // the banner would overwrite the message panel
    (void)QTest::qWaitForWindowExposed(w.get());
  }
  QString pad(const char* naam) const { return QString::fromStdString((map.pad() / naam).string()); }
  void klik(int veld) { klik_op(*w, veld); }
  // Options: checks the way it opens with, chooses another, OK.
  void opties(const char* nu, const char* kies) {
    QTimer::singleShot(0, w.get(), [=] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(qobject_cast<OptiesDialoog*>(d), nullptr);
      EXPECT_TRUE(d->findChild<QRadioButton*>(nu)->isChecked()) << nu;
      d->findChild<QRadioButton*>(kies)->click();
      d->findChild<QPushButton*>("ok")->click();
    });
    actie(*w, "options")->trigger();
  }
};

TEST_F(PerPost, OptionsBeginsItAMoveIsMailedAndWithOneComputerEndsIt) {
  // Cancel in the Save game dialog, then in the address dialog: nothing
  // begins.
  opties("een_computer", "via_email");
  bestanden = {pad("a.rb2")};
  opties("een_computer", "via_email");
  EXPECT_EQ(adresvragen, 1);
  EXPECT_FALSE(w->partij().post.actief());

  // A wrong address is asked again.
  bestanden = {pad("partij.rb2")};
  adressen = {QString("-x@example.org"), QString("zwart@example.org")};
  opties("een_computer", "via_email");
  EXPECT_EQ(meldingen, QStringList{"\"-x@example.org\" is not an e-mail address."});
  ASSERT_TRUE(w->partij().post.actief());
  EXPECT_EQ(w->windowTitle(), "Ruitbord '98 - [partij.rb2] - by e-mail with zwart@example.org");
  EXPECT_EQ(w->berichttekst(), "You play White by e-mail: make your move");
  EXPECT_TRUE(std::filesystem::exists(pad("partij.rb2").toStdString()));
  // The rules belong to the game the two players share.
  EXPECT_FALSE(actie(*w, "regels_standaard")->isEnabled());

  klik(52);
  klik(54);
  ASSERT_EQ(postkamer.berichten(), 1);
  EXPECT_EQ(postkamer.argumenten(0),
            (std::vector<std::string>{"--attach", pad("partij.rb2").toStdString(), "--subject",
                                      "Ruitbord '98: White played E2,E4", "zwart@example.org"}));
  EXPECT_EQ(w->berichttekst(), "Sent to your mail program");
  klik(57);
  EXPECT_EQ(w->berichttekst(), "Black plays by e-mail: open the game file Black sends you");

  opties("via_email", "een_computer");
  EXPECT_FALSE(w->partij().post.actief());
  EXPECT_EQ(w->windowTitle(), "Ruitbord '98 - [partij.rb2]");
  EXPECT_TRUE(actie(*w, "regels_standaard")->isEnabled());
  klik(57);
  klik(55);
  EXPECT_EQ(w->partij().spel.bord()[55], "pionz5");
  EXPECT_EQ(postkamer.berichten(), 1);
  EXPECT_EQ(meldingen.size(), 1);
}

}  // namespace
}  // namespace ruitbord::test

namespace ruitbord::test {
namespace {

// A receiver who has opened the game file is not asked for one again: the
// game goes on in that file.
TEST_F(PerPost, AReceiverWithAGameFileOpenIsNotAskedForOne) {
  TestPartij wit;
  wit.partij.opstelling.nieuw_spel();
  wit.zet(52, 54);
  const std::string ontvangen = (map.pad() / "ontvangen.rb2").string();
  ASSERT_TRUE(wit.partij.bestanden.bewaren(ontvangen, false));
  w->partij().bestanden.openen(ontvangen);
  adressen = {QString("")};
  opties("een_computer", "via_email");
  EXPECT_EQ(adresvragen, 1);
  ASSERT_TRUE(w->partij().post.actief());
  EXPECT_EQ(w->partij().post.bestand(), ontvangen);
  klik(57);
  klik(55);
  ASSERT_EQ(postkamer.berichten(), 1);
  EXPECT_EQ(postkamer.argumenten(0)[1], ontvangen);
}

}  // namespace
}  // namespace ruitbord::test
