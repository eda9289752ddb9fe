// The main window's side of e-mail play: the file and the address it
// begins with.
#include <QInputDialog>

#include "shell/mainwindow.h"

namespace ruitbord {

std::optional<QString> MainWindow::vraag_adres() {
  if (dialogen_.adres) return dialogen_.adres();
  QInputDialog dialoog(this);
  dialoog.setObjectName("adresdialoog");
  dialoog.setWindowTitle(QStringLiteral("Via e-mail"));
  dialoog.setLabelText(QStringLiteral("The other player's e-mail address\n(leave it empty to type it in your mail program):"));
  dialoog.setInputMode(QInputDialog::TextInput);
  dialoog.resize(dialoog.sizeHint().expandedTo(QSize(420, 0)));
  if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
  return dialoog.textValue().trimmed();
}

void MainWindow::per_post() {
  const QString bestand = kies_bestand(true);
  if (bestand.isEmpty()) return;
  std::string adres;
  for (;;) {
    const auto antwoord = vraag_adres();
    if (!antwoord) return;
    adres = antwoord->toStdString();
    if (adres.empty() || Correspondentie::geldig_adres(adres)) break;
    melding("\"" + adres + "\" is not an e-mail address.");
  }
  const std::string reden = partij_.post.beginnen(bestand.toStdString(), adres);
  if (!reden.empty()) {
    if (reden != Correspondentie::kNietBewaard) melding(reden);
    return;
  }
  const std::string kant = partij_.spel.beurt == "zwart" ? "Black" : "White";
  titel_koppeling(adres.empty() ? " - by e-mail" : " - by e-mail with " + adres);
  bericht("You play " + kant + " by e-mail: make your move");
}

}  // namespace ruitbord
