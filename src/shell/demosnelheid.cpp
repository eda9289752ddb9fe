/*
 * A bare Demospeed dialog: vraag returns 50 when it is accepted and nothing on any other ending.
 */
#include "shell/demosnelheid.h"

namespace ruitbord {

DemoSnelheid::DemoSnelheid(QWidget* parent) : QDialog(parent) {
  setObjectName("Form4");
  setWindowTitle("Demospeed");
}

std::optional<int> DemoSnelheid::vraag() { return exec() == QDialog::Accepted ? std::optional<int>(50) : std::nullopt; }

}  // namespace ruitbord
