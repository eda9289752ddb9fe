#pragma once
// The move log "recent.dat" in the program's folder: emptied at start-up,
// appended to by mouse moves and double-click castles, never read.
//
// A log that cannot be written stops the logging for the rest of the run;
// the game goes on. The players are told once: melding() gives the log's
// path the first time it is asked after a failure, and the game reports it
// in the message panel at a moment the text stays there.
#include <optional>
#include <string>

namespace ruitbord {

class Logboek {
 public:
  explicit Logboek(std::string map) : pad_(std::move(map) + "/recent.dat") {}

  const std::string& pad() const { return pad_; }
  // Creates the file or cuts it to zero length.
  void leegmaken();
  // Two lines: van, then naar.
  void zet_toevoegen(int van, int naar);
  // One line: the castle marker 100.
  void rokade_toevoegen();
  // The failure, once: after a write failed, the first call gives the
  // log's path and every later call nothing.
  std::optional<std::string> melding();

 private:
  void schrijf(const std::string& tekst, bool toevoegen);
  std::string pad_;
  bool kapot_ = false;   // writing failed once: no more logging this run
  bool gemeld_ = false;  // the players have been told
};

// A whole number in the form of the log and the game files: " 52 ", "-3 ".
std::string getalregel(int n);

}  // namespace ruitbord
