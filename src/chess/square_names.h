#pragma once
// Square names: "a1" ... "h8".
#include <string>
#include <string_view>

#include "chess/position.h"

namespace ruitbord::chess {

inline std::string square_name(Square s) { return {char('a' + file_of(s)), char('1' + rank_of(s))}; }

// The square of a two-letter name, or no_square.
inline Square parse_square(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return no_square;
  return make_square(name[0] - 'a', name[1] - '1');
}

}  // namespace ruitbord::chess
