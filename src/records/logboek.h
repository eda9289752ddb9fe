#pragma once
// The move log "recent.dat" in the program's folder: emptied at start-up,
// appended to by mouse moves and double-click castles, never read.
#include <string>

#include "core/spel.h"

namespace ruitbord {

class Logboek {
 public:
  explicit Logboek(Spel& spel) : s(spel) {}

  std::string pad() const;
  // Creates the file or cuts it to zero length.
  void leegmaken();
  // Two lines: van, then naar.
  void zet_toevoegen();
  // One line: the castle marker 100.
  void rokade_toevoegen();

 private:
  bool schrijf(const std::string& tekst, bool toevoegen);
  Spel& s;
  bool gemeld_ = false;  // a failure is reported once
};

// A whole number in the form of the log and the game files: " 52 ", "-3 ".
std::string getalregel(int n);

}  // namespace ruitbord
