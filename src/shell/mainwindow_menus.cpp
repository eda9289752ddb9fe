// The main window's menus, its board popup and its toolbar, and the
// commands they run.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/achtergrond.h"
#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/iconen.h"
#include "shell/info_venster.h"
#include "shell/mainwindow.h"
#include "shell/teksten.h"
#include "shell/movelist_window.h"
#include "shell/opties_dialoog.h"
#include "shell/statusbalk.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

// Every menu command gets an object name so it can be looked up by name; the toolbar buttons are
// looked up the same way when a link switches them on or off.
QAction* actie(QMenu* menu, const char* naam, const QString& tekst) {
  QAction* a = menu->addAction(tekst);
  a->setObjectName(QString::fromLatin1(naam));
  return a;
}

QMenu* menu(QMenuBar* balk, const char* naam, const QString& tekst) {
  QMenu* m = balk->addMenu(tekst);
  m->setObjectName(QString::fromLatin1(naam));
  return m;
}

// A check mark that the command moves itself, not the click.
void eigen_vinkje(QAction* a, bool aan) {
  a->setCheckable(true);
  a->setChecked(aan);
}

// One toolbar button. The key names the button's icon and its object name, and on_toolbar_button
// uses it to pick the command. The tip is shown both as the tooltip and in the status bar.
struct Knop {
  const char* sleutel;
  QString tip;
};

}  // namespace

