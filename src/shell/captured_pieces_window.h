#pragma once
// Form6, "Hitten pieces": twelve piece pictures and the ten counters
// ProgressBar1(0..9) of captured pieces. A tool window of the main window,
// kept above it and below the program's dialogs; hidden instead of closed.
#include <array>

#include "board/stukken.h"
#include "shell/zijvenster.h"

class QLabel;
class QProgressBar;

namespace ruitbord {

class Plaatjevak;

class CapturedPiecesWindow : public Zijvenster {
  Q_OBJECT
 public:
  explicit CapturedPiecesWindow(QWidget* parent = nullptr);

  // Puts the twelve pieces (each on a white square) into their frames.
  void plaatjes_vullen();
  void teller(int index, int waarde);
  // The number shown for counter `index`: on its bar, or beside a bar too
  // narrow to carry it.
  QString teller_tekst(int index) const;

  std::array<QProgressBar*, kAantalTellers> tellers{};
  QLabel* resolutie = nullptr;  // hidden: the screen resolution, "1024x768"
  std::array<Plaatjevak*, 12> vakken{};
  std::array<QLabel*, kAantalTellers> getallen{};  // beside the narrow bars

 protected:
  // The screen resolution in pixels, for the Options dialog.
  void laden() override;
};

}  // namespace ruitbord
