#include "shell/mainwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <cmath>

#include "shell/achtergrond.h"
#include "shell/beginindeling.h"
#include "shell/bordrichting.h"
#include "shell/bordstand.h"
#include "shell/bordtoetsen.h"
#include "shell/captured_pieces_window.h"
#include "shell/help.h"
#include "shell/movelist_window.h"
#include "shell/randschrift.h"
#include "shell/statusbalk.h"
#include "shell/tegel.h"
#include "shell/teksten.h"
#include "shell/twips.h"
#include "shell/zijvolger.h"

namespace ruitbord {

namespace {

// The board in twips, with the toolbar shown at the top, by the screen's
// columns and rows: the leftmost column is narrower and the top row lower
// than the others. In Ruitbord's own diagram column A is at the left and
// row 1 at the top (see bordrichting.h).
constexpr std::array<int, 8> kKolomLinks = {360, 1440, 2640, 3840, 5040, 6240, 7440, 8640};
constexpr std::array<int, 8> kRijTop = {960, 1920, 3000, 4080, 5160, 6240, 7320, 8400};
constexpr int breedte(int kol) { return kol == 1 ? 1095 : 1215; }
constexpr int hoogte(int rij) { return rij == 1 ? 975 : 1095; }
constexpr int links(int kol) { return kKolomLinks[static_cast<std::size_t>(kol - 1)]; }
constexpr int top(int rij) { return kRijTop[static_cast<std::size_t>(rij - 1)]; }

constexpr int kLettersTop = 750, kLettersLinks = 465, kLettersBreed = 9735, kLettersHoog = 210;
constexpr int kCijfersTop = 960, kCijfersLinks = 0, kCijfersBreed = 375, kCijfersHoog = 8655;
constexpr int kToolbarHoog = 630;
constexpr int kBordOnder = 8400 + 1095;
constexpr int kBordRechts = kLettersLinks + kLettersBreed;  // the letters reach furthest
// Room kept free right of and below the board when it fits the window.
constexpr int kMarge = 120;

const char* const kBanner =
    QT_TRANSLATE_NOOP("ruitbord::MainWindow", "Welcome to Ruitbord '98: click a piece, then click where it goes. White begins.");

}  // namespace

MainWindow::MainWindow(const QString& programmamap, QWidget* parent)
    : QMainWindow(parent),
      partij_(*this, programmamap.toStdString(), mail_),
      // Tool windows of this window: the window manager keeps them above it,
      // but not above its dialogs and message boxes, nor above other programs.
      moveListWindow_(std::make_unique<MoveListWindow>(this)),
      capturedWindow_(std::make_unique<CapturedPiecesWindow>(this)),
      programmamap_(programmamap) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Ruitbord '98 - [Untitled]"));

  achtergrond = new Achtergrond(this);
  setCentralWidget(achtergrond);
  help = new Help(this);
  help->setObjectName(QStringLiteral("help"));
  help->setObjectName(QStringLiteral("help"));

  maak_bord();
  maak_menus();
  maak_toolbar();
  statusBar_ = new StatusBalk(achtergrond);
  maak_timers();
  // Kept in ~/.config/ruitbord/ruitbord.conf.
  const QSettings instellingen(QStringLiteral("ruitbord"), QStringLiteral("ruitbord"));
  regels_ = partij_.regelset();
  omgedraaid_ = instellingen.value(QStringLiteral("view/flip"), false).toBool();
  flip->setChecked(omgedraaid_);
  toon_doelen_ = instellingen.value(QStringLiteral("view/legalmoves"), true).toBool();
  plaats_bord();
  stand = std::make_unique<Bordstand>(partij_.spel, [this](int veld) { return tegel(veld); }, nullptr);
  stand->zet_regelset(regels_);
  toetsen = std::make_unique<Bordtoetsen>(*this);

  connect(achtergrond, &Achtergrond::geklikt, this, [this] { moveListWindow_->raise(); });
  connect(achtergrond, &Achtergrond::vergroot, this, &MainWindow::plaats_balken);
  connect(moveListWindow_.get(), &MoveListWindow::vinkje, moveslist, &QAction::setChecked);
  connect(capturedWindow_.get(), &CapturedPiecesWindow::vinkje, hitten, &QAction::setChecked);
  partij_.post.overnemen = [this](const Tekst& tekst) {
    const QString woorden = Teksten::van(tekst);
    return dialogen_.overnemen ? dialogen_.overnemen(woorden) : vraag_overnemen(woorden);
  };
  bordmaat_ = Bordmaat::uit_tekst(instellingen.value(QStringLiteral("view/boardsize")).toString());
  vinkjes_bordmaat();
  achtergrond->setMinimumSize(kleinste_binnenmaat());
  // The rules chosen last time; Ruitbord's own are in play already.
  if (const Regelset r = bewaarde_regels(); r != partij_.regelset()) partij_.speel_volgens(r);
  regels_tonen();
}

