// The engines the player plays against: the list and the choices kept for
// them, the Options "Engines" tab with the real engines of this computer,
// the dialog that starts a game against one, and the clocks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "shell/klokweergave.h"
#include "shell/motorentab.h"
#include "shell/motorinstellingen.h"
#include "shell/motorspel_dialoog.h"

namespace ruitbord {
namespace {

// Paths where the real-engine tests expect Stockfish and Fairy-Max on this computer; the list
// tests use them only as strings and never run them.
const std::string kStockfish = "/usr/games/stockfish";
const std::string kFairymax = "/usr/games/fairymax";

// The program name is what follows the last slash, so "/usr/games/stockfish" gives "stockfish"; a
// path with no slash gives npos, and npos + 1 wraps to 0, so the whole string is kept.
motor::FoundEngine gevonden(const std::string& pad) { return {pad.substr(pad.find_last_of('/') + 1), pad}; }

// Every engine setting forgotten: each test begins as on a new computer.
void vergeet_instellingen() {
  // Each test calls this before and after it runs, so choices, stored probes and a time control
  // from one test never reach the next.
  QSettings s(QStringLiteral("ruitbord"), QStringLiteral("ruitbord"));
  for (const char* sleutel : {"engines", "engineprobes", "game/timecontrol"}) s.remove(QLatin1String(sleutel));
}

// Found engines come first in the order found, then the added paths in the order added; removed,
// relative and empty paths are dropped, and a path both found and added shows once, marked as
// found.
TEST(Motorlijst, FoundThenAddedWithoutTheRemoved) {
  struct Geval {
    const char* wat;
    std::vector<std::string> gevonden;
    Motorwijzigingen wijzigingen;
    std::vector<std::pair<std::string, bool>> lijst;  // path, found
  };
  const Geval gevallen[] = {
      {"nothing", {}, {}, {}},
      {"found only", {kStockfish, kFairymax}, {}, {{kStockfish, true}, {kFairymax, true}}},
      {"added after the found, in order",
       {kFairymax},
       {{"/opt/z/engine", "/home/me/sf"}, {}},
       {{kFairymax, true}, {"/opt/z/engine", false}, {"/home/me/sf", false}}},
      {"a removed found one is left out", {kStockfish, kFairymax}, {{}, {kStockfish}}, {{kFairymax, true}}},
      {"an added path that is found shows once, as found",
       {kStockfish},
       {{kStockfish, "/x/e"}, {}},
       {{kStockfish, true}, {"/x/e", false}}},
      {"relative and empty paths are no engines", {}, {{"engine", "", "./sf", "/ok"}, {}}, {{"/ok", false}}},
      {"a removal of what is not there changes nothing", {kFairymax}, {{}, {"/gone"}}, {{kFairymax, true}}},
  };
  for (const Geval& g : gevallen) {
    std::vector<motor::FoundEngine> f;
    for (const std::string& pad : g.gevonden) f.push_back(gevonden(pad));
    std::vector<std::pair<std::string, bool>> lijst;
    // Only path and found flag are compared, so engine names play no part in these cases.
    for (const Motor& m : motorlijst(f, g.wijzigingen)) lijst.emplace_back(m.pad, m.gevonden);
    EXPECT_EQ(lijst, g.lijst) << g.wat;
  }
  // An added engine's program name is taken from its path, as with found ones:
  // "/opt/bin/my-engine" gives "my-engine".
  EXPECT_EQ(motorlijst({gevonden(kStockfish)}, {{"/opt/bin/my-engine"}, {}}).back().programma, "my-engine");
}

// From the cases: a second add of "/a" keeps one entry, removing twice records one removal, an add
// cancels an earlier removal, and removing an added path both drops the add and records the
// removal.
TEST(Motorlijst, AddingTakesBackARemovalAndRemovingTakesBackAnAdding) {
  struct Stap {
    bool toevoegen;
    std::string pad;
  };
  struct Geval {
    std::vector<Stap> stappen;
    Motorwijzigingen na;
  };
  const Geval gevallen[] = {
      {{{true, "/a"}, {true, "/b"}, {true, "/a"}}, {{"/a", "/b"}, {}}},
      {{{false, kStockfish}, {false, kStockfish}}, {{}, {kStockfish}}},
      {{{false, kStockfish}, {true, kStockfish}}, {{kStockfish}, {}}},
      {{{true, "/a"}, {false, "/a"}}, {{}, {"/a"}}},
  };
  for (const Geval& g : gevallen) {
    Motorwijzigingen w;
    // The conditional runs only for its side effect on w.
    for (const Stap& s : g.stappen) s.toevoegen ? voeg_toe(w, s.pad) : verwijder(w, s.pad);
    EXPECT_EQ(w, g.na);
  }
}

// Traced cases: an empty list gives nothing even with a saved path; a saved path still listed
// wins; a saved path that is gone, or none saved, falls to Stockfish if listed, else to the first
// entry ("/usr/games/gnuchess").
TEST(Motorlijst, TheDefaultIsTheChosenOneElseStockfishElseTheFirst) {
  const auto lijst = [](std::vector<std::string> paden) {
    std::vector<motor::FoundEngine> f;
    for (const std::string& p : paden) f.push_back(gevonden(p));
    return motorlijst(f, {});
  };
  struct Geval {
    std::vector<std::string> paden;
    std::string bewaard;
    std::optional<std::string> standaard;
  };
  const Geval gevallen[] = {
      {{}, "", std::nullopt},
      {{}, kStockfish, std::nullopt},
      {{"/usr/games/gnuchess", kStockfish, kFairymax}, "", kStockfish},
      {{"/usr/games/gnuchess", kStockfish, kFairymax}, kFairymax, kFairymax},
      {{"/usr/games/gnuchess", kFairymax}, kStockfish, "/usr/games/gnuchess"},
      {{kFairymax}, "/no/longer/there", kFairymax},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(kies_standaardmotor(lijst(g.paden), g.bewaard), g.standaard) << g.bewaard;
}

TEST(Tijdcontrole, ReadsWhatItWritesAndNothingElse) {
  // Every fixed time control survives a write and a read unchanged.
  for (const Tijdcontrole& t : kVasteTijdcontroles) EXPECT_EQ(lees_tijdcontrole(schrijf_tijdcontrole(t)), t);
  struct Geval {
    const char* tekst;
    std::optional<Tijdcontrole> tijd;
  };
  // The accepted shape is exactly "minutes+increment" with no spaces or signs; from the cases,
  // minutes run from 1 to 180 and the increment from 0 to 60, and a number too large to read is
  // refused rather than wrapped.
  const Geval gevallen[] = {
      {"3+2", Tijdcontrole{3, 2}},  {"180+60", Tijdcontrole{180, 60}}, {"none", std::nullopt},
      {"", std::nullopt},           {"5", std::nullopt},               {"0+5", std::nullopt},
      {"181+0", std::nullopt},      {"5+61", std::nullopt},            {"-5+0", std::nullopt},
      {"5+-1", std::nullopt},       {" 5+0", std::nullopt},            {"5+0 ", std::nullopt},
      {"5+0+0", std::nullopt},      {"+", std::nullopt},               {"99999999999+0", std::nullopt},
      {"5 + 0", std::nullopt},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(lees_tijdcontrole(g.tekst), g.tijd) << g.tekst;
}

// What the settings file holds is read as from outside: what does not fit
// is nothing, and the defaults hold.
TEST(Motorinstellingen, KeepTheChoicesAndRefuseWhatDoesNotFit) {
  vergeet_instellingen();
  // Right after the reset both reads are empty: no time control and no last choice exist until
  // set.
  EXPECT_EQ(Motorinstellingen::tijdcontrole(), std::nullopt);
  EXPECT_EQ(Motorinstellingen::laatste_keuze(), std::nullopt);
  // Fields as read back below: name, path, side, strength.
  const Motorkeuze keuze{"Fairy-Max 5.0b", kFairymax, Spelerskant::willekeurig, 3};
  Motorinstellingen::bewaar_keuze(keuze);
  EXPECT_EQ(Motorinstellingen::laatste_keuze(), keuze);
  Motorinstellingen::zet_tijdcontrole(Tijdcontrole{15, 10});
  EXPECT_EQ(Motorinstellingen::tijdcontrole(), (Tijdcontrole{15, 10}));
  // Setting nullopt clears the stored time control, so it reads back as nothing.
  Motorinstellingen::zet_tijdcontrole(std::nullopt);
  EXPECT_EQ(Motorinstellingen::tijdcontrole(), std::nullopt);

  QSettings s(QStringLiteral("ruitbord"), QStringLiteral("ruitbord"));
  // Strength 0 and one above full strength are out of range, "hard" is no number, "green" is no
  // side, and "stockfish" is a relative path.
  const std::pair<const char*, QVariant> fouten[] = {
      {"engines/last/strength", 0},      {"engines/last/strength", kVolleSterkte + 1},
      {"engines/last/strength", "hard"}, {"engines/last/side", "green"},
      {"engines/last/path", "stockfish"},
  };
  for (const auto& [sleutel, waarde] : fouten) {
    // The valid choice is saved again before each bad value, so every case spoils exactly one key
    // and the refusal comes from that key alone.
    Motorinstellingen::bewaar_keuze(keuze);
    s.setValue(QLatin1String(sleutel), waarde);
    // The bad value is flushed to the settings store before laatste_keuze reads it through its own
    // QSettings.
    s.sync();
    EXPECT_EQ(Motorinstellingen::laatste_keuze(), std::nullopt) << sleutel << " " << waarde.toString().toStdString();
  }
  // The added list is filtered on reading, just as motorlijst filters it: the relative entry is
  // dropped, "/opt/e" kept.
  s.setValue(QStringLiteral("engines/added"), QStringList{QStringLiteral("relative"), QStringLiteral("/opt/e")});
  s.sync();
  EXPECT_EQ(Motorinstellingen::wijzigingen().toegevoegd, std::vector<std::string>{"/opt/e"});
  // Cleared again so the hand-written keys do not reach later tests.
  vergeet_instellingen();
}

// Column 2 holds an engine's path; an empty result means no row has that path, which the test uses
// as "not listed".
QString rijtekst(const QTreeWidget* lijst, const std::string& pad, int kolom) {
  for (int i = 0; i < lijst->topLevelItemCount(); ++i)
    if (lijst->topLevelItem(i)->text(2).toStdString() == pad) return lijst->topLevelItem(i)->text(kolom);
  return {};
}

// The ASSERT only ends this helper, not the calling test, when no row has the path.
void kies_rij(QTreeWidget* lijst, const std::string& pad) {
  for (int i = 0; i < lijst->topLevelItemCount(); ++i)
    if (lijst->topLevelItem(i)->text(2).toStdString() == pad) lijst->setCurrentItem(lijst->topLevelItem(i));
  ASSERT_EQ(lijst->currentItem()->text(2).toStdString(), pad);
}

// The real engines of this computer, Stockfish (UCI) and Fairy-Max (CECP):
// probed once the tab shows, tested by playing a move, and a program that
// is no engine added and refused with the reason.
TEST(MotorenTab, ProbesTestsAddsAndRemovesTheRealEngines) {
  vergeet_instellingen();
  MotorenTab tab;
  tab.resize(440, 300);
  // laad fills the list without showing the tab, so the rows and the default exist before any
  // probe.
  tab.laad();
  auto* lijst = tab.findChild<QTreeWidget*>(QStringLiteral("motoren"));
  auto* melding = tab.findChild<QLabel*>(QStringLiteral("motor_melding"));
  ASSERT_TRUE(lijst && melding);
  ASSERT_FALSE(rijtekst(lijst, kStockfish, 2).isEmpty());
  ASSERT_FALSE(rijtekst(lijst, kFairymax, 2).isEmpty());
  // With no saved choice Stockfish is the default, as in kies_standaardmotor.
  EXPECT_EQ(tab.standaard(), kStockfish);
  EXPECT_TRUE(rijtekst(lijst, kStockfish, 0).contains(QLatin1String("(default)")));

  // Probing begins only once the tab shows; column 1 then fills with the protocol each engine
  // speaks.
  tab.show();
  // Probes run real processes, hence the long timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return rijtekst(lijst, kStockfish, 1) == QLatin1String("UCI") && rijtekst(lijst, kFairymax, 1) == QLatin1String("CECP");
  }, 30000)) << rijtekst(lijst, kStockfish, 1).toStdString() << " / " << rijtekst(lijst, kFairymax, 1).toStdString();
  // The probe's names are kept: the next list has them without a probe.
  EXPECT_TRUE(rijtekst(lijst, kStockfish, 0).startsWith(QLatin1String("Stockfish")));
  // The probe result is stored, so a later list can show names without probing again.
  ASSERT_TRUE(Motorinstellingen::proef(kStockfish));
  EXPECT_EQ(Motorinstellingen::proef(kFairymax)->protocol, motor::Protocol::cecp);

