#pragma once
// The side windows' places at start, beside the board and clear of its
// squares. The window manager settles the main window and the windows'
// frames only after they have been shown, so the places follow whatever it
// settles until the player first uses the mouse or the keyboard, or a few
// seconds have passed. After that the windows stay where the player puts
// them.
#include <QObject>
#include <QWidget>
#include <QPoint>
#include <QTimer>
#include <optional>

#include "shell/zijvensterplaats.h"

namespace ruitbord {

class MainWindow;

class Beginindeling : public QObject {
  Q_OBJECT
 public:
  // Follows for `duur_ms` at most.
  explicit Beginindeling(MainWindow& hoofd, int duur_ms = 3000);
  ~Beginindeling() override;

  // What the places are worked out from, as things stand.
  Zijindeling indeling() const;
  // Moves the windows to their places; nothing moves while the places stay
  // the same.
  void plaatsen();
  bool volgt() const { return volgt_; }
  // Puts the windows beside the board again, as at start, once; the
  // main window's size or its board's has changed.
  void herplaatsen(bool geslagen, bool zetten);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void stoppen();
  void verplaats(QWidget& venster, QPoint plek, int& keren);
  void smaller_maken(const Zijplaatsen& p);

  static constexpr int kMaxVerplaatsingen = 20;

  MainWindow& hoofd_;
  QTimer einde_;
  QTimer kijken_;
  bool volgt_ = true;
  std::optional<Zijindeling> laatste_;  // what the places were last worked out from
  Zijplaatsen plaatsen_;
  int verplaatst_[2] = {0, 0};  // moves of Form6 and Form7
};

}  // namespace ruitbord
