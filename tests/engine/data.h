#pragma once
// The lines of a transcript in tests/engine/data.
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

}  // namespace ruitbord::engine
