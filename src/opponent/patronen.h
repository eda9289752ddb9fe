#pragma once
// The offset patterns and lines through which the opponent looks at the
// board. They are plain differences of square numbers: nothing here knows
// where the board ends.
#include <array>
#include <span>

namespace ruitbord::patroon {

// The knight pattern: six knight moves, and the two diagonal neighbours +11
// and -11 where a knight would have +12 and -12.
constexpr std::array<int, 8> paard = {21, 11, 19, 8, -21, -11, -19, -8};
// The same numbers as the threat scan tries them against a black rook.
constexpr std::array<int, 8> paard_tegen_toren = {11, 21, 19, 8, -21, -11, -19, -8};
constexpr std::array<int, 8> koning = {1, 10, 11, 9, -1, -10, -11, -9};
// One forward and one backward diagonal.
constexpr std::array<int, 2> pion_wit = {-11, 11};
constexpr std::array<int, 2> pion_zwart_slag = {-9, 9};
constexpr int pion_zwart_stap = -1;

// Steps of the lines of bishops, rooks and queens.
constexpr std::array<int, 4> loper_stappen = {11, -11, 9, -9};
constexpr std::array<int, 4> toren_stappen = {10, -10, 1, -1};
constexpr std::array<int, 8> koningin_stappen = {1, 10, 11, 9, -1, -10, -11, -9};

// True when doel is begin + o for one of the offsets.
constexpr bool in_patroon(int begin, std::span<const int> offsets, int doel) {
  for (int o : offsets)
    if (begin + o == doel) return true;
  return false;
}

// A line from begin with one step: begin + k * stap for k = 0 to 8, the
// first number being begin itself. It runs on across the board's edge.
constexpr bool op_lijn(int begin, int stap, int doel) {
  const int verschil = doel - begin;
  return verschil % stap == 0 && verschil / stap >= 0 && verschil / stap <= 8;
}
constexpr bool op_lijn(int begin, std::span<const int> stappen, int doel) {
  for (int stap : stappen)
    if (op_lijn(begin, stap, doel)) return true;
  return false;
}

static_assert(op_lijn(18, 1, 24) && op_lijn(81, -1, 78) && op_lijn(81, -10, 11));
static_assert(op_lijn(61, -9, 16) && op_lijn(61, -9, 61) && !op_lijn(61, -9, 70));
static_assert(op_lijn(11, 1, 19) && !op_lijn(11, 1, 20) && !op_lijn(11, 10, 1));

}  // namespace ruitbord::patroon
