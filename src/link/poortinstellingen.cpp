/*
 * Reads the serial line's settings text into a Lijnstand and turns the port settings into a device
 * path and a name for players. A Settings part that is empty keeps the Lijnstand default, and any
 * part out of range makes the whole text unreadable.
 */
#include "link/poortinstellingen.h"

#include "records/waarden.h"

namespace ruitbord {

namespace {
// Splits at every comma and keeps empty parts: "9600,,8," gives four parts, the last two empty,
// and a text without a comma gives one part.
std::vector<std::string_view> delen(std::string_view t) {
  std::vector<std::string_view> uit;
  std::size_t begin = 0;
  while (true) {
    const std::size_t komma = t.find(',', begin);
    uit.push_back(t.substr(begin, komma == std::string_view::npos ? t.npos : komma - begin));
    if (komma == std::string_view::npos) return uit;
    begin = komma + 1;
  }
}

// COMM numbers count from 1 and ttyS devices from 0: COMM 1 gives /dev/ttyS0.
std::string comm_apparaat(int n) { return "/dev/ttyS" + std::to_string(n - 1); }
}  // namespace

std::optional<Lijnstand> lees_settings(std::string_view settings) {
  const auto d = delen(settings);
  // Exactly four parts are needed: "9600,n,8" has three, so nothing is returned.
  if (d.size() != 4) return std::nullopt;
  Lijnstand l;
  if (!d[0].empty()) {
    const auto baud = heel_getal(d[0]);
    if (!baud || *baud < 50 || *baud > 4000000) return std::nullopt;
    l.baud = *baud;
  }
  if (!d[1].empty()) {
    if (d[1].size() != 1) return std::nullopt;
    // Setting bit 0x20 lowers an ASCII letter, so 'N' and 'n' both match.
    const char c = static_cast<char>(d[1][0] | 0x20);
    if (c == 'y') l.pariteit = 'n';
    else if (c == 'n' || c == 'e' || c == 'o' || c == 'm' || c == 's') l.pariteit = c;
    else return std::nullopt;
  }
  if (!d[2].empty()) {
    const auto bits = heel_getal(d[2]);
    if (!bits || *bits < 5 || *bits > 8) return std::nullopt;
    l.databits = *bits;
  }
  if (!d[3].empty()) {
    const auto stop = heel_getal(d[3]);
    if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
    l.stopbits = *stop;
  }
  return l;
}

std::string apparaat_van(const Poortinstellingen& p) {
  if (!p.Apparaat.empty()) return p.Apparaat;
  // A port number outside 1..kCommPoorten gives "", so the caller has no device to open.
  if (p.CommPort < 1 || p.CommPort > kCommPoorten) return "";
  return comm_apparaat(p.CommPort);
}

std::string poortnaam(const Poortinstellingen& p) {
  if (!p.Apparaat.empty()) return p.Apparaat;
  return "COMM " + std::to_string(p.CommPort);
}

}  // namespace ruitbord
