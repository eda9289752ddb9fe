#include "shell/opties_dialoog.h"

namespace ruitbord {

OptiesDialoog::OptiesDialoog(OptiesDoel& doel, QWidget* parent) : QDialog(parent), doel_(doel) {
  setObjectName("Form2");
  setWindowTitle("Options");
}

void OptiesDialoog::openen() { exec(); }

}  // namespace ruitbord