  // Test: the engine starts, says its name and plays a move from the start.
  const QRegularExpression zet(QStringLiteral("plays 1\\. ([a-h][3-4]|N[a-h]3)$"));
  for (const std::string& pad : {kStockfish, kFairymax}) {
    kies_rij(lijst, pad);
    tab.findChild<QPushButton*>(QStringLiteral("motor_testen"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zet.match(melding->text()).hasMatch(); }, 30000))
        << pad << ": " << melding->text().toStdString();
  }

  // Added: a program that is no engine is refused with the reason; a file
  // that is no program is not added.
  QTemporaryFile tekstbestand;
  ASSERT_TRUE(tekstbestand.open());
  // Replaces the file dialog, so Add takes this path without asking.
  tab.zet_bestandskeuze([&tekstbestand] { return tekstbestand.fileName(); });
  tab.findChild<QPushButton*>(QStringLiteral("motor_toevoegen"))->click();
  EXPECT_TRUE(melding->text().contains(QLatin1String("is not a program"))) << melding->text().toStdString();
  EXPECT_TRUE(rijtekst(lijst, tekstbestand.fileName().toStdString(), 2).isEmpty());
  // /bin/true is a program but exits at once, so it is added, then its test reports that it
  // stopped, and its protocol column says it does not work.
  tab.zet_bestandskeuze([] { return QStringLiteral("/bin/true"); });
  tab.findChild<QPushButton*>(QStringLiteral("motor_toevoegen"))->click();
  EXPECT_EQ(lijst->currentItem()->text(2), QLatin1String("/bin/true"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return melding->text().contains(QLatin1String("stopped by itself")); }, 30000))
      << melding->text().toStdString();
  EXPECT_EQ(rijtekst(lijst, "/bin/true", 1), QLatin1String("does not work"));

  // Removed, and Stockfish no longer there: the default is the first one
  // left, unless the player sets one.
  kies_rij(lijst, kStockfish);
  tab.findChild<QPushButton*>(QStringLiteral("motor_verwijderen"))->click();
  EXPECT_TRUE(rijtekst(lijst, kStockfish, 2).isEmpty());
  // With Stockfish removed and no default set, the first engine left becomes the default.
  EXPECT_EQ(tab.standaard(), tab.motoren().front().pad);
  kies_rij(lijst, kFairymax);
  tab.findChild<QPushButton*>(QStringLiteral("motor_standaard"))->click();
  // An explicit choice then overrides that fallback.
  EXPECT_EQ(tab.standaard(), kFairymax);

  // Nothing is kept before OK (bewaar).
  EXPECT_EQ(Motorinstellingen::wijzigingen(), Motorwijzigingen{});
  tab.bewaar();
  // Saved: /bin/true added, Stockfish removed, Fairy-Max the default.
  EXPECT_EQ(Motorinstellingen::wijzigingen(), (Motorwijzigingen{{"/bin/true"}, {kStockfish}}));
  EXPECT_EQ(Motorinstellingen::standaardmotor(), kFairymax);
  vergeet_instellingen();
}