MainWindow::~MainWindow() = default;

void MainWindow::maak_bord() {
  for (int kol = 1; kol <= 8; ++kol) {
    for (int rij = 1; rij <= 8; ++rij) {
      const int veld = kol * 10 + rij;
      auto* t = new Tegel(veld, achtergrond);
      tegels_[static_cast<std::size_t>(veld)] = t;
      connect(t, &Tegel::bewogen, this, [this](int i) { partij_.invoer.wijs_aan(i); });
      connect(t, &Tegel::losgelaten, this, &MainWindow::tegel_losgelaten);
      connect(t, &Tegel::dubbelklik, this, [this](int i) { partij_.rokade.rokeer_met_koning(i); });
    }
  }
  std::vector<int> kolom_midden, rij_midden;
  for (int i = 1; i <= 8; ++i) {
    kolom_midden.push_back(px(links(i) + breedte(i) / 2) - px(kLettersLinks));
    rij_midden.push_back(px(top(i) + hoogte(i) / 2) - px(kCijfersTop));
  }
  letters = new Randschrift(kolomnamen(Regelset::ruitbord, false), kolom_midden, true, achtergrond);
  letters->setObjectName(QStringLiteral("letters"));
  cijfers = new Randschrift(rijnamen(false), rij_midden, false, achtergrond);
  cijfers->setObjectName(QStringLiteral("cijfers"));
}

// The board lies `verschuiving_` twips below its place with the toolbar
// shown, and lower by the status bar's height while the status bar sits at
// the top, so that no bar lies over the labels or the squares.
void MainWindow::plaats_bord() {
  const int dy = verschuiving_;
  const int onder_balk = statusbar_boven_ && !statusBar_->isHidden() ? statusbalk_hoogte() : 0;
  schaal_ = bordmaat_.soort == Bordmaat::Soort::origineel ? 1.0 : bordmaat_.schaal(passende_schaal_nu());
  const double k = schaal_;
  // Larger than Original, every edge lies k times as far from the labels'
  // top left corner, so that the squares keep their proportions.
  const int y0 = px(kLettersTop + dy) + onder_balk;
  auto x_van = [k](int twips) { return static_cast<int>(std::lround(px(twips) * k)); };
  auto y_van = [k, y0, onder_balk](int twips) {
    return y0 + static_cast<int>(std::lround((px(twips) + onder_balk - y0) * k));
  };
  auto zet = [&](QWidget* w, int x, int y, int b, int h) {
    if (k == 1.0) w->setGeometry(px(x), px(y) + onder_balk, px(b), px(h));
    else w->setGeometry(QRect(QPoint(x_van(x), y_van(y)), QPoint(x_van(x + b) - 1, y_van(y + h) - 1)));
  };
  zet(letters, kLettersLinks, kLettersTop + dy, kLettersBreed, kLettersHoog);
  zet(cijfers, kCijfersLinks, kCijfersTop + dy, kCijfersBreed, kCijfersHoog);
  letters->zet_schaal(k);
  cijfers->zet_schaal(k);
  randschrift_bijwerken();
  const bool draai = bord_gedraaid();
  for (int kol = 1; kol <= 8; ++kol) {
    for (int rij = 1; rij <= 8; ++rij) {
      Tegel* t = tegels_[static_cast<std::size_t>(veld_op_scherm(kol, rij, draai))];
      zet(t, links(kol), top(rij) + dy, breedte(kol), hoogte(rij));
      t->zet_schaal(k);
    }
  }
  achtergrond->zet_spoorbegin(k == 1.0 ? QPoint(px(kKolomLinks[0]), px(kBordOnder + dy + 120) + onder_balk)
                                       : QPoint(x_van(kKolomLinks[0]), y_van(kBordOnder + dy + 120)));
}

// The room between the bars, right of and below the labels' top left
// corner, against the board with its labels at Original size.
double MainWindow::passende_schaal_nu() const {
  const int dy = verschuiving_;
  const int onder_balk = statusbar_boven_ && !statusBar_->isHidden() ? statusbalk_hoogte() : 0;
  const int y0 = px(kLettersTop + dy) + onder_balk;
  int onder = achtergrond->height();
  if (!statusbar_boven_ && !statusBar_->isHidden()) onder -= statusbalk_hoogte();
  if (!toolbar_boven_ && !toolbar_->isHidden()) onder -= px(kToolbarHoog);
  const QSize ruimte(achtergrond->width() - px(kMarge), onder - px(kMarge) - y0);
  const QSize origineel(px(kBordRechts), px(kBordOnder + dy) + onder_balk - y0);
  return passende_schaal(ruimte, origineel);
}