// The View menu must exist before the board-size, flip and analysis entries are added to it. The
// analysis entry also applies the saved setting through zet_analyse, which reaches
// moveListWindow_, so the move list must already be made. The help object must exist too, because
// its pointer is connected here.
void MainWindow::maak_menus() {
  QMenuBar* balk = menuBar();

  bestand = menu(balk, "bestand", tr("&File"));
  new_ = actie(bestand, "new", tr("&New"));
  new_->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  bestand->addSeparator();
  save = actie(bestand, "save", tr("&Save"));
  save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  saveas = actie(bestand, "saveas", tr("Save &As..."));
  saveas->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
  open = actie(bestand, "open", tr("&Open"));
  open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  bestand->addSeparator();
  afsluiten = actie(bestand, "afsluiten", tr("E&xit"));
  afsluiten->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

  beeld = menu(balk, "beeld", tr("&View"));
  toolbar = actie(beeld, "toolbar", tr("&Toolbar"));
  statusb = actie(beeld, "statusb", tr("&Statusbar"));
  hitten = actie(beeld, "hitten", tr("&Hitten pieces"));
  moveslist = actie(beeld, "moveslist", tr("&Moves list"));
  // All four panels start shown. Each handler is given the action's new checked state and shows or
  // hides the matching panel.
  for (QAction* a : {toolbar, statusb, hitten, moveslist}) eigen_vinkje(a, true);
  maak_bordgrootte_menu();
  maak_draaiknop();
  beeld->addSeparator();
  options = actie(beeld, "options", tr("&Options..."));
  roc = actie(beeld, "roc", tr("&Castle"));
  undo = actie(beeld, "undo", tr("&Undo"));
  undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
  redo = actie(beeld, "redo", tr("&Redo"));
  redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
  maak_analysemenu();
  maak_motorspel();

  spel = menu(balk, "spel", tr("&Game"));
  // koppelmenus enables Start only when no link is up and starten_aan_ is set.
  mnudemo = spel->addMenu(tr("&Demo"));
  mnudemo->setObjectName(QStringLiteral("mnudemo"));
  starten = actie(mnudemo, "starten", tr("Start"));
  mnustop = actie(mnudemo, "mnustop", tr("Stop"));
  een = actie(spel, "een", tr("&Single player"));
  multi = actie(spel, "multi", tr("&Multi player"));
  // The game starts in multi-player mode, so only Multi player carries a check mark at first.
  eigen_vinkje(een, false);
  eigen_vinkje(multi, true);
  beide_kanten = actie(spel, "beide_kanten", Teksten::van({Tekstsoort::menu_beide_kanten}));
  eigen_vinkje(beide_kanten, false);
  maak_regelsmenu();

  hulp = menu(balk, "hulp", tr("&Help"));
  index = actie(hulp, "index", tr("&Contents"));
  index->setShortcut(QKeySequence(Qt::Key_F1));
  search = actie(hulp, "search", tr("Search on help for..."));
  hulp->addSeparator();
  info = actie(hulp, "info", tr("&Info"));

  rechter = new QMenu(this);
  rechter->setObjectName(QStringLiteral("rechter"));
  movefr = actie(rechter, "movefr", tr("&Move from"));
  rechter->setDefaultAction(movefr);
  rechter->addSeparator();
  kasteel = actie(rechter, "kasteel", tr("&Castle move"));
  ongedaan = actie(rechter, "ongedaan", tr("&Undo"));
  opnieuw = actie(rechter, "opnieuw", tr("&Redo"));

  // The handlers hold a reference to partij_, which lives as long as the window.
  Partij& p = partij_;
  connect(new_, &QAction::triggered, this, [&p] { p.opstelling.nieuw_spel(); });
  connect(save, &QAction::triggered, this, [&p] { p.bestanden.save(); });
  connect(saveas, &QAction::triggered, this, [&p] { p.bestanden.saveas(); });
  connect(open, &QAction::triggered, this, [&p] { p.bestanden.open(); });
  // Exit first asks about an unsaved game. Cancel, or a save that does not complete, keeps the
  // program running. When a replacement end hook is set, that hook runs instead of quitting the
  // application.
  connect(afsluiten, &QAction::triggered, this, [this] {
    if (!mag_sluiten()) return;
    if (dialogen_.einde) dialogen_.einde();
    else QCoreApplication::exit(0);
  });
  connect(toolbar, &QAction::triggered, this, &MainWindow::cmd_toolbar);
  // Hiding or showing the status bar changes the room below the board, so the bars are placed
  // again.
  connect(statusb, &QAction::triggered, this, [this](bool aan) {
    statusBar_->setVisible(aan);
    plaats_balken();
  });
  connect(hitten, &QAction::triggered, this, [this](bool aan) { capturedWindow_->setVisible(aan); });
  connect(moveslist, &QAction::triggered, this, [this](bool aan) { moveListWindow_->setVisible(aan); });
  connect(options, &QAction::triggered, this, &MainWindow::cmd_options);
  connect(roc, &QAction::triggered, this, [&p] { p.rokade.rokeer(); });
  connect(undo, &QAction::triggered, this, [&p] { p.ongedaan.maak_ongedaan(); });
  connect(starten, &QAction::triggered, this, [&p] { p.demo.starten(); });
  connect(mnustop, &QAction::triggered, this, [&p] { p.demo.stoppen(); });
  // The game-mode commands move these check marks themselves.
  connect(een, &QAction::triggered, this, [this, &p](bool aan) {
    een->setChecked(!aan);
    speel_alleen(Spelmodus::Vinkjes::verzetten);
  });
  connect(multi, &QAction::triggered, this, [this, &p](bool aan) {
    multi->setChecked(!aan);
    p.spelmodus.kies(2, Spelmodus::Vinkjes::verzetten);
  });
  connect(beide_kanten, &QAction::triggered, this, [&p](bool aan) { p.computer_speelt_beide(aan); });
  // Help's contents and search slots are connected directly to the help object.
  connect(index, &QAction::triggered, help, &Help::contents);
  connect(search, &QAction::triggered, help, &Help::search);
  connect(info, &QAction::triggered, this, &MainWindow::cmd_info);
  connect(kasteel, &QAction::triggered, this, [&p] { p.rokade.rokeer(); });
  connect(ongedaan, &QAction::triggered, this, [&p] { p.ongedaan.maak_ongedaan(); });
  // The View menu's Redo and the popup's Redo run the same command.
  for (QAction* a : {redo, opnieuw}) connect(a, &QAction::triggered, this, [&p] { p.opnieuw(); });

}

// View > Board size: Original, Fit to window, and a step larger or smaller.
void MainWindow::maak_bordgrootte_menu() {
  // Original starts checked and Fit to window unchecked, matching the default board size.
  bordgrootte = beeld->addMenu(tr("&Board size"));
  bordgrootte->setObjectName(QStringLiteral("bordgrootte"));
  origineel = actie(bordgrootte, "origineel", tr("&Original"));
  origineel->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
  passend = actie(bordgrootte, "passend", tr("&Fit to window"));
  eigen_vinkje(origineel, true);
  eigen_vinkje(passend, false);
  bordgrootte->addSeparator();
  groter = actie(bordgrootte, "groter", tr("&Larger"));
  // Two shortcuts are given because on many layouts Ctrl++ needs Shift, while Ctrl+= uses the same
  // key without it.
  groter->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
  kleiner = actie(bordgrootte, "kleiner", tr("&Smaller"));
  kleiner->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
  // Original passes a default Bordmaat, and Fit to window passes the passend kind with scale 1.0.
  // Larger and Smaller step from the current bordmaat_ and are also given the scale that fits the
  // window right now.
  connect(origineel, &QAction::triggered, this, [this] { zet_bordmaat({}); });
  connect(passend, &QAction::triggered, this, [this] { zet_bordmaat({Bordmaat::Soort::passend, 1.0}); });
  connect(groter, &QAction::triggered, this, [this] {
    zet_bordmaat(bordmaat_.groter(passende_schaal_nu()));
  });
  connect(kleiner, &QAction::triggered, this, [this] {
    zet_bordmaat(bordmaat_.kleiner(passende_schaal_nu()));
  });
}