// An engine's name is the engine's to choose: the list and its tooltips show
// it as written, never as HTML.
TEST(MotorenTab, ShowsAnEnginesNameAsWritten) {
  vergeet_instellingen();
  const std::string pad = "/bin/true";
  // A name with tags, an image reference and an entity; any HTML rendering would change what the
  // user reads.
  const QString naam = QStringLiteral("<b>x</b> <img src=\"/usr/share/pixmaps/debian-logo.png\"> A &amp; B");
  Motorinstellingen::zet_wijzigingen({{pad}, {}});
  // The tab is never shown in this test, so the name in the row can only come from this stored
  // probe.
  Motorinstellingen::bewaar_proef(pad, Motorproef{.protocol = motor::Protocol::uci,
                                                  .naam = naam.toStdString(),
                                                  .fout = std::nullopt,
                                                  .gewijzigd = Motorinstellingen::wijzigingstijd(pad)});
  MotorenTab tab;
  tab.laad();
  auto* lijst = tab.findChild<QTreeWidget*>(QStringLiteral("motoren"));
  ASSERT_TRUE(lijst);
  QTreeWidgetItem* rij = nullptr;
  for (int i = 0; i < lijst->topLevelItemCount(); ++i)
    if (lijst->topLevelItem(i)->text(2).toStdString() == pad) rij = lijst->topLevelItem(i);
  ASSERT_TRUE(rij);
  EXPECT_TRUE(rij->text(0).startsWith(naam)) << rij->text(0).toStdString();
  // A tooltip is read as HTML when it looks like HTML: what it shows is
  // what the document makes of it.
  const auto getoond = [](const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument d;
    d.setHtml(tip);
    return d.toPlainText();
  };
  EXPECT_EQ(getoond(rij->toolTip(0)), naam) << rij->toolTip(0).toStdString();
  EXPECT_EQ(getoond(rij->toolTip(2)), QString::fromStdString(pad));
  vergeet_instellingen();
}

