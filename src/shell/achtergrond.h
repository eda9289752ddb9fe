#pragma once
// The main window's background: light grey, carries the board, the
// toolbar and the status bar, and the trace lines drawn on it.
#include <QStringList>
#include <QWidget>

namespace ruitbord {

class Achtergrond : public QWidget {
  Q_OBJECT
 public:
  explicit Achtergrond(QWidget* parent = nullptr);
  // A line of text on the background, each one a line lower, from `begin`
  // (pixels) down.
  void spoor(const QString& tekst);
  void zet_spoorbegin(QPoint begin);
  const QStringList& sporen() const { return sporen_; }

 signals:
  void geklikt();
  void vergroot();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QStringList sporen_;
  QPoint begin_;
};

}  // namespace ruitbord
