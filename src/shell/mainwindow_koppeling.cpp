// The main window's side of the link to another computer: the Wait/Call
// dialog, the title, the offers of the other computer and the commands
// that wait while linked.
#include <QAction>
#include <QMessageBox>
#include <QToolBar>

#include "shell/koppel_dialoog.h"
#include "shell/mainwindow.h"
#include "shell/meldingsdoos.h"
#include "shell/teksten.h"

namespace ruitbord {

Speelweg MainWindow::speelweg() const {
  if (partij_.post.actief()) return Speelweg::email;
  return partij_.koppeling.fase() == Koppelfase::los ? Speelweg::een_computer : speelweg_;
}

// "OK" in Options. A link that is being made or is up stays as it is when
// its way is chosen again; one that broke is made again.
void MainWindow::kies_speelweg(Speelweg weg) {
  const Koppelfase fase = partij_.koppeling.fase();
  if (weg != Speelweg::email && partij_.post.actief()) {
    partij_.post.stoppen();
    koppelmenus();
    titel_koppeling_tonen(QString());
    bericht_tonen(tr("E-mail play has ended"));
  }
  switch (weg) {
    case Speelweg::een_computer:
      if (fase != Koppelfase::los) koppelaar_.beeindigen();
      return;
    case Speelweg::email:
      if (partij_.post.actief()) return;
      if (fase != Koppelfase::los) koppelaar_.beeindigen();
      per_post();
      return;
    case Speelweg::kabel:
    case Speelweg::modem:
      if (fase != Koppelfase::los && fase != Koppelfase::verbroken) {
        if (weg == speelweg_) return;
        koppelaar_.stoppen();  // the other way ends first
      }
      koppelen(weg);
      return;
  }
}

KoppelDialoog* MainWindow::koppelen(Speelweg weg) {
  if (koppeldialoog_) koppeldialoog_->close();
  speelweg_ = weg;
  auto* dialoog = new KoppelDialoog(weg, koppelaar_, partij_.poort, this);
  dialoog->setAttribute(Qt::WA_DeleteOnClose);
  koppeldialoog_ = dialoog;
  dialoog->show();
  dialoog->raise();
  dialoog->activateWindow();
  return dialoog;
}

void MainWindow::koppelstand(Koppelfase fase, const Tekst& tekst) {
  koppelmenus();
  const QString woorden = Teksten::van(tekst);
  if (koppeldialoog_ && koppeldialoog_->isVisible()) {
    koppeldialoog_->stand(fase, woorden);
    return;
  }
  // "With one computer" ended the link.
  if (fase == Koppelfase::los && !woorden.isEmpty()) bericht_tonen(woorden);
}

void MainWindow::titel_koppeling(const Tekst& tekst) { titel_koppeling_tonen(Teksten::van(tekst)); }

void MainWindow::titel_koppeling_tonen(const QString& tekst) {
  titel_koppeling_ = tekst;
  titel_tonen();
}

void MainWindow::vraag(const Tekst& tekst, std::function<void(bool)> antwoord) {
  const QString woorden = Teksten::van(tekst);
  if (dialogen_.vraag) {
    antwoord(dialogen_.vraag(woorden));
    return;
  }
  vraag_intrekken();
  // The other computer's offers leave the board free: a draw offer is
  // declined by a move, and the game says why any other click waits.
  vraagdoos_ = open_vraag(this, woorden, std::move(antwoord), partij_.koppeling.gekoppeld());
}

void MainWindow::melding_met_keuze(const Tekst& tekst, const Tekst& keuze, std::function<void()> gekozen) {
  if (dialogen_.melding) {
    dialogen_.melding(Teksten::van(tekst));
    return;
  }
  QWidget* ouder = koppeldialoog_ && koppeldialoog_->isVisible() ? static_cast<QWidget*>(koppeldialoog_) : this;
  open_keuze(ouder, Teksten::van(tekst), Teksten::van({Tekstsoort::knop_ok}), Teksten::van(keuze),
             [gekozen = std::move(gekozen)](bool tweede) {
               if (tweede) gekozen();
             });
}

void MainWindow::vraag_intrekken() {
  if (!vraagdoos_) return;
  QMessageBox* doos = vraagdoos_;
  vraagdoos_ = nullptr;
  doos->disconnect();  // no answer
  doos->close();
}

// Open, the demo and the game modes belong to one computer; the game
// refuses them while linked, and their menu entries and buttons are off.
// The rules belong to the game that two computers or two players by e-mail
// share: they are not changed while it lasts.
void MainWindow::koppelmenus() {
  const bool vrij = !partij_.koppeling.gekoppeld();
  for (QAction* a : {open, een, multi}) a->setEnabled(vrij);
  for (QAction* a : {regels_ruitbord, regels_standaard}) a->setEnabled(vrij && !partij_.post.actief());
  starten->setEnabled(vrij && starten_aan_);
  for (const char* knop : {"Open", "Demo", "Single", "Multi"})
    if (auto* a = toolbar_->findChild<QAction*>(QLatin1String(knop), Qt::FindDirectChildrenOnly)) a->setEnabled(vrij);
}

}  // namespace ruitbord
