#pragma once
// The lines of a transcript in tests/engine/data, and the long PV a hostile
// engine sends.
#include <fstream>
#include <string>
#include <vector>

namespace ruitbord::engine {

inline std::vector<std::string> transcript(const std::string& name) {
  std::ifstream in(std::string(RUITBORD_ENGINE_DATA) + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `moves` legal moves from the start, long algebraic, with a blank between:
// the knights out and back, over and over. 1,500 of them fill a line.
inline std::string knights_to_and_fro(int moves) {
  static constexpr const char* kRound[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::string pv;
  for (int i = 0; i < moves; ++i) pv += std::string(i ? " " : "") + kRound[i % 4];
  return pv;
}

}  // namespace ruitbord::engine
