/*
 * Turns a demo file into entries: lees_waarden splits the bytes into values, a 100 stands alone as
 * a castle, and any other value pairs with the one after it.
 */
#include "records/demo_bestand.h"

#include "records/waarden.h"

namespace ruitbord {

std::optional<std::vector<DemoZet>> lees_demobestand(std::string_view bytes) {
  // 1000 entries take at most 2000 values; one more shows there is more.
  const auto w = lees_waarden(bytes, 2 * kDemoPlaatsen + 1);
  std::vector<DemoZet> zetten;
  for (std::size_t i = 0; i < w.size();) {
    // Values remain after 1000 entries, e.g. a 2001st value after 1000 moves.
    if (zetten.size() == static_cast<std::size_t>(kDemoPlaatsen)) return std::nullopt;
    const int van = heel_getal(w[i]).value_or(0);
    if (van == kRokadeTeken) {
      zetten.push_back({kRokadeTeken, 0});
      i += 1;
      continue;
    }
    if (i + 1 == w.size()) return std::nullopt;
    zetten.push_back({van, heel_getal(w[i + 1]).value_or(0)});
    i += 2;
  }
  if (zetten.empty()) return std::nullopt;
  return zetten;
}

}  // namespace ruitbord
