#pragma once
// A side window of the main window (the move list, the captured pieces): a
// small tool window of a fixed size, kept above the main window and below
// the program's dialogs, and hidden instead of closed so that what it shows
// survives. Its View menu entry carries a check mark while it is shown.
#include <QString>
#include <QWidget>

namespace ruitbord {

class Zijvenster : public QWidget {
  Q_OBJECT
 public:
  Zijvenster(const QString& objectnaam, const QString& titel, QSize grootte, QWidget* parent);

 signals:
  // The menu entry's check mark: set when the window loads and whenever it
  // is activated, cleared when the user closes it.
  void vinkje(bool aan);

 protected:
  // Called once, when the window is shown for the first time.
  virtual void laden() {}

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool geladen_ = false;
};

}  // namespace ruitbord
