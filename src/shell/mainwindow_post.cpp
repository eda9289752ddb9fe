// The main window's side of e-mail play: the file and the address it
// begins with.
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shell/mainwindow.h"
#include "shell/teksten.h"

namespace ruitbord {

std::optional<QString> MainWindow::vraag_adres() {
  if (dialogen_.adres) return dialogen_.adres();
  QInputDialog dialoog(this);
  dialoog.setObjectName("adresdialoog");
  dialoog.setWindowTitle(tr("Via e-mail"));
  dialoog.setLabelText(tr("The other player's e-mail address\n(leave it empty to type it in your mail program):"));
  dialoog.setInputMode(QInputDialog::TextInput);
  dialoog.resize(dialoog.sizeHint().expandedTo(QSize(420, 0)));
  if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
  return dialoog.textValue().trimmed();
}

// The warning box for a received file that does not follow: the player
// takes it anyway or keeps the game as it is.
bool MainWindow::vraag_overnemen(const QString& tekst) {
  QMessageBox doos(QMessageBox::Warning, QStringLiteral("Ruitbord '98"), tekst, QMessageBox::NoButton, this);
  doos.setObjectName(QStringLiteral("overnemen"));
  QPushButton* nemen = doos.addButton(tr("Take it anyway"), QMessageBox::AcceptRole);
  QPushButton* houden = doos.addButton(tr("Keep my game"), QMessageBox::RejectRole);
  doos.setDefaultButton(houden);
  doos.setEscapeButton(houden);
  doos.exec();
  return doos.clickedButton() == nemen;
}

void MainWindow::per_post() {
  // The game goes on in its own file, the one saved to or opened (such as
  // the attachment just received); only without one that may be written is
  // a file asked for.
  QString bestand = QString::fromStdString(partij_.bestanden.spelpad());
  if (bestand.isEmpty() || !QFileInfo(bestand).isWritable()) bestand = kies_bestand(true);
  if (bestand.isEmpty()) return;
  std::string adres;
  for (;;) {
    const auto antwoord = vraag_adres();
    if (!antwoord) return;
    adres = antwoord->toStdString();
    if (adres.empty() || Correspondentie::geldig_adres(adres)) break;
    melding({.soort = Tekstsoort::geen_adres, .naam = adres});
  }
  if (const auto reden = partij_.post.beginnen(bestand.toStdString(), adres)) {
    if (reden->soort != Tekstsoort::post_niet_bewaard) melding(*reden);
    return;
  }
  koppelmenus();
  titel_koppeling_tonen(adres.empty() ? tr(" - by e-mail") : tr(" - by e-mail with %1").arg(QString::fromStdString(adres)));
  bericht_tonen(partij_.spel.beurt() == Kleur::zwart ? tr("You play Black by e-mail: make your move")
                                                     : tr("You play White by e-mail: make your move"));
}

}  // namespace ruitbord
