#pragma once
// The move log "recent.dat" in the program's folder: emptied at start-up,
// appended to by mouse moves and double-click castles, never read.
//
// A log that cannot be written stops the logging for the rest of the run;
// the game goes on. The players are told once, in the message panel, at a
// moment the text stays there: the castle reports it itself, the click
// handler calls meld() after its own turn message, and a failed reset at
// start-up (when the banner still covers the panel) is reported with the
// first move or castle after it.
#include <string>

#include "core/spel.h"

namespace ruitbord {

class Logboek {
 public:
  explicit Logboek(Spel& spel) : s(spel) {}

  std::string pad() const;
  // Creates the file or cuts it to zero length.
  void leegmaken();
  // Two lines: van, then naar. The caller reports a failure with meld().
  void zet_toevoegen();
  // One line: the castle marker 100; reports a failure at once.
  void rokade_toevoegen();
  // Shows the failure report in the message panel, the first time only.
  void meld();

 private:
  void schrijf(const std::string& tekst, bool toevoegen);
  Spel& s;
  bool kapot_ = false;   // writing failed once: no more logging this run
  bool gemeld_ = false;  // the players have been told
};

// A whole number in the form of the log and the game files: " 52 ", "-3 ".
std::string getalregel(int n);

}  // namespace ruitbord
