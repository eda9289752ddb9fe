#pragma once
// Form2, "Options".
#include <QDialog>

#include "shell/opties_doel.h"

namespace ruitbord {

class OptiesDialoog : public QDialog {
  Q_OBJECT
 public:
  explicit OptiesDialoog(OptiesDoel& doel, QWidget* parent = nullptr);
  // Runs the dialog modally: the opening steps, then OK applies, Cancel and
  // the close box apply nothing.
  void openen();

 private:
  OptiesDoel& doel_;
};

}  // namespace ruitbord