void MainWindow::maak_toolbar() {
  // The toolbar is a child of achtergrond rather than a main-window toolbar, so it cannot be moved
  // or floated. cmd_toolbar handles the board shift and the bar layout when it is shown or hidden.
  toolbar_ = new QToolBar(achtergrond);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar_->setFixedHeight(px(630));
  // The icons are 14 pixels smaller than the bar's height, but never under 16. A 42-pixel bar
  // gives 28-pixel icons; a 24-pixel bar gives 16, not 10.
  const int icoon = std::max(16, px(630) - 14);
  toolbar_->setIconSize(QSize(icoon, icoon));

  const std::array<Knop, 10> knoppen = {{
      {"New", tr("Create a new file")},
      {"Open", tr("Open an existing file")},
      {"Save", tr("Save the current file")},
      {"Castle", tr("Make an \"Castle\" move")},
      {"Help", tr("Help about the current topic")},
      {"Demo", tr("Start demo")},
      {"Single", tr("Single player game")},
      {"Multi", tr("Multi player game")},
      {"Undo", tr("Undo the latest move")},
      {"Prefs", tr("Change the preferences")},
  }};
  // A separator goes before Castle, Help, Demo and Undo. That groups the buttons as New Open Save
  // | Castle | Help | Demo Single Multi | Undo Prefs.
  for (const Knop& k : knoppen) {
    const QString sleutel = QString::fromLatin1(k.sleutel);
    if (sleutel == QLatin1String("Castle") || sleutel == QLatin1String("Help") ||
        sleutel == QLatin1String("Demo") || sleutel == QLatin1String("Undo")) {
      toolbar_->addSeparator();
    }
    QAction* a = toolbar_->addAction(knop_icoon(sleutel), sleutel);
    a->setObjectName(sleutel);
    // The key doubles as the object name, which koppelmenus searches for among the toolbar's
    // direct children.
    a->setProperty("key", sleutel);
    a->setToolTip(k.tip);
    a->setStatusTip(k.tip);
    // The key is captured by value, so each button keeps its own key after the loop moves on.
    connect(a, &QAction::triggered, this, [this, sleutel] { on_toolbar_button(sleutel); });
  }
}

// Every key is compared in turn.
void MainWindow::on_toolbar_button(const QString& key) {
  if (key == QLatin1String("New")) partij_.opstelling.nieuw_spel();
  if (key == QLatin1String("Open")) partij_.bestanden.open();
  if (key == QLatin1String("Save")) partij_.bestanden.save();
  // Unlike the menu Castle commands, the button passes Zetlijst::overslaan to rokeer.
  if (key == QLatin1String("Castle")) partij_.rokade.rokeer(Rokade::Zetlijst::overslaan);
  if (key == QLatin1String("Help")) help->contents();
  if (key == QLatin1String("Demo")) partij_.demo.starten();
  // The buttons pass laten, while the menu commands pass verzetten.
  if (key == QLatin1String("Single")) speel_alleen(Spelmodus::Vinkjes::laten);
  if (key == QLatin1String("Multi")) partij_.spelmodus.kies(2, Spelmodus::Vinkjes::laten);
  if (key == QLatin1String("Undo")) partij_.ongedaan.maak_ongedaan();
  if (key == QLatin1String("Prefs")) cmd_options();
}

// The toolbar command: the board moves by 720 twips on every click.
void MainWindow::cmd_toolbar(bool aangevinkt) {
  // Showing the bar moves the board by +720 twips and hiding it moves the board by -720, so hiding
  // and showing again returns the board to where it was.
  toolbar_->setVisible(aangevinkt);
  verschuif_bord(aangevinkt ? 720 : -720);
  plaats_balken();
}

void MainWindow::cmd_options() {
  // The window stays disabled while the dialog is open. The inner scope destroys the dialog before
  // volg_motorinstellingen applies the chosen default engine and time control. A time control that
  // has not changed leaves the clocks alone.
  setEnabled(false);
  {
    OptiesDialoog dialoog(*this, this);
    dialoog.openen();
  }
  volg_motorinstellingen();
  setEnabled(true);
}

void MainWindow::cmd_info() {
  // The info window is made on first use and kept; later calls show it again and bring it to the
  // front.
  if (!infoWindow_) infoWindow_ = new InfoVenster(this);
  infoWindow_->show();
  infoWindow_->raise();
}

}  // namespace ruitbord
