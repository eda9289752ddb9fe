// Demo playback of arbitrary bytes as Demo.dat.
#include <set>

#include "controle.h"
#include "records/demo_bestand.h"
#include "records/logboek.h"
#include "spelcontrole.h"

namespace ruitbord::fuzz {

namespace {

// A game that playback left: consistent, a side to move, each piece once.
void eis_gespeeld(const test::TestPartij& t) {
  eis_consistent(t.s, t.scherm);
  eis(t.s.beurt().kleur().has_value(), "playback leaves White or Black to move");
  std::set<std::string> codes;
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld) && !t.s.bord()[veld].empty())
      eis(codes.insert(t.s.bord()[veld]).second, "no piece code stands twice on the board");
}

}  // namespace

void controleer_demobestand(std::string_view bytes) {
  test::TestPartij t;
  // The bytes go into Demo.dat in the test game's folder for the playback under test, and
  // lees_demobestand parses the same bytes here to give the result that playback must match.
  schrijf(t.map.pad() / "Demo.dat", bytes);
  const auto gelezen = lees_demobestand(bytes);

  t.scherm.snelheden.push_back(50);
  t.partij.demo.starten();
  eis(t.partij.demo.speelt(), "playback runs after OK");
  // The refusal checks below come only after this first tick, so the tick must run before them.
  t.partij.demo.speel_volgende_zet();
  if (!gelezen) {
    eis(t.scherm.meldingen.size() == 1 && t.scherm.meldingen[0] == Tekst{Tekstsoort::geen_demo},
        "a refused demo file shows one \"Can't find demofile Demo.dat.\"");
    eis(!t.partij.demo.speelt() && t.s.demo() == 0, "a refused demo file stops playback");
    eis_gespeeld(t);
    return;
  }
  const auto& zetten = *gelezen;
  // The entry count lies from 1 to kDemoPlaatsen, which the message gives as 1000.
  eis(!zetten.empty() && zetten.size() <= static_cast<std::size_t>(kDemoPlaatsen),
      "a demo holds 1 to 1000 entries");
  // Playback slots are numbered from 1, so list entry n is compared with slot n + 1.
  for (std::size_t n = 0; n < zetten.size(); ++n)
    eis(t.partij.demo.demo_van(static_cast<int>(n) + 1) == zetten[n].van &&
            t.partij.demo.demo_naar(static_cast<int>(n) + 1) == zetten[n].naar,
        "playback loads every entry");
  controleer_demobestand_lezen(bytes);
  eis_gespeeld(t);

  // One tick per entry, and one more past the last.
  for (std::size_t n = 1; n <= zetten.size() && t.partij.demo.speelt(); ++n) {
    t.partij.demo.speel_volgende_zet();
    eis_gespeeld(t);
  }
  // Past entry 1000 playback stops.
  eis(!t.partij.demo.speelt() || t.s.demo() == static_cast<int>(zetten.size()) + 1,
      "each tick plays the next entry");
}

}  // namespace ruitbord::fuzz
