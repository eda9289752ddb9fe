// The help viewer: its three requests, the search dialog and the pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include "shell/helpvenster.h"
#include "shell/help.h"
#include "shell/helpzoeken.h"

namespace ruitbord {
namespace {

TEST(Help, ContentsShowsTheContentsPage) {
  Help help;
  // The viewer is made only on the first request, so a fresh `Help` has none.
  EXPECT_EQ(help.venster(), nullptr);  // nothing made before help is asked for
  help.contents();
  auto* venster = qobject_cast<HelpVenster*>(help.venster());
  ASSERT_NE(venster, nullptr);
  EXPECT_TRUE(venster->isVisible());
  EXPECT_EQ(venster->windowTitle(), "Ruitbord '98 Help file");
  EXPECT_EQ(venster->pagina(), "contents.html");
}

TEST(Help, SearchOpensTheSearchDialogWithAnEmptyKey) {
  Help help;
  help.search();
  QWidget* zoeken = help.zoekvenster();
  ASSERT_NE(zoeken, nullptr);
  EXPECT_TRUE(zoeken->isVisible());
  auto* sleutel = zoeken->findChild<QLineEdit*>("sleutel");
  auto* lijst = zoeken->findChild<QListWidget*>("trefwoorden");
  EXPECT_EQ(sleutel->text(), "");
  // With an empty key the list holds every entry read from the index file, since an empty key
  // matches every keyword.
  EXPECT_EQ(lijst->count(), lees_index(":/help/index.txt").size());

  // Typing narrows the list at once, and every entry left must satisfy `past` for "cas".
  sleutel->setText("cas");
  ASSERT_GE(lijst->count(), 1);
  for (int i = 0; i < lijst->count(); ++i) EXPECT_TRUE(past(lijst->item(i)->text(), "cas"));
  lijst->setCurrentRow(0);
  // "tonen" hides the search dialog and shows the page of the selected keyword; with "cas" the
  // first row leads to castling.html.
  zoeken->findChild<QPushButton*>("tonen")->click();
  EXPECT_FALSE(zoeken->isVisible());
  auto* venster = qobject_cast<HelpVenster*>(help.venster());
  ASSERT_NE(venster, nullptr);
  EXPECT_TRUE(venster->isVisible());
  EXPECT_EQ(venster->pagina(), "castling.html");
}

TEST(Help, QuitClosesViewerAndSearchDialog) {
  Help help;
  help.contents();
  help.search();
  help.quit();
  EXPECT_FALSE(help.venster()->isVisible());
  EXPECT_FALSE(help.zoekvenster()->isVisible());
  // `quit` may be called again, or before any request, and then makes no viewer.
  help.quit();  // a second quit, or one before any help, is harmless
  Help ongebruikt;
  ongebruikt.quit();
  EXPECT_EQ(ongebruikt.venster(), nullptr);
}

TEST(Help, PartialKeyMatchesTheStartOfTheKeywordOrOfOneOfItsWords) {
  struct Zaak {
    const char *woord, *sleutel;
    bool past;
  } zaken[] = {
      {"Castling", "cas", true}, {"Castling", "CAST", true}, {"Castle move", "mov", true},
      {"Game files (.rb2)", "rb", true}, {"Castling", "tling", false}, {"Undo", "", true},
      {"Undo", "redo", false},
  };
  for (const Zaak& z : zaken) EXPECT_EQ(past(z.woord, z.sleutel), z.past) << z.woord << " / " << z.sleutel;
}

// Every keyword leads to a page, and every link of every page to a page.
TEST(Help, IndexAndLinksReachExistingPages) {
  Help help;
  help.contents();  // makes the pages available
  const QString map = QStringLiteral(":/help/");
  const QList<Trefwoord> index = lees_index(map + "index.txt");
  ASSERT_GT(index.size(), 20);
  // A keyword's page may carry an anchor, and only the part before '#' must exist as a file:
  // "castling.html#x" is checked as "castling.html".
  for (const Trefwoord& t : index) EXPECT_TRUE(QFile::exists(map + t.pagina.section('#', 0, 0))) << t.woord.toStdString();

  const QStringList paginas = QDir(map).entryList({"*.html"});
  EXPECT_GE(paginas.size(), 10);
  // The capture stops at a quote or '#', so href="a.html#b" yields "a.html", and a link to an
  // anchor on the same page, href="#top", yields no match at all.
  const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
  QSet<QString> bereikt;
  for (const QString& p : paginas) {
    QFile f(map + p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    for (auto m = link.globalMatch(html); m.hasNext();) {
      const QString doel = m.next().captured(1);
      EXPECT_TRUE(QFile::exists(map + doel)) << p.toStdString() << " -> " << doel.toStdString();
      bereikt.insert(doel);
    }
  }
  // Every page must be the target of some link, including contents.html, so no page is reachable
  // only from the index.
  for (const QString& p : paginas) EXPECT_TRUE(bereikt.contains(p)) << p.toStdString() << " has no link to it";
}

}  // namespace
}  // namespace ruitbord
