// Game > Rules and the commands of standard chess as the player meets them:
// the rules change (asking first when moves were played), are remembered,
// show in the title, and Resign, Offer draw and Redo work in standard chess
// alone.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QTreeView>

#include "shell/partijkeuze_dialoog.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

constexpr Regelset R = Regelset::ruitbord, St = Regelset::standaard;

// The rules remembered in the run's own settings folder, and forgotten
// again after the test.
struct Onthouden {
  explicit Onthouden(const char* naam = nullptr) {
    if (naam) QSettings("ruitbord", "ruitbord").setValue("game/rules", naam);
  }
  ~Onthouden() { QSettings("ruitbord", "ruitbord").remove("game/rules"); }
  static QString nu() { return QSettings("ruitbord", "ruitbord").value("game/rules").toString(); }
};

// A window whose Yes/No questions are answered `ja` and noted.
struct Regelvenster : Venster {
  QStringList vragen;
  bool ja = true;
  Regelvenster() {
    MainWindow::Dialogen d = w->dialogen();
    d.vraag = [this](const QString& t) {
      vragen << t;
      return ja;
    };
    w->vervang_dialogen(d);
  }
  void kies(const char* naam) { actie(*w, naam)->trigger(); }
  // D2-D4 in standard chess, E2-E4 in Ruitbord's rules: a pawn's double
  // step, legal in both.
  void zet() {
    klik(52);
    klik(54);
  }
};

// What the window shows of the rules r: the check in Game > Rules, the
// title, and the commands of standard chess on or off.
void toont(Regelvenster& v, Regelset r) {
  const bool st = r == St;
  EXPECT_EQ(v.w->partij().regelset(), r);
  EXPECT_EQ(actie(*v.w, "regels_standaard")->isChecked(), st);
  EXPECT_EQ(actie(*v.w, "regels_ruitbord")->isChecked(), !st);
  EXPECT_EQ(v.w->windowTitle(), st ? "Ruitbord '98 - [Untitled] - Standard chess" : "Ruitbord '98 - [Untitled]");
  for (const char* naam : {"opgeven", "remise", "redo", "opnieuw", "fen_kopieren"})
    EXPECT_EQ(actie(*v.w, naam)->isEnabled(), st) << naam;
  EXPECT_TRUE(actie(*v.w, "fen_plakken")->isEnabled());
}

TEST(Regels, ChangingTheRulesAsksOnlyWhenMovesWerePlayed) {
  const QString vraag_st = "Play Standard chess from now on? The game on the board ends and a new one begins.";
  const QString vraag_r = "Play Ruitbord rules from now on? The game on the board ends and a new one begins.";
  struct Geval {
    const char* naam;
    Regelset van;
    bool zetten;    // a move on the board first
    bool ja;        // the answer, when asked
    const char* kies;
    Regelset wordt;
    QStringList vragen;
  };
  const Geval gevallen[] = {
      {"a new game changes at once", R, false, false, "regels_standaard", St, {}},
      {"Yes ends the game", R, true, true, "regels_standaard", St, {vraag_st}},
      {"No keeps it", R, true, false, "regels_standaard", R, {vraag_st}},
      {"the rules in play again", R, true, true, "regels_ruitbord", R, {}},
      {"back to Ruitbord's rules", St, true, true, "regels_ruitbord", R, {vraag_r}},
      {"No in standard chess", St, true, false, "regels_ruitbord", St, {vraag_r}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Onthouden onthouden(g.van == St ? "standard" : nullptr);
    Regelvenster v;
    ASSERT_EQ(v.w->partij().regelset(), g.van);
    if (g.zetten) v.zet();
    v.ja = g.ja;
    v.kies(g.kies);
    EXPECT_EQ(v.vragen, g.vragen);
    toont(v, g.wordt);
    const bool gewisseld = g.wordt != g.van;
    // A change starts a new game; No and the same rules leave the move.
    EXPECT_EQ(v.s().bord()[54].empty(), gewisseld || !g.zetten);
    EXPECT_EQ(Onthouden::nu(), gewisseld ? QString::fromUtf8(regelset_naam(g.wordt).data())
                                         : (g.van == St ? "standard" : ""));
  }
}

TEST(Regels, TheRulesChosenLastTimeHoldAtTheNextStart) {
  struct Geval {
    const char* bewaard;
    Regelset wordt;
  };
  for (const Geval& g : {Geval{nullptr, R}, Geval{"ruitbord", R}, Geval{"standard", St}, Geval{"schaak", R}}) {
    SCOPED_TRACE(g.bewaard ? g.bewaard : "(none)");
    Onthouden onthouden(g.bewaard);
    Regelvenster v;
    toont(v, g.wordt);
  }
}

TEST(Regels, ResignAndOfferDrawAskTheOtherPlayerAtOneComputer) {
  struct Geval {
    const char* naam;
    bool ja;
    const char* vraag;
    QStringList meldingen;
    const char* bericht;  // the message panel afterwards, when it says the outcome
  };
  const Geval gevallen[] = {
      {"opgeven", true, "Does White resign?", {"White resigns. Black wins."}, "White resigns. Black wins."},
      {"opgeven", false, "Does White resign?", {}, nullptr},
      {"remise", true, "White offers a draw. Does Black accept?", {"Draw agreed."}, "Draw agreed."},
      {"remise", false, "White offers a draw. Does Black accept?", {}, "The draw offer was declined."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.naam) + (g.ja ? " yes" : " no"));
    Onthouden onthouden("standard");
    Regelvenster v;
    v.ja = g.ja;
    v.kies(g.naam);
    EXPECT_EQ(v.vragen, QStringList{g.vraag});
    EXPECT_EQ(v.meldingen, g.meldingen);
    if (g.bericht) {
      EXPECT_EQ(v.w->berichttekst(), g.bericht);
    }
    // The final position stays; a game that ended takes no more moves.
    EXPECT_EQ(v.s().bord()[52], "pionw");
    v.zet();
    EXPECT_EQ(v.s().bord()[54].empty(), g.ja);
  }
}

