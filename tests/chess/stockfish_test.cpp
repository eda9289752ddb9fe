// The move generator against Stockfish's "go perft", move by move, on 300
// positions of games with en passant takes, promotions, checks and
// castling rights. Stockfish runs as a real process over all of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/perft.h"
#include "chess/uci.h"

namespace ruitbord::chess {
namespace {

// The same depth goes to Stockfish's "go perft" and to perft_divide, so both sides count leaf
// nodes the same number of plies down.
constexpr int kDepth = 3;

using Divide = std::map<std::string, unsigned long long>;

// Reads one FEN per line, skipping empty lines and lines that start with '#'. A missing file reads
// as no lines, and the size check in the test catches that.
std::vector<std::string> positions() {
  std::ifstream in(std::string(RUITBORD_CHESS_DATA) + "/positions.fen");
  std::vector<std::string> fens;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') fens.push_back(line);
  return fens;
}

// Stockfish's per-move counts of every position, read from one run.
std::vector<Divide> stockfish_divides(const std::vector<std::string>& fens) {
  // mkstemp needs a writable array ending in XXXXXX. It fills the X's in place, so name holds the
  // real path afterwards.
  char name[] = "/tmp/stockfish_perft_XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return {};
  // Only the unique name is needed here; the file is reopened as an ofstream below.
  close(fd);
  {
    // The inner scope closes the stream, so every command is flushed to disk before Stockfish
    // reads the file.
    std::ofstream commands(name);
    // One position/go pair per FEN, in file order. The nth "Nodes searched" line in the output
    // therefore belongs to the nth FEN.
    for (const auto& fen : fens) commands << "position fen " << fen << "\ngo perft " << kDepth << "\n";
    commands << "quit\n";
  }
  // "exec" replaces the shell with Stockfish, so pclose waits for Stockfish itself.
  FILE* p = popen((std::string("exec ") + RUITBORD_STOCKFISH + " < " + name).c_str(), "r");
  std::vector<Divide> divides;
  if (p) {
    Divide current;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
      char move[16];
      unsigned long long count = 0;
      // "Nodes searched" closes one position's divide. current is cleared after the move because a
      // moved-from map's contents are unspecified.
      if (std::sscanf(line, "Nodes searched: %llu", &count) == 1) {
        divides.push_back(std::move(current));
        current.clear();
      } else if (std::sscanf(line, "%15[a-h1-8qrbn]: %llu", move, &count) == 2) {
        current[move] = count;
      }
    }
    pclose(p);
  }
  // The command file is removed whether or not popen succeeded.
  std::remove(name);
  return divides;
}

TEST(Stockfish, SameCountsMoveByMove) {
  // A missing or non-executable binary skips the test rather than failing it.
  if (access(RUITBORD_STOCKFISH, X_OK) != 0) GTEST_SKIP() << RUITBORD_STOCKFISH << " is missing (apt install stockfish)";
  const auto fens = positions();
  ASSERT_EQ(fens.size(), 300u);
  const auto theirs = stockfish_divides(fens);
  ASSERT_EQ(theirs.size(), fens.size()) << "Stockfish did not answer every position";
  int differing = 0;
  // The loop stops after five differing positions to keep the failure output short.
  for (std::size_t i = 0; i < fens.size() && differing < 5; ++i) {
    const FenRead read = read_fen(fens[i]);
    ASSERT_TRUE(read.position) << fens[i] << ": " << read.error;
    Divide ours;
    // Keys are our moves written as UCI text. Map equality then checks both the same set of root
    // moves and the same count for each.
    for (const auto& [move, count] : perft_divide(*read.position, kDepth)) ours[write_uci(move)] = count;
    if (ours != theirs[i]) ++differing;
    EXPECT_EQ(ours, theirs[i]) << fens[i];
  }
}

}  // namespace
}  // namespace ruitbord::chess
