#pragma once
// Keyboard play on the board. One square at a time holds the keyboard
// focus; the arrow keys move it, and the square panel follows it as it
// follows the mouse. Space and Enter on the focused square are a left
// button release there (the Tegel sends them on as one); Shift+F10 and the
// Menu key show the popup at the square and then count as a board click,
// like the right button.
#include <QObject>

namespace ruitbord {

class MainWindow;

class Bordtoetsen : public QObject {
  Q_OBJECT
 public:
  // The focus starts on the top-left square, A1.
  static constexpr int kBeginveld = 11;

  explicit Bordtoetsen(MainWindow& w);

  int focusveld() const { return focusveld_; }
  // Moves the keyboard focus to square veld and names it in the square panel.
  void zet_focus(int veld);

 private:
  void pijl(int veld, int dkol, int drij);
  void menutoets(int veld);

  MainWindow& w_;
  int focusveld_ = kBeginveld;
};

}  // namespace ruitbord