// Opens the game dialog through its entry point and runs `antwoord` in
// the dialog or box it shows.
std::optional<Motorkeuze> vraag_motorspel(const std::function<void(QWidget*)>& antwoord) {
  // A zero-delay shot runs once kies_motorspel has entered its modal loop, so the dialog is the
  // active modal widget; an ASSERT failing here only leaves the lambda.
  QTimer::singleShot(0, [antwoord] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    antwoord(d);
    // Closing a dialog the answer left open lets kies_motorspel return instead of waiting for
    // input.
    if (d->isVisible()) d->close();
  });
  return kies_motorspel(nullptr);
}

TEST(MotorspelDialoog, ReturnsTheChoiceAndOpensWithItNextTime) {
  vergeet_instellingen();
  // First run after a reset: the defaults are Stockfish and playing white.
  const auto keuze = vraag_motorspel([](QWidget* d) {
    auto* motor = d->findChild<QComboBox*>(QStringLiteral("motor"));
    // Stockfish is the default: it is chosen first.
    EXPECT_EQ(motor->currentData().toString().toStdString(), kStockfish);
    EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("wit"))->isChecked());
    motor->setCurrentIndex(motor->findData(QString::fromStdString(kFairymax)));
    d->findChild<QRadioButton*>(QStringLiteral("zwart"))->click();
    d->findChild<QSlider*>(QStringLiteral("sterkte"))->setValue(3);
    d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  });
  // OK returns the choice and also stores it as the last choice.
  ASSERT_TRUE(keuze);
  EXPECT_EQ(keuze->pad, kFairymax);
  EXPECT_FALSE(keuze->naam.empty());
  EXPECT_EQ(keuze->speler, Spelerskant::zwart);
  EXPECT_EQ(keuze->sterkte, 3);
  EXPECT_EQ(Motorinstellingen::laatste_keuze(), keuze);

  // Opened again: as chosen. Cancel gives nothing and keeps the choice.
  const auto weer = vraag_motorspel([](QWidget* d) {
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("motor"))->currentData().toString().toStdString(), kFairymax);
    EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("zwart"))->isChecked());
    EXPECT_EQ(d->findChild<QSlider*>(QStringLiteral("sterkte"))->value(), 3);
    d->findChild<QRadioButton*>(QStringLiteral("willekeurig"))->click();
    d->findChild<QPushButton*>(QStringLiteral("annuleren"))->click();
  });
  EXPECT_EQ(weer, std::nullopt);
  EXPECT_EQ(Motorinstellingen::laatste_keuze(), keuze);
  vergeet_instellingen();
}

