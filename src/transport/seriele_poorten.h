#pragma once
// The serial ports the Options dialog offers for the link cable.
#include <string>
#include <vector>

namespace ruitbord {

// A port the list offers.
struct Poortkeuze {
  std::string naam;      // "COMM 1", or the device such as "/dev/ttyUSB0"
  std::string apparaat;  // its device file
};
// COMM 1 to COMM 4, then the serial ports present that are not among them.
std::vector<Poortkeuze> seriele_poorten();

}  // namespace ruitbord
