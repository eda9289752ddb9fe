// What the game does to the screen, and what the Options dialog changes.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

#include "shell/achtergrond.h"
#include "shell/captured_pieces_window.h"
#include "shell/demosnelheid_dialoog.h"
#include "shell/koppel_dialoog.h"
#include "shell/mainwindow.h"
#include "shell/meldingsdoos.h"
#include "shell/movelist_window.h"
#include "shell/statusbalk.h"
#include "shell/tegel.h"
#include "shell/teksten.h"

namespace ruitbord {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void MainWindow::plaatje(int veld, Plaatje p) {
  if (Tegel* t = tegel(veld)) t->zet_plaatje(p);
}

void MainWindow::bericht(const Tekst& tekst) { bericht_tonen(Teksten::van(tekst)); }
void MainWindow::bericht_tonen(const QString& tekst) { statusBar_->bericht(tekst); }
void MainWindow::veldpaneel(const std::string& tekst) { statusBar_->veld(q(tekst)); }

void MainWindow::melding(const Tekst& tekst) { melding_tonen(Teksten::van(tekst)); }

void MainWindow::melding_tonen(const QString& tekst) {
  if (dialogen_.melding) {
    dialogen_.melding(tekst);
    return;
  }
  // Over the Wait/Call dialog while it is open, so that it stays in view.
  QWidget* ouder = koppeldialoog_ && koppeldialoog_->isVisible() ? static_cast<QWidget*>(koppeldialoog_) : this;
  // While linked no box waits for its OK either: a move that ends the game
  // goes to the other computer at once, and its lines are read.
  if (zonder_wachten() || partij_.koppeling.gekoppeld()) open_melding(ouder, tekst);
  else toon_melding(ouder, tekst);
}

void MainWindow::piep() { QApplication::beep(); }

void MainWindow::motor_faalt(const Tekst& tekst) {
  // Said inside the engine's process handler: a box that does not wait.
  open_keuze(this, Teksten::van(tekst), Teksten::van({Tekstsoort::motor_twee_spelers}),
             Teksten::van({Tekstsoort::motor_andere}), [this](bool andere) {
               if (andere) emit andere_motor_gevraagd();
             });
}

void MainWindow::zetlijst_toevoegen(int lijst, const std::string& tekst) { moveListWindow_->toevoegen(lijst, q(tekst)); }
void MainWindow::zetlijsten_leeg() { moveListWindow_->leegmaken(); }
void MainWindow::zetlijst_naar_voren() { moveListWindow_->raise(); }
void MainWindow::teller(int index, int waarde) { capturedWindow_->teller(index, waarde); }
void MainWindow::movefr_opschrift(const Tekst& tekst) { movefr->setText(Teksten::van(tekst)); }
void MainWindow::spoor(const std::string& tekst) { achtergrond->spoor(q(tekst)); }
void MainWindow::titel(const Tekst& tekst) {
  titel_ = Teksten::van(tekst);
  titel_tonen();
}

QAction* MainWindow::menu_actie(Menu m) const {
  switch (m) {
    case Menu::starten: return starten;
    case Menu::mnustop: return mnustop;
    case Menu::een: return een;
    case Menu::multi: return multi;
    case Menu::opnieuw: return redo;
  }
  return nullptr;
}

// Demo > Start stays off while linked, Redo outside standard chess.
void MainWindow::menu_aan(Menu m, bool aan) {
  if (m == Menu::starten) {
    starten_aan_ = aan;
    aan = aan && !partij_.koppeling.gekoppeld();
  }
  if (m == Menu::opnieuw) {
    opnieuw_aan_ = aan;
    aan = aan && partij_.regels.standaard();
    opnieuw->setEnabled(aan);
  }
  if (QAction* a = menu_actie(m)) a->setEnabled(aan);
}

void MainWindow::menu_vinkje(Menu m, bool aan) {
  if (QAction* a = menu_actie(m)) {
    a->setCheckable(true);
    a->setChecked(aan);
  }
}

// An interval of 0 leaves the timer off.
void MainWindow::demotimer(bool aan, int interval_ms) {
  demoTimer_->setInterval(std::max(0, interval_ms));
  if (aan && interval_ms > 0) demoTimer_->start();
  else demoTimer_->stop();
}

void MainWindow::bannertimer(bool aan) {
  if (aan) bannerTimer_->start();
  else bannerTimer_->stop();
}

// The Demospeed dialog behaves as a modal dialog: the main window is
// disabled while it is open.
std::optional<int> MainWindow::demosnelheid() {
  setEnabled(false);
  std::optional<int> keuze;
  {
    DemosnelheidDialoog dialoog(this);
    keuze = dialoog.vraag();
  }
  setEnabled(true);
  return keuze;
}

std::string MainWindow::bestand_opslaan() { return kies_bestand(true).toStdString(); }
std::string MainWindow::bestand_openen() { return kies_bestand(false).toStdString(); }

bool MainWindow::toolbar_zichtbaar() const { return !toolbar_->isHidden(); }
bool MainWindow::statusbar_zichtbaar() const { return !statusBar_->isHidden(); }

void MainWindow::zet_toolbar_zichtbaar(bool zichtbaar) {
  toolbar_->setVisible(zichtbaar);
  toolbar->setChecked(zichtbaar);
  plaats_balken();
}

void MainWindow::zet_statusbar_zichtbaar(bool zichtbaar) {
  statusBar_->setVisible(zichtbaar);
  statusb->setChecked(zichtbaar);
  plaats_balken();
}

void MainWindow::zet_toolbar_boven(bool boven) {
  toolbar_boven_ = boven;
  plaats_balken();
}

void MainWindow::zet_statusbar_boven(bool boven) {
  statusbar_boven_ = boven;
  plaats_balken();
}

void MainWindow::verschuif_bord(int dy) {
  verschuiving_ += dy;
  plaats_bord();
}

QString MainWindow::resolutie() const { return capturedWindow_->resolutie->text(); }

}  // namespace ruitbord
