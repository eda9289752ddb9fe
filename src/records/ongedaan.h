#pragma once
// Single-level undo from the snapshot vorig_bord.
#include "core/spel.h"

namespace ruitbord {

class Ongedaan {
 public:
  explicit Ongedaan(Spel& spel) : s(spel) {}
  void undo();       // View "&Undo" and the toolbar's "Undo"
  void ongedaan();   // popup "&Undo"

 private:
  Spel& s;
};

}  // namespace ruitbord
