// Replays a fuzz corpus: every file of the folder goes through the check of
// its target, in name order. Fails when the folder holds no input.
//
//   fuzz_naspelen spelbestand fuzz/corpus/spelbestand
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "controle.h"

int main(int argc, char** argv) {
  using namespace ruitbord::fuzz;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TARGET FOLDER\n", argv[0]);
    return 2;
  }
  const Doel* doel = nullptr;
  for (const auto& d : kDoelen)
    if (std::strcmp(d.naam, argv[1]) == 0) doel = &d;
  if (!doel) {
    std::fprintf(stderr, "no target %s\n", argv[1]);
    return 2;
  }
  std::vector<std::filesystem::path> bestanden;
  std::error_code fout;
  for (const auto& e : std::filesystem::directory_iterator(argv[2], fout))
    if (e.is_regular_file()) bestanden.push_back(e.path());
  if (fout || bestanden.empty()) {
    std::fprintf(stderr, "no inputs in %s\n", argv[2]);
    return 1;
  }
  std::sort(bestanden.begin(), bestanden.end());
  for (const auto& pad : bestanden) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    huidige_invoer(pad.string());
    doel->controle(bytes.str());
  }
  std::printf("%zu inputs of %s hold\n", bestanden.size(), doel->naam);
  return 0;
}
