#pragma once
// Form6, "Hitten pieces": twelve piece pictures and the ten counters
// ProgressBar1(0..9) of captured pieces. A tool window of the main window,
// kept above it and below the program's dialogs; hidden instead of closed.
#include <QWidget>
#include <array>

#include "board/stukken.h"

class QLabel;
class QProgressBar;

namespace ruitbord {

class Plaatjevak;

class CapturedPiecesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CapturedPiecesWindow(QWidget* parent = nullptr);

  // Puts the twelve pieces (each on a white square) into their frames.
  void plaatjes_vullen();
  void teller(int index, int waarde);

  std::array<QProgressBar*, kAantalTellers> ProgressBar1{};
  QLabel* Label1 = nullptr;  // hidden: the screen resolution, "1024x768"
  std::array<Plaatjevak*, 12> vakken{};

 signals:
  // The View menu's "&Hitten pieces" check mark.
  void vinkje(bool aan);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void laden();
  bool geladen_ = false;
};

}  // namespace ruitbord
