#pragma once
// The phases of the link to another computer (koppeling: link).

namespace ruitbord {

enum class Koppelfase {
  los,        // no link: one computer
  wachten,    // waiting for a call (wachten: to wait)
  bellen,     // calling the other computer (bellen: to call)
  handdruk,   // the line is there; the two programs greet and compare (handdruk: handshake)
  gekoppeld,  // linked: each computer plays its own side
  verbroken,  // the link broke; the game stays, and calling again resumes it (verbroken: broken off)
};

}  // namespace ruitbord
