#pragma once
// The "Engines" tab of Options: the chess engines to play against (found,
// added, removed), a test of one, the default one, and the time control of
// standard chess. Changes are kept on OK only; what probes and tests learn
// of an engine is kept at once, as it does not depend on the player.
// Nothing here waits for an engine: probes and tests report by signals.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/motorinstellingen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace ruitbord {

namespace motor {
class EngineProcess;
}

class MotorenTab : public QWidget {
  Q_OBJECT
 public:
  explicit MotorenTab(QWidget* parent = nullptr);
  ~MotorenTab() override;
  // Reads the settings anew. The engines not probed yet are probed once
  // the tab is shown.
  void laad();
  // Keeps the list, the default engine and the time control (OK).
  void bewaar();
  // Add… asks this for a program; a file dialog unless replaced.
  void zet_bestandskeuze(std::function<QString()> kies);

  // What the tab shows now.
  const std::vector<Motor>& motoren() const { return lijst_; }
  std::optional<std::string> standaard() const;
  std::optional<Tijdcontrole> tijdcontrole() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void vernieuw();  // the list from the changes and the kept probes
  const Motor* gekozen() const;
  void toevoegen();
  void verwijderen();
  void testen();
  void maak_standaard();
  void geproefd(const QString& pad);
  void meld(const QString& tekst);
  QString protocoltekst(const Motor& m) const;

  QTreeWidget* lijstweergave_;
  QPushButton* toevoegen_;
  QPushButton* verwijderen_;
  QPushButton* testen_;
  QPushButton* standaard_knop_;
  QLabel* melding_;
  QComboBox* tijd_;
  std::function<QString()> kies_bestand_;

  Motorwijzigingen wijzigingen_;
  std::string standaard_;  // as the player chose it, perhaps none
  std::vector<Motor> lijst_;
  Motorproever* proever_;
  std::string toegevoegd_;  // the engine just added: its probe is reported
  std::unique_ptr<motor::EngineProcess> proefrit_;  // the engine being tested
  std::string proefrit_pad_;
};

}  // namespace ruitbord
