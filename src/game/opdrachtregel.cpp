/*
 * Turns the program's arguments into one Opdracht, or nothing when they fit no form.
 * lees_opdrachtregel takes off a leading "--rules NAME" and hands the rest to lees_rest, which
 * picks the form by its first argument and checks each value with the small checkers above it. A
 * PGN file sets standard rules by itself, so a different --rules with it refuses the whole line.
 * Each form must use up every argument: anything left over refuses.
 */
#include "game/opdrachtregel.h"

#include <algorithm>
#include <cctype>

#include "game/pgnbestanden.h"
#include "link/koppelregels.h"

namespace ruitbord {

const char* const kGebruik =
    "usage: ruitbord [--rules ruitbord|standard] [GAME.rb2 | GAME.pgn | --wait [PORT] [--code CODE] | --call HOST[:PORT] --code CODE |"
    " --wait-cable PORT [--code CODE] | --call-cable PORT --code CODE]";

namespace {

// Only digits, at most hoogstens of them, so five digits keep std::stoi in poort_van well inside
// int.
bool cijfers(std::string_view t, std::size_t hoogstens) {
  return !t.empty() && t.size() <= hoogstens &&
         std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::optional<int> poort_van(std::string_view t) {
  if (!cijfers(t, 5)) return std::nullopt;
  const int n = std::stoi(std::string(t));
  // "0" and "70000" pass the digit check but are refused here; "080" gives 80.
  if (n < 1 || n > 65535) return std::nullopt;
  return n;
}

// A game code as the link sends it.
bool is_code(std::string_view t) { return geldige_code(t); }

// A host name or address: letters, digits, dots, hyphens, underscores and,
// for IPv6, colons.
bool is_host(std::string_view t) {
  return !t.empty() && t.size() <= 253 && t.front() != '-' &&
         std::all_of(t.begin(), t.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                  c == '_' || c == ':';
         });
}

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; a bare IPv6 address has no port.
bool lees_adres(std::string_view t, Opdracht& o) {
  std::string_view host = t;
  if (!t.empty() && t.front() == '[') {
    const auto sluit = t.find(']');
    if (sluit == std::string_view::npos) return false;
    host = t.substr(1, sluit - 1);
    const std::string_view rest = t.substr(sluit + 1);
    if (!rest.empty()) {
      // "[::1]:47123" gives host "::1" and port 47123; "[::1]x" or "[::1]:" is refused.
      if (rest.front() != ':' || !(o.poort = poort_van(rest.substr(1)))) return false;
    }
    // Brackets are only for IPv6, so "[localhost]" is refused.
    if (host.find(':') == std::string_view::npos) return false;
  } else if (std::count(t.begin(), t.end(), ':') == 1) {
    // Exactly one colon splits HOST:PORT; with two or more, the whole text is a bare IPv6 address,
    // checked as a host with no port.
    const auto dubbelepunt = t.find(':');
    host = t.substr(0, dubbelepunt);
    if (!(o.poort = poort_van(t.substr(dubbelepunt + 1)))) return false;
  }
  if (!is_host(host)) return false;
  o.host = std::string(host);
  return true;
}

// A serial port's device file: an absolute path of plain printable
// characters.
bool is_apparaat(std::string_view t) {
  return t.size() > 1 && t.size() <= 255 && t.front() == '/' &&
         std::all_of(t.begin(), t.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// "--code CODE" from a[i] on, when given; false when what stands there is
// something else.
bool lees_code(std::span<const std::string_view> a, std::size_t& i, Opdracht& o) {
  if (i >= a.size()) return true;
  if (a[i] != "--code" || i + 1 >= a.size() || !is_code(a[i + 1])) return false;
  o.code = std::string(a[i + 1]);
  i += 2;
  return true;
}

// Everything but "--rules NAME".
std::optional<Opdracht> lees_rest(std::span<const std::string_view> a) {
  Opdracht o;
  if (a.empty()) return o;
  if (a[0] == "--wait") {
    o.soort = Opdracht::Soort::wachten;
    std::size_t i = 1;
    // Anything after --wait that is not --code must be the port.
    if (i < a.size() && a[i] != "--code") {
      if (!(o.poort = poort_van(a[i]))) return std::nullopt;
      ++i;
    }
    if (!lees_code(a, i, o) || i != a.size()) return std::nullopt;
    return o;
  }
  if (a[0] == "--wait-cable" || a[0] == "--call-cable") {
    const bool wachten = a[0] == "--wait-cable";
    o.soort = wachten ? Opdracht::Soort::wachten_kabel : Opdracht::Soort::bellen_kabel;
    if (a.size() < 2 || !is_apparaat(a[1])) return std::nullopt;
    o.kabel = std::string(a[1]);
    std::size_t i = 2;
    // Only --call-cable needs a code; --wait-cable may go without.
    if (!lees_code(a, i, o) || i != a.size() || (!wachten && !o.code)) return std::nullopt;
    return o;
  }
  if (a[0] == "--call") {
    o.soort = Opdracht::Soort::bellen;
    if (a.size() != 4 || !lees_adres(a[1], o) || a[2] != "--code" || !is_code(a[3]))
      return std::nullopt;
    o.code = std::string(a[3]);
    return o;
  }
  // A game file; "--" first lets its name begin with "-".
  std::size_t i = a[0] == "--" ? 1 : 0;
  // Exactly one name; without "--" first, a name starting with "-" is an unknown option and is
  // refused.
  if (a.size() != i + 1 || a[i].empty() || (i == 0 && a[i].front() == '-')) return std::nullopt;
  o.soort = Opdracht::Soort::bestand;
  o.bestand = std::string(a[i]);
  if (is_pgn_naam(o.bestand)) o.regels = Regelset::standaard;
  return o;
}

}  // namespace

std::optional<Opdracht> lees_opdrachtregel(std::span<const std::string_view> a) {
  if (a.empty() || a[0] != "--rules") return lees_rest(a);
  if (a.size() < 2) return std::nullopt;
  const auto regels = regelset_van_naam(a[1]);
  if (!regels) return std::nullopt;
  auto o = lees_rest(a.subspan(2));
  // "--rules ruitbord GAME.pgn" is refused here, since lees_rest already chose standard for the
  // PGN file.
  if (!o || (o->regels && o->regels != regels)) return std::nullopt;
  o->regels = regels;
  return o;
}

}  // namespace ruitbord
