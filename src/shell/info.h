#pragma once
// Form5, "Info": the title picture and the credits.
#include <QDialog>

namespace ruitbord {

class InfoVenster : public QDialog {
  Q_OBJECT
 public:
  explicit InfoVenster(QWidget* parent = nullptr);
};

}  // namespace ruitbord
