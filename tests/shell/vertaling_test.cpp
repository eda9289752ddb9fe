// The menus in Dutch with the Dutch translation, in English without it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

#include "shell/mainwindow.h"
#include "shell/promotie_dialoog.h"
#include "shell/teksten.h"
#include "shell/vertaling.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

// One row per checked text: the object name that is looked up, and the exact text expected in each
// language, with the & mnemonic marks compared as written.
struct Woorden {
  const char* naam;  // object name of the menu entry, menu or toolbar button
  const char* engels;
  const char* nederlands;
};

const Woorden kWoorden[] = {
    {"bestand", "&File", "&Bestand"},
    {"new", "&New", "&Nieuw spel"},
    {"open", "&Open", "Op&enen"},
    {"save", "&Save", "&Opslaan"},
    {"afsluiten", "E&xit", "Afsl&uiten"},
    {"roc", "&Castle", "&Rokade"},
    {"undo", "&Undo", "Ongedaan &maken"},
    {"spel", "&Game", "&Spel"},
    {"options", "&Options...", "&Opties..."},
    {"flip", "&Flip board", "Bord &draaien"},
    {"redo", "&Redo", "Opnieuw &doen"},
    {"regels", "&Rules", "&Regels"},
    {"regels_standaard", "&Standard chess", "&Standaardschaak"},
    {"opgeven", "R&esign", "&Opgeven"},
    {"remise", "&Offer draw", "Remise &aanbieden"},
};

// The text of a menu entry, a menu or (its tooltip) a toolbar button.
QString tekst_van(const MainWindow& w, const char* naam) {
  // A menu is tried first, so when a QMenu and a QAction share a name, the menu's title is
  // returned.
  if (const auto* m = w.findChild<QMenu*>(QString::fromLatin1(naam))) return m->title();
  const auto* a = w.findChild<QAction*>(QString::fromLatin1(naam));
  // Neither is found: the empty string then fails the comparison, and the name is shown.
  return a ? a->text() : QString();
}

TEST(Vertaling, TheMenusAreDutchWithTheDutchTranslationAndEnglishWithout) {
  TijdelijkeMap map;
  // Dutch runs first, then English. Each pass removes its translator at the end, so the English
  // pass runs with none installed.
  for (const bool nederlands : {true, false}) {
    SCOPED_TRACE(nederlands ? "nl" : "en");
    const auto vertaler = vertaling(QLocale(nederlands ? QLocale::Dutch : QLocale::English, QLocale::Netherlands));
    // Only the Dutch locale yields a translator; for English a null one is expected.
    ASSERT_EQ(vertaler != nullptr, nederlands);
    if (vertaler) QCoreApplication::installTranslator(vertaler.get());
    // The window is built only after the translator is installed, so texts it sets while being
    // constructed come out translated.
    MainWindow w(QString::fromStdString(map.str()));
    for (const Woorden& woord : kWoorden)
      EXPECT_EQ(tekst_van(w, woord.naam).toStdString(), nederlands ? woord.nederlands : woord.engels) << woord.naam;
    // The toolbar button is found by the object name "Castle", not by the menu entry's name "roc".
    // Its tooltip is what is checked.
    const auto* castle = w.findChild<QToolBar*>()->findChild<QAction*>(QStringLiteral("Castle"));
    ASSERT_TRUE(castle);
    EXPECT_EQ(castle->toolTip().toStdString(), nederlands ? "Een \"Rokade\" doen" : "Make an \"Castle\" move");
    // What the game reports follows the language too.
    EXPECT_EQ(Teksten::van({Tekstsoort::kan_niet}).toStdString(),
              nederlands ? "Kan schaakstuk niet naar bestemming zetten" : "Can't move chess-man to destination");
    // So do the board's own dialogs.
    EXPECT_EQ(PromotieDialoog(Kleur::wit, 40).windowTitle().toStdString(), nederlands ? "Promoveren tot" : "Promote to");
    // The nested part names the rule set that the question's text inserts.
    EXPECT_EQ(Teksten::van({.soort = Tekstsoort::vraag_regels, .delen = {{Tekstsoort::regels_standaard}}}).toStdString(),
              nederlands ? "Overstappen op Standaardschaak? De partij op het bord eindigt en er begint een nieuwe."
                         : "Play Standard chess from now on? The game on the board ends and a new one begins.");
    // The translator is removed before the pointer goes out of scope, so the application holds no
    // destroyed translator.
    if (vertaler) QCoreApplication::removeTranslator(vertaler.get());
  }
}

}  // namespace
}  // namespace ruitbord::test
