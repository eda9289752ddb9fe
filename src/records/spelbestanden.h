#pragma once
// Save, Save As and Open of game files (83 text lines).
#include <string>

#include "core/kern.h"

namespace ruitbord {

class Spelbestanden {
 public:
  Spelbestanden(Spel& spel, Kern& kern) : s(spel), k(kern) {}
  void save();
  void saveas();
  void open();

 private:
  // Writes the game to `pad`. With `gekozen` (a name from the dialog) the
  // file becomes the game's file and its name goes into the title.
  void opslaan(const std::string& pad, bool gekozen);
  std::string programma() const;

  Spel& s;
  Kern& k;
};

}  // namespace ruitbord
