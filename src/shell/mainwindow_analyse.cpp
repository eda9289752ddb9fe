// View > Hint and View > Analysis: the engine's best move on the board, and
// its evaluation of the position in a panel below the move list.
#include <QMenu>
#include <QSettings>

#include "shell/mainwindow.h"
#include "shell/motorinstellingen.h"
#include "shell/movelist_window.h"
#include "shell/teksten.h"

namespace ruitbord {

void MainWindow::maak_analysemenu() {
  beeld->addSeparator();
  hintactie = beeld->addAction(tr("H&int"));
  hintactie->setObjectName(QStringLiteral("hint"));
  hintactie->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  analyseactie = beeld->addAction(tr("&Analysis"));
  analyseactie->setObjectName(QStringLiteral("analyse"));
  analyseactie->setCheckable(true);
  connect(hintactie, &QAction::triggered, this, [this] { partij_.analyse.hint(); });
  connect(analyseactie, &QAction::triggered, this, &MainWindow::zet_analyse);
  volg_motorinstellingen();
  const QSettings instellingen(QStringLiteral("ruitbord"), QStringLiteral("ruitbord"));
  zet_analyse(instellingen.value(QStringLiteral("view/analysis"), false).toBool());
}

// The player's default engine hints and analyses; the clocks keep the
// time control chosen (a new one starts them afresh).
void MainWindow::volg_motorinstellingen() {
  partij_.analyse.zet_motor(QString::fromStdString(Motorinstellingen::standaardmotor().value_or(std::string())));
  const auto tijd = Motorinstellingen::tijdcontrole();
  if (tijd != partij_.tijdcontrole()) partij_.zet_tijdcontrole(tijd);
}

void MainWindow::zet_analyse(bool aan) {
  analyseactie->setChecked(aan);
  QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")).setValue(QStringLiteral("view/analysis"), aan);
  moveListWindow_->toon_analyse(aan);
  partij_.analyse.zet_aan(aan);
}

void MainWindow::evaluatie(const Evaluatie& e) {
  moveListWindow_->zet_evaluatie(Teksten::score(e), e.diepte > 0 ? Teksten::diepte(e.diepte) : QString(),
                                 QString::fromStdString(e.variant));
}

void MainWindow::analysetekst(const Tekst& tekst) { moveListWindow_->zet_analysetekst(Teksten::van(tekst)); }

}  // namespace ruitbord
