// The main window's side of game files: the file dialogs, where they start,
// and the question before a game that no file holds would be lost.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "shell/mainwindow.h"

namespace ruitbord {

bool MainWindow::mag_sluiten() {
  if (!partij_.bestanden.onbewaard()) return true;
  QString tekst = tr("Save the game?");
  if (partij_.koppeling.gekoppeld()) tekst += tr("\nClosing ends the link with the other computer.");
  int keuze = QMessageBox::Cancel;
  if (dialogen_.bewaarvraag) {
    keuze = dialogen_.bewaarvraag(tekst);
  } else {
    QMessageBox doos(QMessageBox::Question, QStringLiteral("Ruitbord '98"), tekst,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    doos.setObjectName(QStringLiteral("bewaarvraag"));
    doos.setDefaultButton(QMessageBox::Save);
    doos.setEscapeButton(QMessageBox::Cancel);
    keuze = doos.exec();
  }
  if (keuze == QMessageBox::Discard) return true;
  if (keuze != QMessageBox::Save) return false;
  // A Save dialog that is cancelled, or a file that cannot be written,
  // keeps the program running.
  partij_.bestanden.save();
  return !partij_.bestanden.onbewaard();
}

QString MainWindow::startmap() const {
  const QString spelmap = QString::fromStdString(partij_.bestanden.bestandsmap());
  for (const QString& map : {spelmap, laatste_map_,
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
    if (!map.isEmpty() && QFileInfo(map).isDir()) return QFileInfo(map).absoluteFilePath();
  }
  return QDir::homePath();
}

QString MainWindow::kies_bestand(bool opslaan) {
  QString gekozen;
  if (dialogen_.bestandskeuze) {
    gekozen = dialogen_.bestandskeuze(opslaan);
  } else {
    QFileDialog dialoog(this, opslaan ? tr("Save game") : tr("Open Chessgame"), startmap());
    // Standard chess saves PGN; Open takes either kind, its rules' first.
    const bool schaak = partij_.regels.standaard();
    const QString eigen = tr("Chessgames (*.rb2)"), pgn = tr("PGN games (*.pgn)"), alles = tr("All files (*)");
    QStringList soorten;
    if (opslaan) soorten = {schaak ? pgn : eigen, alles};
    else soorten = schaak ? QStringList{pgn, eigen, alles} : QStringList{eigen, pgn, alles};
    dialoog.setNameFilters(soorten);
    dialoog.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (opslaan) dialoog.setDefaultSuffix(schaak ? QStringLiteral("pgn") : QStringLiteral("rb2"));
    // A typed name is returned as typed, existing or not; the game reports
    // a file it cannot read.
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    // The type list shows Ruitbord's own descriptions alone, as the program
    // words them.
    if (auto* lijst = dialoog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        lijst && lijst->count() == soorten.size()) {
      for (int i = 0; i < soorten.size(); ++i) {
        if (soorten[i] == eigen) lijst->setItemText(i, tr("Chessgames(*.rb2) "));
        if (soorten[i] == alles) lijst->setItemText(i, tr("All files(*.*) "));
      }
    }
    if (dialoog.exec() == QDialog::Accepted) gekozen = dialoog.selectedFiles().value(0);
  }
  if (!gekozen.isEmpty()) laatste_map_ = QFileInfo(gekozen).absolutePath();
  return gekozen;
}

}  // namespace ruitbord
