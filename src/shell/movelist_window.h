#pragma once
// Form7, "Move list": White's moves in List1, Black's in List2. A small tool
// window of the main window, kept above it and below the program's dialogs;
// hidden instead of closed.
#include <QWidget>

class QListWidget;

namespace ruitbord {

class MoveListWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MoveListWindow(QWidget* parent = nullptr);

  // lijst 1 is List1, 2 is List2; the list scrolls to the new entry.
  void toevoegen(int lijst, const QString& tekst);
  void leegmaken();

  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;

 signals:
  // The View menu's "&Moves list" check mark: set on load and on activation,
  // cleared when the user closes the window.
  void vinkje(bool aan);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool geladen_ = false;
};

}  // namespace ruitbord
