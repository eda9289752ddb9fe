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
    // Standard chess saves PGN, and opens PGN first; Ruitbord's rules keep
    // their own files.
    const bool pgn = partij_.regels.standaard();
    QStringList typen{tr("Chessgames (*.rb2)"), tr("All files (*)")};
    if (pgn) typen = opslaan ? QStringList{tr("PGN games (*.pgn)"), typen[1]} : QStringList{tr("PGN games (*.pgn)")} + typen;
    dialoog.setNameFilters(typen);
    dialoog.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (opslaan) dialoog.setDefaultSuffix(pgn ? QStringLiteral("pgn") : QStringLiteral("rb2"));
    // A typed name is returned as typed, existing or not; the game reports
    // a file it cannot read.
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    // The type list shows the descriptions alone, as the program words them.
    if (auto* soorten = dialoog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        soorten && !pgn && soorten->count() == 2) {
      soorten->setItemText(0, tr("Chessgames(*.rb2) "));
      soorten->setItemText(1, tr("All files(*.*) "));
    }
    if (dialoog.exec() == QDialog::Accepted) gekozen = dialoog.selectedFiles().value(0);
  }
  if (!gekozen.isEmpty()) laatste_map_ = QFileInfo(gekozen).absolutePath();
  return gekozen;
}

}  // namespace ruitbord