TEST(Regels, RedoStepsForwardAgainFromTheMenuAndThePopup) {
  for (const char* naam : {"redo", "opnieuw"}) {
    SCOPED_TRACE(naam);
    Onthouden onthouden("standard");
    Regelvenster v;
    v.zet();
    v.kies("undo");
    ASSERT_TRUE(v.s().bord()[54].empty());
    v.kies(naam);
    EXPECT_EQ(v.s().bord()[54], "pionw");
    v.kies(naam);
    EXPECT_EQ(v.w->berichttekst(), "There is no move to redo.");
  }
  Regelvenster v;
  EXPECT_EQ(actie(*v.w, "redo")->shortcut(), QKeySequence("Ctrl+Y"));
}

// A position goes through the clipboard as FEN; pasting one starts standard
// chess from it, and a text that is no position says why.
TEST(Regels, PositionsAreCopiedAndPastedAsFen) {
  Onthouden onthouden;
  Regelvenster v;
  const QString fen = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20";
  QGuiApplication::clipboard()->setText(fen + "\n");
  v.kies("fen_plakken");
  toont(v, St);
  EXPECT_EQ(v.s().bord()[48], "koningz");  // e8
  QGuiApplication::clipboard()->clear();
  v.kies("fen_kopieren");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), fen);

  QStringList meldingen;
  MainWindow::Dialogen d = v.w->dialogen();
  d.melding = [&meldingen](const QString& t) { meldingen << t; };
  v.w->vervang_dialogen(d);
  QGuiApplication::clipboard()->setText("8/8/8/8/8/8/8/K7 w - - 0 1");
  v.kies("fen_plakken");
  ASSERT_EQ(meldingen.size(), 1);
  EXPECT_TRUE(meldingen[0].startsWith("This is not a position that can be played: ")) << meldingen[0].toStdString();
  EXPECT_EQ(v.s().bord()[48], "koningz");
}

