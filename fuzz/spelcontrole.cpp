/*
 * Shared helpers for the fuzz checks. It remembers the current input's name for eis, which reports
 * a failed rule and aborts. It makes one temporary folder for the whole run and points
 * XDG_DATA_HOME into it before anything is written. It writes input files, and eis_consistent
 * checks a game's slots, counters and `beurt` against what the recorder shows.
 */
#include "spelcontrole.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "controle.h"

namespace ruitbord::fuzz {

namespace {
// The name is held in a function-local static, so it lasts across checks. It stays empty until
// huidige_invoer sets it.
std::string& invoer() {
  static std::string naam;
  return naam;
}

bool blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void huidige_invoer(std::string naam_of_leeg) { invoer() = std::move(naam_of_leeg); }

void eis(bool goed, const char* regel) {
  if (goed) return;
  if (invoer().empty())
    std::fprintf(stderr, "broken: %s\n", regel);
  else
    std::fprintf(stderr, "broken: %s (input %s)\n", regel, invoer().c_str());
  // Aborting turns a broken rule into a crash, which the fuzzer records with its input.
  std::abort();
}

const std::filesystem::path& werkmap() {
  // The lambda runs only on the first call. The unique_ptr held in the static keeps the folder
  // alive for the rest of the run, and setenv overwrites any value the user had.
  static const auto map = [] {
    auto m = std::make_unique<test::TijdelijkeMap>();
    ::setenv("XDG_DATA_HOME", (m->pad() / "data").c_str(), 1);
    return m;
  }();
  return map->pad();
}

void schrijf(const std::filesystem::path& pad, std::string_view inhoud) {
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  eis(static_cast<bool>(uit), "the input file could be written");
}

void eis_consistent(const Spel& s, const test::Recorder& scherm, bool plaatjes) {
  for (int i = 0; i < kBordSlots; ++i) {
    if (is_veld(i)) {
      if (!plaatjes) continue;
      // A code that names no piece expects the empty picture for the square's colour.
      const auto verwacht = plaatje_voor(s.bord()[i], i).value_or(leeg_plaatje(i));
      if (scherm.plaatjes[static_cast<unsigned>(i)] != verwacht)
        std::fprintf(stderr, "square %d holds \"%s\"\n", i, s.bord()[i].c_str());
      eis(scherm.plaatjes[static_cast<unsigned>(i)] == verwacht, "every square shows the picture of its code");
    } else {
      eis(s.bord()[i].empty(), "a slot that is not a square holds \"\"");
      eis(s.vorig_bord()[i].empty(), "a slot of the undo copy that is not a square holds \"\"");
    }
  }
  for (int t = 0; t < kAantalTellers; ++t) {
    const auto i = static_cast<unsigned>(t);
    eis(s.tellers()[i] >= 0 && s.tellers()[i] <= kTellerMax[i], "a counter lies within its range");
    eis(scherm.tellers[i] == s.tellers()[i], "a counter shows its value");
  }
  const std::string beurt = s.beurt().tekst();  // as the game file writes it
  eis(beurt.find_first_of("\r\n,") == std::string::npos, "beurt holds no line end or comma");
  // Only space and tab count as blanks here.
  eis(beurt.empty() || (!blank(beurt.front()) && !blank(beurt.back())), "beurt has no blanks around it");
}

}  // namespace ruitbord::fuzz
