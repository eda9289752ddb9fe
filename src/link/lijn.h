#pragma once
// The line to the other computer, whatever carries it: a network
// connection, a serial cable, or a pair of queues in a test (lijn: line).
// It carries bytes both ways; the link reads the lines.
#include <string>
#include <string_view>

#include "board/tekst.h"

namespace ruitbord {

// What a line reports. The link implements it.
class Lijnontvanger {
 public:
  virtual ~Lijnontvanger() = default;
  virtual void ontvangen(std::string_view bytes) = 0;     // bytes came in
  virtual void lijn_gesloten() = 0;                        // the other end closed the line
  virtual void lijn_fout(const Tekst& reden) = 0;          // the line broke
};

class Lijn {
 public:
  virtual ~Lijn() = default;
  // Where its reports go; set before any is made.
  virtual void zet_ontvanger(Lijnontvanger* ontvanger) = 0;
  // Sends the bytes of whole lines at once.
  virtual void stuur(std::string_view regel) = 0;
  // Sends what is still waiting, then ends the line: no more reports.
  virtual void sluit() = 0;
  // The other end as the players know it: "192.0.2.7", "/dev/ttyS0".
  virtual std::string naam() const = 0;
  // A standing line (a serial cable) stays when a caller on it goes away;
  // a network connection belongs to one caller.
  virtual bool staand() const { return false; }
};

}  // namespace ruitbord