QSize MainWindow::kleinste_binnenmaat() const {
  const int balken = px(kToolbarHoog) + statusbalk_hoogte();
  return QSize(px(kBordRechts + kMarge), px(kBordOnder - 720 + kMarge) + balken);
}

void MainWindow::zet_bordmaat(Bordmaat maat) {
  bordmaat_ = maat;
  // Kept in ~/.config/ruitbord/ruitbord.conf.
  QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")).setValue(QStringLiteral("view/boardsize"), maat.tekst());
  vinkjes_bordmaat();
  plaats_bord();
  if (volger) volger->herplaatsen();
}

void MainWindow::vinkjes_bordmaat() {
  if (!origineel) return;
  origineel->setChecked(bordmaat_.soort == Bordmaat::Soort::origineel);
  passend->setChecked(bordmaat_.soort == Bordmaat::Soort::passend);
}

int MainWindow::statusbalk_hoogte() const { return statusBar_->sizeHint().height(); }

// Docked bars: at the top the toolbar comes first, at the bottom the status
// bar is lowest. The board moves down only for a status bar at the top.
void MainWindow::plaats_balken() {
  const int b = achtergrond->width();
  int boven = 0, onder = achtergrond->height();
  auto zet = [&](QWidget* w, bool aan_boven, int h) {
    if (w->isHidden()) return;
    if (aan_boven) {
      w->setGeometry(0, boven, b, h);
      boven += h;
    } else {
      onder -= h;
      w->setGeometry(0, onder, b, h);
    }
    w->raise();
  };
  const int toolbar_h = px(kToolbarHoog);
  const int status_h = statusbalk_hoogte();
  if (toolbar_boven_) zet(toolbar_, true, toolbar_h);
  if (statusbar_boven_) zet(statusBar_, true, status_h);
  if (!statusbar_boven_) zet(statusBar_, false, status_h);
  if (!toolbar_boven_) zet(toolbar_, false, toolbar_h);
  plaats_bord();
}

void MainWindow::maak_timers() {
  demoTimer_ = new QTimer(this);
  demoTimer_->setObjectName(QStringLiteral("Timer1"));
  connect(demoTimer_, &QTimer::timeout, this, [this] { partij_.demo.speel_volgende_zet(); });
  bannerTimer_ = new QTimer(this);
  bannerTimer_->setObjectName(QStringLiteral("Timer2"));
  bannerTimer_->setInterval(10);
  connect(bannerTimer_, &QTimer::timeout, this, [this] { partij_.status.banner_schuiven(); });
}

void MainWindow::laden(QWidget* splash) {
  if (splash) splash->close();
  menu_aan(Menu::mnustop, false);
  menu_aan(Menu::starten, true);
  demotimer(false, demoTimer_->interval());
  capturedWindow_->plaatjes_vullen();
  partij_.status.banner_starten(std::string(166, ' ') + tr(kBanner).toStdString());
  partij_.opstelling.opstelling();
  // Un-maximised, the window holds the whole board at Original size,
  // centred on the screen.
  if (const QScreen* s = screen()) {
    QRect normaal(QPoint(0, 0), minimumSizeHint());
    normaal.moveCenter(s->availableGeometry().center());
    setGeometry(normaal);
  }
  showMaximized();
  if (const QScreen* s = screen(); s && !isMaximized()) resize(s->size());
  // The side windows show after this window: a window manager learns whose
  // tool window a window is when it first shows it, and must know this
  // window by then to keep them above it and below its dialogs. They start
  // beside the board.
  beginindeling = std::make_unique<Beginindeling>(*this);
  beginindeling->plaatsen();
  volger = std::make_unique<Zijvolger>(*this);
  capturedWindow_->show();
  moveListWindow_->show();
  hitten->setChecked(true);
  moveListWindow_->raise();
  activateWindow();  // the keyboard stays with the board
}

Tegel* MainWindow::tegel(int veld) const {
  return is_veld(veld) ? tegels_[static_cast<std::size_t>(veld)] : nullptr;
}

QString MainWindow::berichttekst() const { return statusBar_->bericht_tekst(); }
QString MainWindow::veldtekst() const { return statusBar_->veld_tekst(); }

// A right click shows the popup first and then counts as a board click.
void MainWindow::tegel_losgelaten(int veld, Qt::MouseButton knop) {
  if (knop == Qt::RightButton) rechter->exec(QCursor::pos());
  partij_.invoer.klik(veld);
}

// Closing the window closes the help file and ends the program, once the
// player has kept or let go the game.
void MainWindow::closeEvent(QCloseEvent* e) {
  if (!mag_sluiten()) {
    e->ignore();
    return;
  }
  help->quit();
  e->accept();
  if (dialogen_.einde) dialogen_.einde();
  else QCoreApplication::exit(0);
}

}  // namespace ruitbord
