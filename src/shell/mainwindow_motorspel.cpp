// Standard chess against an engine: the game dialog behind Single player,
// another engine after one failed, and the clocks.
#include "shell/mainwindow.h"
#include "shell/motorinstellingen.h"
#include "shell/motorspel_dialoog.h"
#include "shell/movelist_window.h"

namespace ruitbord {

void MainWindow::maak_motorspel() {
  connect(this, &MainWindow::andere_motor_gevraagd, this, [this] {
    if (const auto keuze = kies_motor()) partij_.ga_door_met_motor(*keuze);
  });
}

std::optional<Motorkeuze> MainWindow::kies_motor() {
  if (dialogen_.motorspel) return dialogen_.motorspel();
  return kies_motorspel(this);
}

// In standard chess the single player plays an engine, chosen with its
// strength and the player's side; with none installed, the built-in
// computer. Ruitbord's own rules keep their own computer.
void MainWindow::speel_alleen(Spelmodus::Vinkjes vinkjes) {
  if (partij_.regelset() != Regelset::standaard || gekoppeld(&partij_.wijze) || partij_.wijze.per_post()) {
    partij_.spelmodus.kies(1, vinkjes);
    return;
  }
  const bool geen_motor = Motorinstellingen::motoren().empty();
  std::optional<Motorkeuze> keuze;
  {
    // While the dialog is up nobody can move: an engine's move of the game
    // on the board waits until it closes, and with it the player's clock.
    const Tegenpartij::Bezig bezig(&partij_.wijze);
    keuze = kies_motor();
  }
  if (keuze) {
    partij_.speel_tegen_motor(*keuze);
    // The player's own side at the bottom.
    if (partij_.motorspeler.keuze()) zet_omgedraaid(partij_.motorspeler.motorkant() == Kleur::wit);
  } else if (geen_motor) {
    partij_.beeindig_motor();
    partij_.spelmodus.kies(1, vinkjes);
  }
}

void MainWindow::klokstand(const std::optional<Klokstand>& stand) { moveListWindow_->toon_klokken(stand); }

}  // namespace ruitbord