TEST(MotorspelDialoog, WithNoEngineSaysHowToGetOne) {
  vergeet_instellingen();
  Motorwijzigingen geen;
  // No engines were added after the reset, so removing each found one leaves an empty list.
  for (const motor::FoundEngine& f : Motorinstellingen::gevonden()) geen.verwijderd.push_back(f.path);
  Motorinstellingen::zet_wijzigingen(geen);
  ASSERT_TRUE(Motorinstellingen::motoren().empty());
  QString tekst;
  const auto keuze = vraag_motorspel([&tekst](QWidget* d) {
    auto* doos = qobject_cast<QMessageBox*>(d);
    ASSERT_NE(doos, nullptr);
    tekst = doos->text();
    // With no engine a message box appears instead of the dialog, and accepting it still yields no
    // choice.
    doos->accept();
  });
  EXPECT_EQ(keuze, std::nullopt);
  EXPECT_TRUE(tekst.contains(QLatin1String("install the stockfish package, or add an engine in Options > Engines")))
      << tekst.toStdString();
  vergeet_instellingen();
}

TEST(Klokweergave, ShowsBothTimesTheRunningOneAndAFallenFlag) {
  struct Geval {
    std::int64_t ms;
    const char* tekst;
  };
  // From 10 seconds up the time is minutes:seconds, cut down (299999 ms gives 4:59); below that
  // tenths appear, also cut down (9999 ms gives 0:09.9, 50 ms gives 0:00.0); zero and negative
  // times give 0:00, and minutes do not roll into hours (5400000 ms gives 90:00).
  const Geval gevallen[] = {{300'000, "5:00"}, {299'999, "4:59"}, {65'000, "1:05"}, {10'000, "0:10"},
                            {9'999, "0:09.9"}, {9'300, "0:09.3"},  {50, "0:00.0"},   {0, "0:00"},
                            {-20, "0:00"},     {5'400'000, "90:00"}};
  for (const Geval& g : gevallen) EXPECT_EQ(kloktijd(g.ms), QLatin1String(g.tekst)) << g.ms;

  Klokweergave klok;
  EXPECT_TRUE(klok.isHidden());
  // White's time, black's time and the side whose clock runs; that side's box takes the Highlight
  // colour.
  klok.toon(Klokstand{65'000, 9'300, Kleur::zwart});
  EXPECT_FALSE(klok.isHidden());
  auto* wit = klok.findChild<QLabel*>(QStringLiteral("wit_tijd"));
  auto* zwart = klok.findChild<QLabel*>(QStringLiteral("zwart_tijd"));
  EXPECT_EQ(wit->text(), QLatin1String("1:05"));
  EXPECT_EQ(zwart->text(), QLatin1String("0:09.3"));
  const auto achtergrond = [&klok](const char* naam) {
    return klok.findChild<QWidget*>(QLatin1String(naam))->palette().color(QPalette::Window);
  };
  EXPECT_EQ(achtergrond("zwart"), klok.palette().color(QPalette::Highlight));
  EXPECT_NE(achtergrond("wit"), klok.palette().color(QPalette::Highlight));

  // No clock runs here; white's time at zero shows in red as a fallen flag, while black's does
  // not.
  klok.toon(Klokstand{0, 12'000, std::nullopt});
  EXPECT_EQ(wit->text(), QLatin1String("0:00"));
  EXPECT_EQ(wit->palette().color(QPalette::WindowText), QColor(0xcc, 0, 0));
  EXPECT_NE(zwart->palette().color(QPalette::WindowText), QColor(0xcc, 0, 0));
  // No clock state hides the widget again.
  klok.toon(std::nullopt);
  EXPECT_TRUE(klok.isHidden());
}

}  // namespace
}  // namespace ruitbord
