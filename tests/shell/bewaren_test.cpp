// The player's work is not lost: closing the window or Exit with moves that
// no file holds asks "Save the game?"; Save and Save As give a name without
// an extension ".rb2"; the file dialogs start where the player's files are,
// and their type list reads as the program words it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <deque>
#include <filesystem>

#include "venster.h"

namespace ruitbord::test {
namespace {

namespace fs = std::filesystem;

// A loaded window whose save question and Save dialog the test answers.
struct Bewaren : ::testing::Test {
  TijdelijkeMap map;
  std::unique_ptr<MainWindow> w = std::make_unique<MainWindow>(QString::fromStdString(map.str()));
  QStringList vragen;
  std::deque<int> keuzes;            // answers to "Save the game?"; empty: Cancel
  std::deque<QString> bestanden;     // Save game answers; empty: Cancel
  int einden = 0;

  void SetUp() override {
    MainWindow::Dialogen d;
    d.bestandskeuze = [this](bool) {
      if (bestanden.empty()) return QString();
      const QString p = bestanden.front();
      bestanden.pop_front();
      return p;
    };
    d.melding = [](const QString&) {};
    d.einde = [this] { ++einden; };
    d.bewaarvraag = [this](const QString& t) {
      vragen << t;
      if (keuzes.empty()) return int(QMessageBox::Cancel);
      const int k = keuzes.front();
      keuzes.pop_front();
      return k;
    };
    w->vervang_dialogen(d);
    w->laden();
    Timer2(*w).stop();
    (void)QTest::qWaitForWindowExposed(w.get());
  }
  QString pad(const char* naam) const { return QString::fromStdString((map.pad() / naam).string()); }
  void zet(int van, int naar) {
    klik_op(*w, van);
    klik_op(*w, naar);
  }
};

// Closing the window: a table of what the player answers.
TEST_F(Bewaren, ClosingWithUnsavedMovesAsksSaveDiscardOrCancel) {
  struct Geval {
    const char* naam;
    std::vector<int> keuzes;
    std::vector<QString> bestanden;
    bool dicht;      // the program ends
    bool bewaard;    // partij.rb2 holds the move
    int van, naar;   // a move of its own: one saved before is no loss
  };
  const Geval gevallen[] = {
      {"Cancel", {QMessageBox::Cancel}, {}, false, false, 52, 54},
      {"Save, dialog cancelled", {QMessageBox::Save}, {}, false, false, 52, 53},
      {"Save", {QMessageBox::Save}, {"partij"}, true, true, 42, 44},
      {"Discard", {QMessageBox::Discard}, {}, true, false, 42, 43},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    fs::remove(pad("partij.rb2").toStdString());
    actie(*w, "new")->trigger();
    w->partij().spel.noem_bestand("");
    vragen.clear();
    // Nothing to lose: no question.
    QCloseEvent leeg;
    QCoreApplication::sendEvent(w.get(), &leeg);
    EXPECT_TRUE(vragen.isEmpty());
    EXPECT_TRUE(leeg.isAccepted());
    w->show();

    zet(g.van, g.naar);
    keuzes.assign(g.keuzes.begin(), g.keuzes.end());
    bestanden.clear();
    for (const QString& b : g.bestanden) bestanden.push_back(pad(b.toLatin1().constData()));
    QCloseEvent e;
    QCoreApplication::sendEvent(w.get(), &e);
    EXPECT_EQ(vragen, QStringList{"Save the game?"});
    EXPECT_EQ(e.isAccepted(), g.dicht);
    EXPECT_EQ(fs::exists(pad("partij.rb2").toStdString()), g.bewaard);
    EXPECT_NE(w->partij().spel.bord()[g.naar], "");  // the game stays as it was
    w->show();
  }
}

TEST_F(Bewaren, ExitAsksTooAndCtrlQIsExit) {
  EXPECT_EQ(actie(*w, "afsluiten")->shortcut(), QKeySequence("Ctrl+Q"));
  actie(*w, "afsluiten")->trigger();
  EXPECT_EQ(einden, 1);  // nothing to lose
  EXPECT_TRUE(vragen.isEmpty());

  zet(52, 54);
  QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(vragen, QStringList{"Save the game?"});
  EXPECT_EQ(einden, 1);  // Cancel: the program goes on
  keuzes = {QMessageBox::Discard};
  actie(*w, "afsluiten")->trigger();
  EXPECT_EQ(einden, 2);
}

// The usual keys, where the program had none: F1 for help, Ctrl+Z for undo.
TEST_F(Bewaren, F1OpensHelpAndCtrlZUndoes) {
  EXPECT_EQ(actie(*w, "index")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(actie(*w, "undo")->shortcut(), QKeySequence("Ctrl+Z"));
  zet(52, 54);
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w->partij().spel.bord()[52], "pionw5");
  EXPECT_EQ(w->partij().spel.bord()[54], "");
  QTest::keyClick(w.get(), Qt::Key_F1);
  ASSERT_NE(help(*w).venster(), nullptr);
  EXPECT_TRUE(help(*w).venster()->isVisible());
  help(*w).venster()->close();
}

TEST_F(Bewaren, SaveAsAddsTheExtension) {
  bestanden = {pad("g1")};
  actie(*w, "saveas")->trigger();
  EXPECT_TRUE(fs::exists(pad("g1.rb2").toStdString()));
  EXPECT_FALSE(fs::exists(pad("g1").toStdString()));
  EXPECT_EQ(w->windowTitle(), "Ruitbord '98 - [g1.rb2]");
}

// Where the file dialogs start: the game's folder, else the folder last
// used, else the documents folder, else the home folder; never the
// program's own folder.
TEST_F(Bewaren, TheFileDialogsStartWhereThePlayersFilesAre) {
  TijdelijkeMap thuis;
  const QByteArray oud = qgetenv("HOME");
  qputenv("HOME", QByteArray::fromStdString(thuis.str()));
  const QString home = QDir(QString::fromStdString(thuis.str())).absolutePath();
  EXPECT_EQ(w->startmap(), home);
  fs::create_directory(thuis.pad() / "Documents");
  EXPECT_EQ(w->startmap(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  EXPECT_EQ(w->startmap(), home + "/Documents");

  // A folder used for a file that did not open.
  fs::create_directory(map.pad() / "elders");
  bestanden = {pad("elders/bestaat-niet.rb2")};
  MainWindow::Dialogen d = w->dialogen();
  d.bestandskeuze = [this](bool) { return bestanden.empty() ? QString() : bestanden.front(); };
  w->vervang_dialogen(d);
  actie(*w, "open")->trigger();
  EXPECT_EQ(w->startmap(), pad("elders"));
  // The game's own folder goes first.
  fs::create_directory(map.pad() / "spellen");
  bestanden = {pad("spellen/a.rb2")};
  actie(*w, "saveas")->trigger();
  bestanden = {pad("elders/x.rb2")};
  actie(*w, "open")->trigger();
  EXPECT_EQ(w->startmap(), pad("spellen"));
  EXPECT_NE(w->startmap(), QCoreApplication::applicationDirPath());

  // The real dialogs start there and list the types as the program words
  // them, with the patterns *.rb2 and *; Open offers PGN files too, and in
  // standard chess Save writes PGN.
  d.bestandskeuze = {};
  w->vervang_dialogen(d);
  struct Geval {
    const char* naam;
    bool schaak;
    QStringList filters, teksten;
  };
  const Geval gevallen[] = {
      {"save", false, {"Chessgames (*.rb2)", "All files (*)"}, {"Chessgames(*.rb2) ", "All files(*.*) "}},
      {"open",
       false,
       {"Chessgames (*.rb2)", "PGN games (*.pgn)", "All files (*)"},
       {"Chessgames(*.rb2) ", "PGN games (*.pgn)", "All files(*.*) "}},
      {"save", true, {"PGN games (*.pgn)", "All files (*)"}, {"PGN games (*.pgn)", "All files(*.*) "}},
      {"open",
       true,
       {"PGN games (*.pgn)", "Chessgames (*.rb2)", "All files (*)"},
       {"PGN games (*.pgn)", "Chessgames(*.rb2) ", "All files(*.*) "}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.naam) + (g.schaak ? " in standard chess" : ""));
    if (g.schaak && !w->partij().regels.standaard()) w->partij().speel_volgens(Regelset::standaard);
    bool gezien = false;
    QTimer::singleShot(0, w.get(), [&] {
      auto* dialoog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialoog, nullptr);
      gezien = true;
      EXPECT_EQ(dialoog->directory().absolutePath(), pad("spellen"));
      auto* soorten = dialoog->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(soorten, nullptr);
      QStringList teksten;
      for (int i = 0; i < soorten->count(); ++i) teksten << soorten->itemText(i);
      EXPECT_EQ(teksten, g.teksten);
      EXPECT_EQ(dialoog->nameFilters(), g.filters);
      dialoog->reject();
    });
    w->partij().spel.noem_bestand("");
    actie(*w, g.naam)->trigger();
    EXPECT_TRUE(gezien);
  }
  qputenv("HOME", oud);
}

// While linked, the question also says that the link will end.
TEST(BewarenGekoppeld, TheQuestionSaysTheLinkWillEnd) {
  TijdelijkeMap map_a, map_b;
  MainWindow a(QString::fromStdString(map_a.str())), b(QString::fromStdString(map_b.str()));
  QStringList vragen;
  for (MainWindow* w : {&a, &b}) {
    MainWindow::Dialogen d;
    d.melding = [](const QString&) {};
    d.vraag = [](const QString&) { return false; };
    d.bewaarvraag = [&vragen](const QString& t) {
      vragen << t;
      return int(QMessageBox::Cancel);
    };
    w->vervang_dialogen(d);
    w->laden();
    Timer2(*w).stop();
  }
  ASSERT_EQ(a.koppelaar().wachten_tcp(0, "123456"), std::nullopt);
  b.koppelaar().bellen_tcp("127.0.0.1:" + std::to_string(a.koppelaar().luisterpoort()), "123456");
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return a.partij().koppeling.fase() == Koppelfase::gekoppeld && b.partij().koppeling.fase() == Koppelfase::gekoppeld;
  }, 10000));
  MainWindow& wit = a.partij().koppeling.niet_aan_zet() ? b : a;
  klik_op(wit, 52);
  klik_op(wit, 54);
  ASSERT_EQ(wit.partij().spel.bord()[54], "pionw5");
  QCloseEvent e;
  QCoreApplication::sendEvent(&wit, &e);
  EXPECT_FALSE(e.isAccepted());
  EXPECT_EQ(vragen, QStringList{"Save the game?\nClosing ends the link with the other computer."});
  a.koppelaar().stoppen();
  b.koppelaar().stoppen();
}

}  // namespace
}  // namespace ruitbord::test
