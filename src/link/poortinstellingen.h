#pragma once
// The serial-port settings that the Options dialog keeps ("Modem
// preferences"), and what a serial line makes of them (poort: port).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruitbord {

struct Poortinstellingen {
  int CommPort = 1;     // COMM 1..4, the machine's first four serial ports /dev/ttyS0..3
  int Handshaking = 0;  // 0 None, 1 Xon/Xoff, 2 RTS, 3 Xon/RTS
  std::string Settings = "9600,n,8,1";  // baud rate, parity, data bits, stop bits
  std::string Apparaat;  // another port by its device file (apparaat: device), "" for CommPort
};

// The line's settings read from Settings (lijnstand: how the line is set).
struct Lijnstand {
  int baud = 9600;
  char pariteit = 'n';  // n, e, o, m or s
  int databits = 8;     // 5..8
  int stopbits = 1;     // 1 or 2
  bool operator==(const Lijnstand&) const = default;
};

// "9600,n,8,1". A part left empty keeps its default; the dialog's echo
// letter "y" counts as no parity. Nothing for a text that is none of this.
std::optional<Lijnstand> lees_settings(std::string_view settings);

// The device of the port: /dev/ttyS0 for COMM 1 .. /dev/ttyS3 for COMM 4,
// or Apparaat when it is set; "" for a port number out of range.
std::string apparaat_van(const Poortinstellingen& p);
// The name players see: "COMM 1", or the device.
std::string poortnaam(const Poortinstellingen& p);
// COMM 1 to COMM 4.
constexpr int kCommPoorten = 4;

}  // namespace ruitbord
