#pragma once
// StatusBar1: four panels. Panels 1 and 2 show the date and the time and keep
// themselves up to date; panel 3 is the message panel, panel 4 the square
// panel.
#include <QStatusBar>

class QLabel;
class QTimer;

namespace ruitbord {

class StatusBalk : public QStatusBar {
  Q_OBJECT
 public:
  explicit StatusBalk(QWidget* parent = nullptr);

  void bericht(const QString& tekst);
  void veld(const QString& tekst);
  QString bericht_tekst() const;
  QString veld_tekst() const;

  QLabel* datum = nullptr;
  QLabel* tijd = nullptr;
  QLabel* berichtpaneel = nullptr;
  QLabel* veldpaneel = nullptr;

 private:
  void klok();
  static void zet_tekst(QLabel* paneel, const QString& tekst);
  QTimer* klok_ = nullptr;
};

}  // namespace ruitbord
