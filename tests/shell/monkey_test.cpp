// The main window under thousands of seeded random events: clicks on the
// squares, every menu entry and toolbar button but Exit, the dialogs answered
// at random, demo playback, and game files, sound and damaged. After every
// event the game must be consistent.
//
// The run is the same for the same seed: a fixed one, or the one in
// RUITBORD_MONKEY_SEED (a failure prints it). RUITBORD_MONKEY_EVENTS sets the
// number of events (20000).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "monkey_bestanden.h"
#include "monkey_dialogen.h"
#include "monkey_mappen.h"
#include "monkey_stand.h"
#include "records/bestand.h"
#include "records/spelbestand_io.h"
#include "shell/achtergrond.h"
#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/info_venster.h"
#include "shell/movelist_window.h"
#include "support/recorder.h"

namespace ruitbord::test::aap {
namespace {

namespace fs = std::filesystem;

// The demo game that comes with the program.
fs::path echte_demo() { return fs::path(__FILE__).parent_path() / ".." / ".." / "resources" / "Demo.dat"; }

std::uint64_t uit_omgeving(const char* naam, std::uint64_t anders) {
  const char* waarde = std::getenv(naam);
  return waarde && *waarde ? std::strtoull(waarde, nullptr, 10) : anders;
}

// Notes that would come thousands of times are dropped while the monkey
// runs: QTest reports every mouse press that no widget accepts (the squares
// take only releases), and the offscreen platform every popup's keyboard grab.
QtMessageHandler vorige_handler = nullptr;
void zonder_ruis(QtMsgType type, const QMessageLogContext& ctx, const QString& tekst) {
  if (tekst.contains(QLatin1String("not accepted by receiving widget")) ||
      tekst.startsWith(QLatin1String("This plugin does not support")))
    return;
  if (vorige_handler) vorige_handler(type, ctx, tekst);
}

class Aap {
 public:
  explicit Aap(std::uint64_t zaad);
  ~Aap();
  void gebeurtenis(int nummer);
  std::vector<std::string> gebreken();
  std::string verslag() const;

 private:
  Spel& s() { return w->partij().spel; }
  bool kans(int procent) { return tussen(r, 0, 99) < procent; }
  void noteer(const std::string& tekst);
  int kies_veld();

  void muisklik(Qt::MouseButton knop);
  void dubbelklik();
  void beweeg(Tegel* t);
  void wijs_aan();
  void menu_commando();
  void toolbar_knop();
  void voer_uit(QAction* a, const std::function<void()>& doe);
  void wachten();
  void vensters_sluiten();
  void demobestand_vervangen();

  QString bestand_kiezen(bool opslaan);
  void beantwoord();
  void laat_lopen(int ticks);

  Rng r;
  EigenDatamap datamap;
  Werkmap programma, spelen;
  std::unique_ptr<MainWindow> w;
  Noteer noteren = [this](const std::string& tekst) { noteer(tekst); };
  QTimer antwoorder;
  bool antwoordt = false;
  int ticks = 0;

