// View > Hint and View > Analysis in the window: the entries, the panel
// below the move list that shows and hides with the analysis, the choice
// kept for the next start, and the hint's mark on the board.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QTextDocument>

#include "shell/movelist_window.h"
#include "shell/teksten.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

QAction* actie(const MainWindow& w, const char* naam) { return w.findChild<QAction*>(QString::fromLatin1(naam)); }

TEST(Analysepaneel, ShowsWithTheAnalysisAndIsKept) {
  {
    Venster v;
    QAction* hint = actie(*v.w, "hint");
    QAction* analyse = actie(*v.w, "analyse");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(analyse, nullptr);
    EXPECT_EQ(hint->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_TRUE(analyse->isCheckable());
    EXPECT_FALSE(analyse->isChecked());
    MoveListWindow& lijst = Form7(*v.w);
    EXPECT_TRUE(lijst.analysepaneel->isHidden());
    const int hoogte = lijst.height();

    // Ruitbord's own rules are in play: the panel says why it is empty, and
    // no engine starts.
    analyse->trigger();
    EXPECT_TRUE(analyse->isChecked());
    EXPECT_FALSE(lijst.analysepaneel->isHidden());
    EXPECT_GT(lijst.height(), hoogte);
    EXPECT_TRUE(lijst.analysepaneel->geometry().bottom() < lijst.height());
    EXPECT_EQ(lijst.variant->text(), Teksten::van({Tekstsoort::geen_analyse_ruitbord}));
    EXPECT_FALSE(v.w->partij().analyse.motor_loopt());
    hint->trigger();
    EXPECT_EQ(v.w->berichttekst(), Teksten::van({Tekstsoort::geen_analyse_ruitbord}));
    EXPECT_TRUE(QSettings("ruitbord", "ruitbord").value("view/analysis").toBool());
  }
  {
    Venster v;
    QAction* analyse = actie(*v.w, "analyse");
    EXPECT_TRUE(analyse->isChecked());
    EXPECT_FALSE(Form7(*v.w).analysepaneel->isHidden());
    analyse->trigger();
    EXPECT_TRUE(Form7(*v.w).analysepaneel->isHidden());
    EXPECT_FALSE(QSettings("ruitbord", "ruitbord").value("view/analysis").toBool());
  }
}

// The panel's words: the score from White's side and the line.
TEST(Analysepaneel, ShowsTheEvaluation) {
  Venster v;
  v.w->evaluatie({.diepte = 18, .centipionnen = -120, .variant = "12... Nc6 13. Nf3"});
  MoveListWindow& lijst = Form7(*v.w);
  EXPECT_EQ(lijst.score->text(), QString::fromUtf8("\u22121.20"));
  EXPECT_EQ(lijst.diepte->text(), "Depth 18");
  EXPECT_EQ(lijst.variant->text(), "12... Nc6 13. Nf3");
  const std::pair<Evaluatie, const char*> scores[] = {
      {{.centipionnen = 35}, "+0.35"},
      {{.centipionnen = 0}, "0.00"},
      {{.mat = 3}, "White mates in 3"},
      {{.mat = -2}, "Black mates in 2"},
  };
  for (const auto& [e, tekst] : scores) EXPECT_EQ(Teksten::score(e), QString::fromUtf8(tekst));
}

// A line longer than the panel: as many whole moves as fit, a move number
// never last, an ellipsis where it goes on; the whole line, as written, in
// the tooltip.
TEST(Analysepaneel, ALongLineEndsInAnEllipsis) {
  Venster v;
  MoveListWindow& lijst = Form7(*v.w);
  lijst.toon_analyse(true);
  lijst.show();
  std::string variant;
  for (int i = 0; i < 64; ++i) {
    if (i % 2 == 0) variant += (i ? " " : "") + std::to_string(i / 2 + 1) + ".";
    variant += i % 4 == 0 ? " Nf3" : i % 4 == 1 ? " Nf6" : i % 4 == 2 ? " Ng1" : " Ng8";
  }
  v.w->evaluatie({.diepte = 30, .centipionnen = 20, .variant = variant});
  const QString getoond = lijst.variant->text();
  ASSERT_TRUE(getoond.endsWith(QStringLiteral(" \u2026"))) << getoond.toStdString();
  const QString begin = getoond.chopped(2);
  EXPECT_TRUE(QString::fromStdString(variant).startsWith(begin + QLatin1Char(' '))) << getoond.toStdString();
  EXPECT_FALSE(begin.endsWith(QLatin1Char('.'))) << getoond.toStdString();
  EXPECT_GE(begin.count(QLatin1Char(' ')), 2);  // more than the first move
  const QRect vak = lijst.variant->contentsRect();
  EXPECT_LE(QFontMetrics(lijst.variant->font())
                .boundingRect(QRect(0, 0, vak.width(), 1 << 20), Qt::TextWordWrap, getoond)
                .height(),
            vak.height());
  QTextDocument tip;
  tip.setHtml(lijst.variant->toolTip());
  EXPECT_EQ(tip.toPlainText().toStdString(), variant);

  // A line that fits stays whole, without a tooltip.
  v.w->evaluatie({.diepte = 30, .centipionnen = 20, .variant = "1. Nf3 Nf6"});
  EXPECT_EQ(lijst.variant->text(), QStringLiteral("1. Nf3 Nf6"));
  EXPECT_TRUE(lijst.variant->toolTip().isEmpty());
}

// The hint's squares carry a mark of their own, apart from the last move's.
TEST(Analysepaneel, TheHintMarksItsSquares) {
  Venster v;
  v.w->markeringen({.laatste_zet = std::pair{52, 54}, .hint = std::pair{27, 36}});
  EXPECT_TRUE(v.w->tegel(27)->merk().hint);
  EXPECT_TRUE(v.w->tegel(36)->merk().hint);
  EXPECT_FALSE(v.w->tegel(27)->merk().laatste_zet);
  EXPECT_FALSE(v.w->tegel(52)->merk().hint);
  EXPECT_TRUE(v.w->tegel(52)->merk().laatste_zet);
}

}  // namespace
}  // namespace ruitbord::test