TEST(Regels, TheGameListOpensTheGameChosenAndCancelOpensNone) {
  const std::vector<Partijregel> lijst = {
      {"Fischer, Robert J.", "Spassky, Boris V.", "World Championship", "1972.07.11", "0-1"},
      {"Spassky, Boris V.", "Fischer, Robert J.", "World Championship", "1972.07.13", "1-0"},
      {"Euwe, Max", "Alekhine, Alexander", "World Championship", "1935.10.03", "1/2-1/2"},
  };
  // Opened, the first game is chosen and the columns name what they show.
  PartijkeuzeDialoog dialoog(lijst);
  EXPECT_EQ(dialoog.gekozen(), std::optional<std::size_t>(0));
  const QAbstractItemModel* model = dialoog.lijst()->model();
  QStringList koppen;
  for (int k = 0; k < model->columnCount(); ++k) koppen << model->headerData(k, Qt::Horizontal).toString();
  EXPECT_EQ(koppen, (QStringList{"White", "Black", "Event", "Date", "Result"}));
  EXPECT_EQ(model->index(2, 0).data().toString(), "Euwe, Max");
  EXPECT_EQ(model->index(2, 4).data().toString(), "1/2-1/2");

  struct Geval {
    const char* naam;
    std::function<void(PartijkeuzeDialoog&)> doen;
    std::optional<std::size_t> keuze;
  };
  const auto toets = [](int n, Qt::Key toets) {
    return [n, toets](PartijkeuzeDialoog& d) {
      for (int i = 0; i < n; ++i) QTest::keyClick(d.lijst(), Qt::Key_Down);
      QTest::keyClick(d.lijst(), toets);
    };
  };
  const Geval gevallen[] = {
      {"Enter", toets(0, Qt::Key_Return), 0},
      {"Down, Enter", toets(1, Qt::Key_Return), 1},
      {"Down, Down, Escape", toets(2, Qt::Key_Escape), std::nullopt},
      {"double click",
       [](PartijkeuzeDialoog& d) {
         QTreeView* l = d.lijst();
         const QPoint p = l->visualRect(l->model()->index(2, 1)).center();
         QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
         QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
       },
       2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PartijkeuzeDialoog d(lijst);
    QTimer::singleShot(0, &d, [&] { g.doen(d); });
    EXPECT_EQ(d.kies(), g.keuze);
  }

  // The window asks its stand-in in tests; an empty list has nothing to
  // choose.
  Regelvenster v;
  std::vector<std::size_t> gezien;
  MainWindow::Dialogen d = v.w->dialogen();
  d.partijkeuze = [&](const std::vector<Partijregel>& l) {
    gezien.push_back(l.size());
    return std::optional<std::size_t>(1);
  };
  v.w->vervang_dialogen(d);
  EXPECT_EQ(v.w->kies_partij(lijst), std::optional<std::size_t>(1));
  EXPECT_EQ(v.w->kies_partij({}), std::nullopt);
  EXPECT_EQ(gezien, std::vector<std::size_t>{3});
}

// A game of the file that cannot be read is listed greyed with its line
// and fault, and cannot be chosen: the keys pass over it.
TEST(Regels, TheGameListShowsABadGameThatCannotBeChosen) {
  const std::vector<Partijregel> lijst = {
      {"", "", "", "", "", false, 7, "illegal or unknown move 'Ke3'"},
      {"Fischer, Robert J.", "Spassky, Boris V.", "World Championship", "1972.07.11", "0-1"},
      {"", "", "", "", "", false, 31, "a comment '{' is not closed"},
      {"Euwe, Max", "Alekhine, Alexander", "World Championship", "1935.10.03", "1/2-1/2"},
  };
  PartijkeuzeDialoog dialoog(lijst);
  EXPECT_EQ(dialoog.gekozen(), std::optional<std::size_t>(1));
  const QAbstractItemModel* model = dialoog.lijst()->model();
  EXPECT_EQ(model->index(0, 0).data().toString(), "Game 1, line 7: illegal or unknown move 'Ke3'");
  EXPECT_EQ(model->index(2, 0).data().toString(), "Game 3, line 31: a comment '{' is not closed");
  EXPECT_FALSE(model->index(2, 0).flags() & Qt::ItemIsEnabled);
  EXPECT_FALSE(model->index(2, 0).flags() & Qt::ItemIsSelectable);
  EXPECT_TRUE(model->index(3, 0).flags() & Qt::ItemIsEnabled);
  EXPECT_TRUE(dialoog.lijst()->isFirstColumnSpanned(2, QModelIndex()));

  // Down from the first game passes over the bad one to the next.
  PartijkeuzeDialoog d(lijst);
  QTimer::singleShot(0, &d, [&] {
    QTest::keyClick(d.lijst(), Qt::Key_Down);
    QTest::keyClick(d.lijst(), Qt::Key_Return);
  });
  EXPECT_EQ(d.kies(), std::optional<std::size_t>(3));
}

}  // namespace
}  // namespace ruitbord::test
