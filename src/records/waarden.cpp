/*
 * Splits text into trimmed values and reads whole numbers from them, for the game files and the
 * demo file.
 */
#include "records/waarden.h"

namespace ruitbord {

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view zonder_blanks(std::string_view w) {
  while (!w.empty() && blank(w.front())) w.remove_prefix(1);
  while (!w.empty() && blank(w.back())) w.remove_suffix(1);
  return w;
}
}  // namespace

std::vector<std::string_view> lees_waarden(std::string_view tekst, std::size_t hoogstens) {
  std::vector<std::string_view> waarden;
  const std::size_t n = tekst.size();
  std::size_t i = 0;
  bool na_komma = false;
  // A comma just before the end still yields one last empty value: "a," gives "a" and ""; a final
  // line break gives none.
  while (waarden.size() < hoogstens && (i < n || na_komma)) {
    const std::size_t begin = i;
    while (i < n && tekst[i] != ',' && tekst[i] != '\r' && tekst[i] != '\n') ++i;
    waarden.push_back(zonder_blanks(tekst.substr(begin, i - begin)));
    na_komma = false;
    if (i == n) break;
    if (tekst[i] == ',') {
      na_komma = true;
      ++i;
    } else if (tekst[i] == '\r') {
      // CR LF, a lone CR and a lone LF each end one value.
      ++i;
      if (i < n && tekst[i] == '\n') ++i;
    } else {
      ++i;
    }
  }
  return waarden;
}

std::optional<int> heel_getal(std::string_view waarde) {
  bool negatief = false;
  if (!waarde.empty() && (waarde.front() == '-' || waarde.front() == '+')) {
    negatief = waarde.front() == '-';
    waarde.remove_prefix(1);
  }
  if (waarde.empty()) return std::nullopt;
  while (waarde.size() > 1 && waarde.front() == '0') waarde.remove_prefix(1);
  if (waarde.size() > 9) return std::nullopt;
  int getal = 0;
  for (char c : waarde) {
    if (c < '0' || c > '9') return std::nullopt;
    getal = getal * 10 + (c - '0');
  }
  return negatief ? -getal : getal;
}

}  // namespace ruitbord
