/*
 * Turns a Spelstand into the 83 CR LF lines of a game file and back. Both directions share
 * lees_waarden, heel_getal and getalregel, so a whole number travels in the " 5 " form and an
 * unset value as an empty line.
 */
#include "records/spelbestand_io.h"

#include "records/logboek.h"
#include "records/waarden.h"

namespace ruitbord {

namespace {
std::string getal_of_leeg(const Getal& g) { return g.gezet() ? getalregel(g) : ""; }
}  // namespace

Getal getal_of_niets(std::string_view waarde) {
  const auto n = heel_getal(waarde);
  return n ? Getal(*n) : Getal{};
}

namespace {
// An empty counter line counts as 0; anything else must be a whole number
// within the counter's range.
std::optional<int> teller_waarde(std::string_view waarde, int index) {
  if (waarde.empty()) return 0;
  const auto n = heel_getal(waarde);
  // Each counter has its own upper bound in kTellerMax; a negative or larger count fails the whole
  // file.
  if (!n || *n < 0 || *n > kTellerMax[static_cast<unsigned>(index)]) return std::nullopt;
  return n;
}
}  // namespace

std::string schrijf_spelbestand(const Spelstand& stand) {
  std::string uit;
  const auto regel = [&uit](const std::string& waarde) {
    uit += waarde;
    uit += "\r\n";
  };
  regel(stand.beurt);
  regel(getal_of_leeg(stand.fout));
  regel(getal_of_leeg(stand.naar));
  regel(getal_of_leeg(stand.van));
  regel(getal_of_leeg(stand.klik));
  regel(getal_of_leeg(stand.reserve1));
  for (const auto& code : stand.velden) regel(code);
  // reserve2 is rewritten in number form when it reads as one, e.g. "007" is written " 7 ".
  const auto reserve2 = heel_getal(stand.reserve2);
  regel(reserve2 ? getalregel(*reserve2) : stand.reserve2);
  for (int t : stand.tellers) regel(getalregel(t));
  regel(getalregel(stand.tellers[8]));
  regel(getalregel(stand.tellers[9]));
  return uit;
}

std::optional<Spelstand> lees_spelbestand(std::string_view bytes) {
  // Commas split values just as line breaks do, so the 83 values need not be 83 lines.
  const auto w = lees_waarden(bytes, kSpelbestandRegels);
  if (w.size() < static_cast<std::size_t>(kSpelbestandRegels)) return std::nullopt;

  Spelstand stand;
  stand.beurt = std::string(w[0]);
  stand.fout = getal_of_niets(w[1]);
  stand.naar = getal_of_niets(w[2]);
  stand.van = getal_of_niets(w[3]);
  stand.klik = getal_of_niets(w[4]);
  stand.reserve1 = getal_of_niets(w[5]);
  for (std::size_t i = 0; i < 64; ++i) stand.velden[i] = std::string(w[6 + i]);
  const auto reserve2 = heel_getal(w[70]);
  // Plain digits, e.g. "+07" becomes "7"; a text that is not a number stays as read.
  stand.reserve2 = reserve2 ? std::to_string(*reserve2) : std::string(w[70]);
  // Lines 72..79 hold counters 0..7; lines 80 and 81 are not used; counters
  // 8 and 9 come from lines 82 and 83.
  constexpr std::array<std::size_t, kAantalTellers> kRegel = {71, 72, 73, 74, 75, 76, 77, 78, 81, 82};
  for (int t = 0; t < kAantalTellers; ++t) {
    const auto waarde = teller_waarde(w[kRegel[static_cast<unsigned>(t)]], t);
    if (!waarde) return std::nullopt;
    stand.tellers[static_cast<unsigned>(t)] = *waarde;
  }
  return stand;
}

}  // namespace ruitbord
