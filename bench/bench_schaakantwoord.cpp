// The computer's move in standard chess, as long as the player waits for
// it: Hard (and Medium) on the start position, on Kiwipete and on a quiet
// middle game of the Queen's Gambit. The counters give the depth the search
// reached and the positions it visited.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "chess/fen.h"
#include "opponent/schaakantwoord.h"
#include "opponent/schaakzoeker.h"

namespace ruitbord {
namespace {

constexpr const char* kStellingen[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r1bq1rk1/pp1nbppp/2p1pn2/3p2B1/2PP4/2NBPN2/PP3PPP/R2QK2R w KQ - 0 8",
};
constexpr const char* kNamen[] = {"start", "kiwipete", "middenspel"};

void Antwoord(benchmark::State& state) {
  const chess::Position pos = *chess::read_fen(kStellingen[state.range(0)]).position;
  const auto niveau = Schaakniveau(state.range(1));
  const std::vector<std::uint64_t> keys = {pos.key()};
  for (auto _ : state) benchmark::DoNotOptimize(schaakantwoord(pos, keys, niveau, 1));
  const auto grenzen = niveau == Schaakniveau::moeilijk ? schaak::kMoeilijkGrenzen : schaak::kGemiddeldGrenzen;
  const auto uitkomst = schaak::zoek_beste_zet(pos, keys, grenzen, 1);
  state.counters["depth"] = uitkomst->diepte;
  state.counters["nodes"] = double(uitkomst->knopen);
  state.SetLabel(std::string(kNamen[state.range(0)]) + (niveau == Schaakniveau::moeilijk ? " hard" : " medium"));
}
BENCHMARK(Antwoord)
    ->ArgsProduct({{0, 1, 2}, {int(Schaakniveau::moeilijk), int(Schaakniveau::gemiddeld)}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruitbord

BENCHMARK_MAIN();
