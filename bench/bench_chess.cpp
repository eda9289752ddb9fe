// The chess layer where a player waits on it: reading a PGN file of 10,000
// games with every move checked, and the legal destinations of the chosen
// piece that the board marks.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "chess/fen.h"
#include "chess/game_end.h"
#include "chess/movegen.h"
#include "chess/pgn.h"

namespace ruitbord::chess {
namespace {

// Games of 40 to 120 plies of random legal moves (captures preferred, as
// in real games), written by the PGN writer, with comments and NAGs added.
std::string make_games(int count) {
  std::mt19937 random(20240601);
  std::string text;
  for (int g = 0; g < count; ++g) {
    PgnGame game;
    game.tags = {{"Event", "Bench"}, {"White", "Player " + std::to_string(g)}, {"Black", "Other"}};
    Position pos = game.start;
    const int plies = 40 + int(random() % 81);
    for (int i = 0; i < plies; ++i) {
      const MoveList moves = legal_moves(pos);
      if (!moves.size) break;
      Move m = moves.moves[random() % moves.size];
      for (Move c : moves)
        if (pos.piece_on(c.to()) != no_piece && random() % 2) m = c;
      game.moves.push_back(m);
      pos.play(m);
    }
    game.result = "1/2-1/2";
    const std::string written = write_pgn(game);
    const auto body = written.find("\n\n") + 2;
    text += written.substr(0, body);
    int word = 0;
    for (std::size_t i = body; i < written.size(); ++i) {
      text += written[i];
      if (written[i] == ' ' && ++word % 9 == 0) text += "{a comment, as annotators write} ";
      if (written[i] == ' ' && word % 13 == 0) text += "$1 ";
    }
  }
  return text;
}

void ReadPgn(benchmark::State& state) {
  const std::string text = make_games(10000);
  std::size_t moves = 0;
  for (auto _ : state) {
    const PgnRead read = read_pgn(text);
    if (read.error || read.games.size() != 10000) state.SkipWithError("the games did not read");
    moves = 0;
    for (const auto& g : read.games) moves += g.moves.size();
    benchmark::DoNotOptimize(moves);
  }
  state.counters["bytes"] = double(text.size());
  state.counters["moves"] = double(moves);
}
BENCHMARK(ReadPgn)->Unit(benchmark::kMillisecond);

// Every piece of the side to move in a crowded middle game, in turn.
void LegalDestinations(benchmark::State& state) {
  const Position pos = *read_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1").position;
  Bitboard pieces = pos.pieces(white);
  Square squares[16];
  int n = 0;
  while (pieces) squares[n++] = pop_lowest(pieces);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(legal_destinations(pos, squares[i]));
    i = i + 1 == n ? 0 : i + 1;
  }
}
BENCHMARK(LegalDestinations);

// What the game asks after each move: has it ended?
void EndingAfterAMove(benchmark::State& state) {
  const Position pos = *read_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1").position;
  std::vector<std::uint64_t> keys(100, 1);
  keys.push_back(pos.key());
  for (auto _ : state) benchmark::DoNotOptimize(ending(pos, keys));
}
BENCHMARK(EndingAfterAMove);

}  // namespace
}  // namespace ruitbord::chess

BENCHMARK_MAIN();
