/*
 * A bare Info dialog with only its object name and title.
 */
#include "shell/info.h"

namespace ruitbord {

InfoVenster::InfoVenster(QWidget* parent) : QDialog(parent) {
  setObjectName("Form5");
  setWindowTitle("Info");
}

}  // namespace ruitbord
