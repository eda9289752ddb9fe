#pragma once
// Save, Save As and Open of game files (83 text lines).
#include "core/kern.h"

namespace ruitbord {

class Spelbestanden {
 public:
  Spelbestanden(Spel& spel, Kern& kern) : s(spel), k(kern) {}
  void save();
  void saveas();
  void open();

 private:
  Spel& s;
  Kern& k;
};

}  // namespace ruitbord
