// File > Open on arbitrary bytes, then Save As and Open again.
#include <algorithm>

#include "controle.h"
#include "records/spelbestand_io.h"
#include "spelcontrole.h"

namespace ruitbord::fuzz {

namespace {

// What a game file carries, written out; equal texts mean equal games,
// values that were never set included.
std::string inhoud(const Spel& s) { return schrijf_spelbestand(stand_van(s)); }

struct Opgeslagen {
  Bord bord;
  std::string beurt;
  std::optional<Tekst> titel;
  std::array<int, kAantalTellers> tellers;
  bool operator==(const Opgeslagen&) const = default;
};
Opgeslagen zoals_nu(const test::TestPartij& t) {
  return {t.s.bord(), t.s.beurt().tekst(), t.scherm.titel_tekst, t.s.tellers()};
}

// Opens `pad` through the File menu's routine; true when it opened.
bool open(test::TestPartij& t, const std::filesystem::path& pad) {
  t.scherm.openen_antwoorden.push_back(pad.string());
  const auto voor = zoals_nu(t);
  const auto meldingen = t.scherm.meldingen.size();
  t.partij.bestanden.open();
  if (t.scherm.meldingen.size() == meldingen) return true;
  eis(t.scherm.meldingen.size() == meldingen + 1 && t.scherm.meldingen.back() == Tekst{Tekstsoort::beschadigd},
      "a refused file shows one \"Damaged file!\"");
  eis(zoals_nu(t) == voor, "a refused file leaves the game as it was");
  return false;
}

// A square for a click, taken from the input.
int veld_uit(std::string_view bytes, std::size_t i) {
  const auto b = bytes.empty() ? 0u : static_cast<unsigned char>(bytes[i % bytes.size()]);
  return (b % 8 + 1) * 10 + (b / 8) % 8 + 1;
}

}  // namespace

void controleer_spelbestand(std::string_view bytes) {
  const auto map = werkmap();
  const auto pad = map / "invoer.rb2";
  schrijf(pad, bytes);

  test::TestPartij t;
  t.partij.opstelling.nieuw_spel();
  const auto gelezen = lees_spelbestand(bytes);
  if (!open(t, pad)) {
    eis(!gelezen, "Open refuses only what the reader refuses");
    eis_consistent(t.s, t.scherm);
    return;
  }
  eis(gelezen.has_value(), "Open takes only what the reader takes");
  eis(inhoud(t.s) == schrijf_spelbestand(*gelezen), "the game holds what the file holds");
  eis_consistent(t.s, t.scherm);

  // Saved and opened again: the same game.
  const auto terug = map / "terug.rb2";
  t.scherm.opslaan_antwoorden.push_back(terug.string());
  const auto meldingen = t.scherm.meldingen.size();
  t.partij.bestanden.saveas();
  eis(t.scherm.meldingen.size() == meldingen, "an opened game saves");
  test::TestPartij weer;
  eis(open(weer, terug), "a saved game opens again");
  eis(inhoud(weer.s) == inhoud(t.s), "a saved game opens to the same game");
  eis(weer.s.bord() == t.s.bord() && weer.s.reserve1() == t.s.reserve1(), "a saved game opens to the same board");
  eis_consistent(weer.s, weer.scherm);

  // The game goes on from the opened position, whatever texts its squares
  // hold.
  for (std::size_t i = 0; i < 3; ++i) {
    t.klik(veld_uit(bytes, i * 7));
    eis_consistent(t.s, t.scherm, false);
  }
}

}  // namespace ruitbord::fuzz
