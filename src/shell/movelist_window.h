#pragma once
// Form7, "Move list": White's moves in List1, Black's in List2. A small tool
// window of the main window, kept above it and below the program's dialogs;
// hidden instead of closed.
#include "shell/zijvenster.h"

class QLabel;
class QListWidget;

namespace ruitbord {

class MoveListWindow : public Zijvenster {
  Q_OBJECT
 public:
  explicit MoveListWindow(QWidget* parent = nullptr);

  // lijst 1 is List1, 2 is List2; the list scrolls to the new entry.
  void toevoegen(int lijst, const QString& tekst);
  void leegmaken();
  // On a screen too narrow for it beside the captured pieces window: the
  // window and its two lists narrower; the full width again for 0.
  void zet_breedte(int breedte);

  QListWidget* witte_zetten = nullptr;
  QListWidget* zwarte_zetten = nullptr;

 private:
  QLabel* kop1_ = nullptr;
  QLabel* kop2_ = nullptr;
};

}  // namespace ruitbord
