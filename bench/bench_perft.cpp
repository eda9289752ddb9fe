// Perft against Stockfish's "go perft", single thread, in one run: the start
// position at depth 6 and Kiwipete at depth 5. Both count the last level in
// bulk. Prints each one's nodes per second and the ratio.
//
//   bench_perft [STOCKFISH]      (default /usr/games/stockfish)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "chess/fen.h"
#include "chess/perft.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  const char* name;
  const char* fen;
  int depth;
};

constexpr Case kCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
};

struct Timed {
  unsigned long long nodes = 0;
  double seconds = 0;
};

// Stockfish reads all its commands at once; a perft of depth 1 first, so
// that the clock starts when its start-up is over. The time of a perft is
// the time between the "Nodes searched" lines.
bool stockfish_perft(const char* program, const Case& c, Timed& out) {
  char name[] = "/tmp/bench_perft_XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return false;
  close(fd);
  {
    std::ofstream f(name);
    f << "setoption name Threads value 1\nposition fen " << c.fen << "\ngo perft 1\ngo perft " << c.depth
      << "\nquit\n";
  }
  const std::string command = std::string("exec '") + program + "' < " + name;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return false;
  char line[256];
  int seen = 0;
  Clock::time_point mark;
  while (std::fgets(line, sizeof line, p)) {
    unsigned long long n = 0;
    if (std::sscanf(line, "Nodes searched: %llu", &n) != 1) continue;
    const auto now = Clock::now();
    if (++seen == 2) {
      out.nodes = n;
      out.seconds = std::chrono::duration<double>(now - mark).count();
    }
    mark = now;
  }
  pclose(p);
  std::remove(name);
  return seen == 2;
}

Timed our_perft(const Case& c) {
  const auto pos = *ruitbord::chess::read_fen(c.fen).position;
  const auto start = Clock::now();
  Timed t;
  t.nodes = ruitbord::chess::perft(pos, c.depth);
  t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const char* stockfish = argc > 1 ? argv[1] : "/usr/games/stockfish";
  Timed ours_total, theirs_total;
  bool have_stockfish = true;
  std::printf("%-9s %5s %12s %10s %10s %7s\n", "position", "depth", "nodes", "ours Mn/s", "sf Mn/s", "ratio");
  for (const Case& c : kCases) {
    const Timed ours = our_perft(c);
    Timed theirs;
    have_stockfish = have_stockfish && stockfish_perft(stockfish, c, theirs);
    if (have_stockfish && theirs.nodes != ours.nodes)
      std::printf("%s: the counts differ: ours %llu, Stockfish %llu\n", c.name, ours.nodes, theirs.nodes);
    const double our_rate = ours.nodes / ours.seconds / 1e6;
    if (have_stockfish) {
      const double their_rate = theirs.nodes / theirs.seconds / 1e6;
      std::printf("%-9s %5d %12llu %10.1f %10.1f %7.2f\n", c.name, c.depth, ours.nodes, our_rate, their_rate,
                  our_rate / their_rate);
    } else {
      std::printf("%-9s %5d %12llu %10.1f %10s %7s\n", c.name, c.depth, ours.nodes, our_rate, "-", "-");
    }
    ours_total.nodes += ours.nodes;
    ours_total.seconds += ours.seconds;
    theirs_total.nodes += theirs.nodes;
    theirs_total.seconds += theirs.seconds;
  }
  if (!have_stockfish) {
    std::printf("no Stockfish at %s: our rates only\n", stockfish);
    return 0;
  }
  const double ours = ours_total.nodes / ours_total.seconds, theirs = theirs_total.nodes / theirs_total.seconds;
  std::printf("all: ours %.1f Mnodes/s, Stockfish %.1f Mnodes/s, ratio %.2f\n", ours / 1e6, theirs / 1e6,
              ours / theirs);
  return 0;
}
