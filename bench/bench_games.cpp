// 10,000 random two-player games through the game core alone. Every move is
// made as the mouse makes it: pointer over the piece, release, pointer over
// the destination, release. The side to move picks a random piece and a
// random destination that its rule allows (never its own piece), so every
// move is accepted; a game ends with a king capture or at the move cap.
//
// Only the clicks are timed ("per_move"); choosing the random move is not.
// With "log" the move log is written as in the program (opened, appended
// and closed per move); without it the log cannot be written and is
// skipped after its one report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

#include "game/partij.h"
#include "rules/regels.h"
#include "stil_scherm.h"

namespace ruitbord {
namespace {

constexpr int kPartijen = 10000;
constexpr int kMaxZetten = 1000;  // moves per game

struct Zet {
  int van = 0, naar = 0;
};

// A random move the side to move may make, or none when it has none.
std::optional<Zet> kies(Partij& p, std::mt19937& toeval) {
  const Spel& s = p.spel;
  const Kleur eigen = s.beurt().tekst() == "wit" ? Kleur::wit : Kleur::zwart;
  std::vector<int> stukken;
  for (int v = 11; v <= 88; ++v)
    if (is_veld(v) && is_van(s.bord()[v], eigen)) stukken.push_back(v);
  std::shuffle(stukken.begin(), stukken.end(), toeval);
  std::vector<int> doelen;
  for (int van : stukken) {
    doelen.clear();
    const auto regel = klikregel(s.bord()[van]);  // the click handler's choice
    for (int naar = 11; naar <= 88; ++naar) {
      if (!is_veld(naar) || is_van(s.bord()[naar], eigen)) continue;
      if (!regel || regels::mag(*regel, s.bord(), van, naar)) doelen.push_back(naar);
    }
    if (!doelen.empty()) {
      std::uniform_int_distribution<std::size_t> d(0, doelen.size() - 1);
      return Zet{van, doelen[d(toeval)]};
    }
  }
  return std::nullopt;
}

void BM_RandomGames(benchmark::State& state, bool met_log) {
  const auto map = std::filesystem::temp_directory_path() /
                   ("ruitbord-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(map);
  std::string programmamap = map.string();
  if (!met_log) {
    programmamap = (map / "geen-map").string();  // a plain file: no log can go in it
    std::ofstream(programmamap) << "x";
  }

  for (auto _ : state) {
    StilScherm scherm;
    Partij p(scherm, programmamap, geen_post());
    p.logboek.leegmaken();
    std::mt19937 toeval(19980101);
    std::chrono::nanoseconds tijd{0};
    long zetten = 0, koning = 0, kap = 0, vast = 0, geweigerd = 0;

    for (int partij = 0; partij < kPartijen; ++partij) {
      p.opstelling.nieuw_spel();
      for (int n = 0;; ++n) {
        if (n == kMaxZetten) {
          ++kap;
          break;
        }
        const auto zet = kies(p, toeval);
        if (!zet) {
          ++vast;
          break;
        }
        const std::string beurt = p.spel.beurt().tekst();
        const int meldingen = scherm.meldingen;
        const auto begin = std::chrono::steady_clock::now();
        p.invoer.wijs_aan(zet->van);
        p.invoer.klik(zet->van);
        p.invoer.wijs_aan(zet->naar);
        p.invoer.klik(zet->naar);
        tijd += std::chrono::steady_clock::now() - begin;
        ++zetten;
        if (scherm.meldingen > meldingen) {  // the winner's box: a king was taken
          ++koning;
          break;
        }
        if (p.spel.beurt().tekst() == beurt) ++geweigerd;
      }
    }
    state.SetIterationTime(std::chrono::duration<double>(tijd).count());
    state.counters["moves"] = static_cast<double>(zetten);
    state.counters["per_move_ns"] = static_cast<double>(tijd.count()) / static_cast<double>(zetten);
    state.counters["king_taken"] = static_cast<double>(koning);
    state.counters["move_cap"] = static_cast<double>(kap);
    state.counters["no_move_left"] = static_cast<double>(vast);
    state.counters["refused"] = static_cast<double>(geweigerd);
  }
  std::filesystem::remove_all(map);
}

BENCHMARK_CAPTURE(BM_RandomGames, log, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomGames, no_log, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruitbord

BENCHMARK_MAIN();
