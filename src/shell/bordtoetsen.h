#pragma once
// Keyboard play on the board. One square at a time holds the keyboard
// focus; the arrow keys move it, and the square panel follows it as it
// follows the mouse. Its outline shows once the board is played from the
// keyboard, and goes again when the mouse presses on the board. Space and Enter on the focused square are a left
// button release there (the Tegel sends them on as one); Shift+F10 and the
// Menu key show the popup at the square and then count as a board click,
// like the right button.
#include <QObject>

namespace ruitbord {

class MainWindow;

class Bordtoetsen : public QObject {
  Q_OBJECT
 public:
  // The focus starts on A1, the top-left square of Ruitbord's own diagram;
  // it stays on its square when the board turns.
  static constexpr int kBeginveld = 11;

  explicit Bordtoetsen(MainWindow& w);

  int focusveld() const { return focusveld_; }
  bool focusrand() const { return focusrand_; }
  // Moves the keyboard focus to square veld and names it in the square panel.
  void zet_focus(int veld);

 private:
  void pijl(int veld, int dkol, int drij);
  void menutoets(int veld);
  void toon_focusrand(bool aan);

  MainWindow& w_;
  int focusveld_ = kBeginveld;
  bool focusrand_ = false;
};

}  // namespace ruitbord
