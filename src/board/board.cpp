/*
 * Names squares and pictures. Squares are named from their column and row, and pictures through
 * one table whose order follows the Plaatje enum, so a picture's value is its index.
 */
#include "board/board.h"

namespace ruitbord {

const std::string Bord::geen_{};

std::string veldnaam(int n) {
  if (!is_veld(n)) return {};
  // Square 53 gives column 5 and row 3, so the name is "E3".
  return {static_cast<char>('A' + kolom(n) - 1), static_cast<char>('0' + rij(n))};
}

namespace {
constexpr std::array<std::string_view, kAantalPlaatjes> kNamen = {
    "leeg",       "leegz",      "pionww",     "pionwz",     "pionzw",    "pionzz",
    "paardww",    "paardwz",    "paardzw",    "paardzz",    "loperww",   "loperwz",
    "loperzw",    "loperzz",    "torenww",    "torenwz",    "torenzw",   "torenzz",
    "Koningww",   "koningwz",   "koningzw",   "koningzz",   "koninginww", "koninginwz",
    "koninginzw", "koninginzz"};

}  // namespace

std::string_view plaatjenaam(Plaatje p) { return kNamen[static_cast<unsigned>(p)]; }

// A linear search over all 26 names that must match exactly, case included.
std::optional<Plaatje> plaatje_van_naam(std::string_view naam) {
  for (unsigned i = 0; i < kNamen.size(); ++i)
    if (kNamen[i] == naam) return static_cast<Plaatje>(i);
  return std::nullopt;
}

// Square 11 has 1 + 1 even, so it is white and gets leeg. Square 12 gets leegz.
Plaatje leeg_plaatje(int veld) { return veldkleur(veld) == 2 ? Plaatje::leegz : Plaatje::leeg; }

}  // namespace ruitbord
