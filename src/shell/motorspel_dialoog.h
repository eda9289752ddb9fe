#pragma once
// "Play against an engine": which engine, the side the player takes and
// how strong the engine plays, for a game of standard chess.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "game/motorkeuze.h"
#include "shell/motorinstellingen.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QSlider;

namespace ruitbord {

class MotorspelDialoog : public QDialog {
  Q_OBJECT
 public:
  // `motoren` holds at least one engine. The dialog opens with the choice
  // of the last game (`vorige`), its engine replaced by `standaard` when
  // it is no longer in the list.
  MotorspelDialoog(std::vector<Motor> motoren, const std::optional<std::string>& standaard,
                   const std::optional<Motorkeuze>& vorige, QWidget* parent = nullptr);
  // The choice as the dialog shows it.
  Motorkeuze keuze() const;

 private:
  std::vector<Motor> motoren_;
  QComboBox* motor_;
  QButtonGroup* kant_;
  QSlider* sterkte_;
  QLabel* sterktewaarde_;
};

// Asks for a game against an engine from the engines of the settings: the
// choice on OK, kept for the next time; nothing on Cancel. With no engine
// in the list it says how to get one instead, and gives nothing.
std::optional<Motorkeuze> kies_motorspel(QWidget* ouder);

}  // namespace ruitbord
