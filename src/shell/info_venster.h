#pragma once
// Form5, "Info": the title picture and the credits.
#include <QDialog>

namespace ruitbord {

class InfoVenster : public QDialog {
  Q_OBJECT
 public:
  explicit InfoVenster(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void credit();  // the message box with the credit line for the pictures
};

}  // namespace ruitbord
