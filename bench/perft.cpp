// Perft from the command line, printed as Stockfish's "go perft" prints it,
// so that the two can be compared line by line:
//
//   perft "FEN" DEPTH
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chess/fen.h"
#include "chess/perft.h"
#include "chess/uci.h"

int main(int argc, char** argv) {
  using namespace ruitbord::chess;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FEN DEPTH\n", argv[0]);
    return 2;
  }
  const FenRead read = read_fen(argv[1]);
  if (!read.position) {
    std::fprintf(stderr, "perft: %s\n", read.error.c_str());
    return 1;
  }
  char* end = nullptr;
  const long depth = std::strtol(argv[2], &end, 10);
  if (*end || depth < 1 || depth > 12) {
    std::fprintf(stderr, "perft: the depth is a number from 1 to 12\n");
    return 2;
  }
  std::uint64_t total = 0;
  for (const auto& [move, count] : perft_divide(*read.position, int(depth))) {
    std::printf("%s: %llu\n", write_uci(move).c_str(), static_cast<unsigned long long>(count));
    total += count;
  }
  std::printf("\nNodes searched: %llu\n\n", static_cast<unsigned long long>(total));
  return 0;
}