  std::deque<std::string> laatste;  // the latest events, for the failure report
  std::vector<std::string> fouten;  // what went wrong outside the game state
  int meldingen = 0;  // message boxes so far
  std::string gekozen;  // the file the dialog stub answered last
  int nieuwe_namen = 0;
  // What each sound game file holds, as saved.
  std::map<std::string, Spelstand> bewaard;
};

Aap::Aap(std::uint64_t zaad) : r(zaad) {
  fs::copy_file(echte_demo(), programma.pad() / "Demo.dat");
  w = std::make_unique<MainWindow>(QString::fromStdString(programma.str()));
  w->vervang_dialogen({[this](bool opslaan) { return bestand_kiezen(opslaan); },
                       [this](const QString& t) {
                         ++meldingen;
                         noteer(" box \"" + t.toStdString() + "\"");
                       },
                       [this] { fouten.push_back("the program was told to end"); }});

  // The same seed gives the same game: demo ticks run only when the monkey
  // lets them, the Easy level draws from the seed, and the Hard level thinks
  // for no time, so it answers after its first full round whatever the
  // machine's speed.
  Timer1(*w).blockSignals(true);
  w->partij().niveaus.makkelijk().zaai(static_cast<std::uint32_t>(zaad));
  w->partij().niveaus.moeilijk().zet_bedenktijd(std::chrono::milliseconds(0));
  QObject::connect(&Timer1(*w), &QTimer::timeout, [this] { ++ticks; });

  antwoorder.setInterval(0);
  QObject::connect(&antwoorder, &QTimer::timeout, [this] { beantwoord(); });
  antwoorder.start();
  vorige_handler = qInstallMessageHandler(zonder_ruis);

  w->laden();
  (void)QTest::qWaitForWindowExposed(w.get());
}

Aap::~Aap() {
  qInstallMessageHandler(vorige_handler);
  antwoorder.stop();
  w.reset();
}

// A text that begins with a blank adds to the current event's line.
void Aap::noteer(const std::string& tekst) {
  if (tekst.front() == ' ' && !laatste.empty()) {
    laatste.back() += tekst;
    return;
  }
  laatste.push_back(tekst);
  if (laatste.size() > 60) laatste.pop_front();
}

std::string Aap::verslag() const {
  std::string uit;
  for (const auto& regel : laatste) uit += "  " + regel + "\n";
  return uit;
}

std::vector<std::string> Aap::gebreken() {
  std::vector<std::string> uit = aap::gebreken(*w);
  uit.insert(uit.end(), fouten.begin(), fouten.end());
  fouten.clear();
  return uit;
}

void Aap::gebeurtenis(int nummer) {
  noteer("#" + std::to_string(nummer) + " (" + s().beurt().tekst() + ", klik " + std::to_string(s().klik()) + ")");
  const int k = tussen(r, 0, 99);
  if (k < 36) muisklik(Qt::LeftButton);
  else if (k < 42) muisklik(Qt::RightButton);
  else if (k < 46) dubbelklik();
  else if (k < 49) wijs_aan();
  else if (k < 77) menu_commando();
  else if (k < 89) toolbar_knop();
  else if (k < 95) wachten();
  else if (k < 98) vensters_sluiten();
  else if (k < 99) demobestand_vervangen();
  else {
    noteer(" background click");
    QTest::mouseClick(&achtergrond(*w), Qt::LeftButton, {}, QPoint(2, achtergrond(*w).height() - 2));
  }
  QCoreApplication::processEvents();
}

// Mostly a piece of the side to move for a first click, and a square near
// the piece for a second.
int Aap::kies_veld() {
  auto willekeurig = [this] { return tussen(r, 1, 8) * 10 + tussen(r, 1, 8); };
  if (s().klik() == 1 && is_veld(s().van()) && kans(60)) {
    const int kol = std::clamp(kolom(s().van()) + tussen(r, -2, 2), 1, 8);
    const int rij_ = std::clamp(rij(s().van()) + tussen(r, -2, 2), 1, 8);
    return kol * 10 + rij_;
  }
  if (s().klik() != 1 && kans(60)) {
    const char* kleur = s().beurt().tekst() == "zwart" ? "z" : "w";
    std::vector<int> eigen;
    for (int veld = 11; veld <= 88; ++veld)
      if (is_veld(veld) && !s().bord().leeg(veld) && bevat(s().bord()[veld], kleur)) eigen.push_back(veld);
    if (!eigen.empty()) return een_van(r, eigen);
  }
  return willekeurig();
}

void Aap::beweeg(Tegel* t) {
  const QPoint p = t->rect().center();
  QMouseEvent e(QEvent::MouseMove, p, t->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(t, &e);
}

void Aap::wijs_aan() {
  Tegel* t = w->tegel(kies_veld());
  noteer(" pointer over " + veldnaam(t->index()));
  beweeg(t);
}

void Aap::muisklik(Qt::MouseButton knop) {
  Tegel* t = w->tegel(kies_veld());
  noteer(std::string(knop == Qt::LeftButton ? " left " : " right ") + veldnaam(t->index()));
  beweeg(t);
  QTest::mousePress(t, knop);
  QTest::mouseRelease(t, knop);
}

// Press, release, double click, release: as the windowing system sends it.
void Aap::dubbelklik() {
  int veld = kies_veld();
  if (kans(50)) {
    const char* koning = s().beurt().tekst() == "zwart" ? "koningz" : "koningw";
    for (int v = 11; v <= 88; ++v)
      if (is_veld(v) && bevat(s().bord()[v], koning) && !bevat(s().bord()[v], "koningin")) veld = v;
  }
  Tegel* t = w->tegel(veld);
  noteer(" double click " + veldnaam(veld));
  beweeg(t);
  QTest::mousePress(t, Qt::LeftButton);
  QTest::mouseRelease(t, Qt::LeftButton);
  QTest::mouseDClick(t, Qt::LeftButton);
  QTest::mouseRelease(t, Qt::LeftButton);
}

// Runs a command and, after a save, remembers what the saved file holds.
void Aap::voer_uit(QAction* a, const std::function<void()>& doe) {
  const QString naam = a->objectName();
  const bool opslaan = naam == "save" || naam == "saveas" || naam == "Save";
  const Spelstand stand = stand_van(s());
  std::string doel = s().bestandsnaam().empty() || naam == "saveas" ? "" : w->partij().bestanden.bestandsmap() + "/" + s().bestandsnaam();
  gekozen.clear();
  const int meldingen_voor = meldingen;
  doe();
  // Saving through the dialog adds ".rb2" to a name without an extension.
  if (!gekozen.empty()) doel = opslaan ? met_extensie(gekozen) : gekozen;
  if (opslaan && !doel.empty() && meldingen == meldingen_voor) bewaard[doel] = stand;

  // A sound file that was opened gives back the game as it was saved.
  const bool openen = naam == "open" || naam == "Open";
  if (openen && meldingen == meldingen_voor && bewaard.count(gekozen)) {
    const Spelstand& b = bewaard[gekozen];
    for (int i = 0; i < 64; ++i)
      if (s().bord()[veld_van_regel(i)] != b.velden[static_cast<unsigned>(i)])
        fouten.push_back("reopened " + gekozen + ": " + veldnaam(veld_van_regel(i)) + " holds " +
                         getoond(s().bord()[veld_van_regel(i)]) + ", saved " + getoond(b.velden[static_cast<unsigned>(i)]));
    if (s().beurt().tekst() != b.beurt) fouten.push_back("reopened " + gekozen + ": side " + getoond(s().beurt().tekst()));
    if (s().tellers() != b.tellers) fouten.push_back("reopened " + gekozen + ": counters differ");
  }
}

void Aap::menu_commando() {
  const std::vector<QAction*> acties = {
      actie(*w, "new"),      actie(*w, "save"),    actie(*w, "saveas"), actie(*w, "open"), actie(*w, "toolbar"), actie(*w, "statusb"), actie(*w, "hitten"),
      actie(*w, "moveslist"), actie(*w, "options"), actie(*w, "roc"),    actie(*w, "undo"), actie(*w, "starten"), actie(*w, "mnustop"), actie(*w, "een"),
      actie(*w, "multi"),     actie(*w, "index"),   actie(*w, "search"), actie(*w, "info"), actie(*w, "kasteel"), actie(*w, "ongedaan")};
  QAction* a = een_van(r, acties);
  noteer(" menu " + a->objectName().toStdString() + (a->isEnabled() ? "" : " (disabled)"));
  voer_uit(a, [a] { a->trigger(); });
}

void Aap::toolbar_knop() {
  if (Toolbar1(*w).isHidden()) return menu_commando();
  std::vector<QAction*> knoppen;
  for (QAction* a : Toolbar1(*w).actions())
    if (!a->isSeparator()) knoppen.push_back(a);
  QAction* a = een_van(r, knoppen);
  noteer(" button " + a->objectName().toStdString());
  voer_uit(a, [this, a] { QTest::mouseClick(Toolbar1(*w).widgetForAction(a), Qt::LeftButton); });
}

void Aap::wachten() {
  const int n = tussen(r, 1, 8);
  noteer(" wait for " + std::to_string(n) + " ticks");
  laat_lopen(n);
  if (Timer1(*w).isActive()) noteer(" (demo at " + std::to_string(s().demo()) + ")");
}

// Demo ticks, as many as asked while playback runs.
void Aap::laat_lopen(int aantal) {
  ticks = 0;
  Timer1(*w).blockSignals(false);
  const QDeadlineTimer grens(5000);
  while (ticks < aantal && Timer1(*w).isActive() && !grens.hasExpired()) QCoreApplication::processEvents();
  Timer1(*w).blockSignals(true);
  if (ticks < aantal && Timer1(*w).isActive()) fouten.push_back("the demo timer did not tick");
}

void Aap::vensters_sluiten() {
  const int k = tussen(r, 0, 4);
  noteer(" close " + std::string(k == 0 ? "help" : k == 1 ? "help search" : k == 2 ? "info" : k == 3 ? "Form6" : "Form7"));
  QWidget* venster = k == 0 ? help(*w).venster()
                     : k == 1 ? help(*w).zoekvenster()
                     : k == 2 ? static_cast<QWidget*>(Form5(*w))
                     : k == 3 ? static_cast<QWidget*>(&Form6(*w))
                              : static_cast<QWidget*>(&Form7(*w));
  if (venster) venster->close();
}

void Aap::demobestand_vervangen() {
  const fs::path pad = programma.pad() / "Demo.dat";
  const int k = tussen(r, 0, 3);
  if (k == 0) {
    noteer(" Demo.dat removed");
    fs::remove(pad);
    return;
  }
  std::string inhoud;
  if (k == 1) {
    noteer(" Demo.dat random");
    inhoud = willekeurig_demobestand(r);
  } else {
    inhoud = lees(echte_demo());
    if (k == 3) {
      const auto regels = regels_van(inhoud);
      const int n = tussen(r, 1, static_cast<int>(regels.size()));
      noteer(" Demo.dat first " + std::to_string(n) + " lines");
      inhoud = samen(std::vector<std::string>(regels.begin(), regels.begin() + n));
    } else {
      noteer(" Demo.dat restored");
    }
  }
  ASSERT_EQ(schrijf_bestand(pad.string(), inhoud), "");
}

// The file dialog: games in a folder of their own, damaged copies, files
// that are not there, and Cancel.
QString Aap::bestand_kiezen(bool opslaan) {
  const fs::path map = spelen.pad();
  std::string pad;
  const int k = tussen(r, 0, 99);
  if (k < 15) {
    pad = "";
  } else if (opslaan) {
    if (k < 22) pad = (map / "missing folder" / "spel.rb2").string();
    else pad = (map / een_van(r, std::vector<std::string>{"spel0.rb2", "spel1.rb2", "spel2.rb2", "partij één.rb2",
                                                          "zonder extensie"})).string();
  } else if (k < 45 && !bewaard.empty()) {
    auto it = bewaard.begin();
    std::advance(it, tussen(r, 0, static_cast<int>(bewaard.size()) - 1));
    pad = it->first;
  } else if (k < 50) {
    pad = (map / "not there.rb2").string();
  } else if (k < 53) {
    pad = map.string();
  } else if (k < 60) {
    // The game as it stands with the knights and bishops beside the kings'
    // rooks taken off: both sides may castle.
    Spelstand stand = stand_van(s());
    for (int veld : {21, 31, 28, 38}) stand.velden[static_cast<unsigned>((kolom(veld) - 1) * 8 + rij(veld) - 1)] = "";
    pad = (map / "rokade.rb2").string();
    if (schrijf_bestand(pad, schrijf_spelbestand(stand)) != "") fouten.push_back("cannot write " + pad);
    noteer(" [ready to castle]");
    bewaard[pad] = stand;
  } else {
    const int nummer = nieuwe_namen++;
    const auto schade = beschadig(schrijf_spelbestand(stand_van(s())), r, nummer);
    pad = (map / ("kapot" + std::to_string(nummer % 8) + ".rb2")).string();
    if (schrijf_bestand(pad, schade.inhoud) != "") fouten.push_back("cannot write " + pad);
    noteer(" [" + schade.soort + "]");
    bewaard.erase(pad);
  }
  noteer(std::string(opslaan ? " save dialog: " : " open dialog: ") + (pad.empty() ? "Cancel" : pad));
  gekozen = pad;
  return QString::fromStdString(pad);
}

// Answers the modal dialog or popup menu that is open, once.
void Aap::beantwoord() {
  if (antwoordt) return;
  QWidget* d = QApplication::activePopupWidget();
  if (!d) d = QApplication::activeModalWidget();
  if (!d || !d->isVisible()) return;
  antwoordt = true;
  if (kans(15) && Timer1(*w).isActive()) {
    noteer(" (ticks while " + d->objectName().toStdString() + " is open)");
    laat_lopen(tussen(r, 1, 5));
  }
  const QString naam = d->objectName();
  if (!d->isVisible()) {
    // A tick closed it.
  } else if (naam == QLatin1String("rechter")) {
    if (!popup_beantwoorden(static_cast<QMenu*>(d), {actie(*w, "movefr"), actie(*w, "kasteel"), actie(*w, "ongedaan"), nullptr}, r, noteren))
      fouten.push_back("the popup stayed open after a click on an entry");
  } else if (naam == QLatin1String("Form2")) {
    opties_beantwoorden(d, r, noteren);
  } else if (naam == QLatin1String("Form4")) {
    demosnelheid_beantwoorden(d, r, noteren);
  } else {
    fouten.push_back("unexpected dialog " + naam.toStdString());
    d->close();
  }
  antwoordt = false;
}

TEST(Monkey, RandomEventsKeepTheGameConsistent) {
  const std::uint64_t zaad = uit_omgeving("RUITBORD_MONKEY_SEED", 2558891234u);
  const auto aantal = static_cast<int>(uit_omgeving("RUITBORD_MONKEY_EVENTS", 20000));
  SCOPED_TRACE("replay with RUITBORD_MONKEY_SEED=" + std::to_string(zaad));
  Aap aap(zaad);
  auto gebreken = aap.gebreken();
  ASSERT_TRUE(gebreken.empty()) << "after start-up: " << gebreken.front();
  for (int n = 1; n <= aantal; ++n) {
    aap.gebeurtenis(n);
    gebreken = aap.gebreken();
    if (!gebreken.empty()) {
      std::string tekst;
      for (const auto& g : gebreken) tekst += "  " + g + "\n";
      FAIL() << "after event " << n << " of seed " << zaad << ":\n" << tekst << "latest events:\n" << aap.verslag();
    }
  }
}

}  // namespace
}  // namespace ruitbord::test::aap
