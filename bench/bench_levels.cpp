// Time per move of the Easy and Hard levels, through the dispatcher as the
// click handler calls it (the Hard level's own budget sets its time; the
// full distribution over real games comes from the match program).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/partij.h"
#include "stil_scherm.h"
#include "opponent/toegestaan.h"

namespace ruitbord {
namespace {

// Positions with Black to move: random allowed moves from the start.
std::vector<Bord> stellingen(Partij& p) {
  std::mt19937 toeval(5);
  std::vector<Bord> lijst;
  Spel& s = p.spel;
  for (int plies : {1, 5, 11, 21, 31}) {
    p.opstelling.nieuw_spel();
    for (int i = 0; i < plies; ++i) {
      const Kleur kleur = i % 2 == 0 ? Kleur::wit : Kleur::zwart;
      std::vector<Zetkeuze> zetten = toegestane_zetten(s.bord(), kleur);
      std::erase_if(zetten, [&](const Zetkeuze& z) {  // no king is taken
        return bevat(s.bord()[z.naar], "koning") && !bevat(s.bord()[z.naar], "koningin");
      });
      if (zetten.empty()) break;
      const Zetkeuze z = zetten[toeval() % zetten.size()];
      s.neem_zet(z.van, z.naar);
      s.wis_fout();
      p.plaatsen.plaatsstuk();
    }
    lijst.push_back(s.bord());
  }
  return lijst;
}

void BM_Level(benchmark::State& state, Niveau niveau) {
  const auto map = std::filesystem::temp_directory_path() /
                   ("ruitbord-bench-levels-" + std::to_string(::getpid()));
  std::filesystem::create_directories(map);
  StilScherm scherm;
  Partij p(scherm, map.string(), geen_post());
  p.spel.zet_spelers(1);
  p.niveaus.zet_niveau(niveau);
  p.niveaus.makkelijk().zaai(1);
  const std::vector<Bord> lijst = stellingen(p);
  std::size_t i = 0;
  double langste = 0;
  for (auto _ : state) {
    p.spel.stel_op(lijst[i++ % lijst.size()]);
    p.spel.geef_beurt(Kleur::zwart);
    const auto begin = std::chrono::steady_clock::now();
    p.niveaus.opponent();
    const std::chrono::duration<double, std::milli> duur = std::chrono::steady_clock::now() - begin;
    langste = std::max(langste, duur.count());
  }
  state.counters["max_ms"] = langste;
  std::filesystem::remove_all(map);
}

BENCHMARK_CAPTURE(BM_Level, easy, Niveau::Easy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Level, hard, Niveau::Hard)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace ruitbord

BENCHMARK_MAIN();
