/*
 * Turns board squares and piece codes into what the screen shows: square names, and picture ids
 * chosen from a piece code and the colour of its square. kNamen lists picture names in the order
 * of the Plaatje values, so a name's index is its picture. Piece kinds are found by substring, so
 * the order of kSoorten decides which kind a code matches first.
 */
#include "core/board.h"

namespace ruitbord {

const std::string Bord::geen_{};

const std::array<const char*, 8> kRij1 = {"torenw1", "paardw1", "loperw3", "koningw",
                                          "koninginw", "loperw2", "paardw2", "torenw2"};
const std::array<const char*, 8> kRij8 = {"torenz1", "paardz1", "loperz1", "koningz",
                                          "koninginz", "loperz2", "paardz2", "torenz2"};

// Any number that is not a board square gives an empty string; otherwise the name is a column
// letter counted from 'A' followed by a row digit.
std::string veldnaam(int n) {
  if (!is_veld(n)) return {};
  return {static_cast<char>('A' + kolom(n) - 1), static_cast<char>('0' + rij(n))};
}

namespace {
constexpr std::array<std::string_view, kAantalPlaatjes> kNamen = {
    "leeg",       "leegz",      "pionww",     "pionwz",     "pionzw",    "pionzz",
    "paardww",    "paardwz",    "paardzw",    "paardzz",    "loperww",   "loperwz",
    "loperzw",    "loperzz",    "torenww",    "torenwz",    "torenzw",   "torenzz",
    "Koningww",   "koningwz",   "koningzw",   "koningzz",   "koninginww", "koninginwz",
    "koninginzw", "koninginzz"};

// Kind and colour texts in the order they must be tested (queens before
// kings, since "koning" is part of "koningin"), with the picture of the piece
// on a white square; the black-square picture follows it in the enum.
struct Soort {
  std::string_view tekst;
  Plaatje op_wit;
};
constexpr std::array<Soort, 12> kSoorten = {{
    {"pionw", Plaatje::pionww},         {"pionz", Plaatje::pionzw},
    {"paardw", Plaatje::paardww},       {"paardz", Plaatje::paardzw},
    {"loperw", Plaatje::loperww},       {"loperz", Plaatje::loperzw},
    {"torenw", Plaatje::torenww},       {"torenz", Plaatje::torenzw},
    {"koninginw", Plaatje::koninginww}, {"koninginz", Plaatje::koninginzw},
    {"koningw", Plaatje::Koningww},     {"koningz", Plaatje::koningzw},
}};
}  // namespace

std::string_view plaatjenaam(Plaatje p) { return kNamen[static_cast<unsigned>(p)]; }

// Exact, case-sensitive linear search through kNamen; a name that is not listed gives nullopt.
std::optional<Plaatje> plaatje_van_naam(std::string_view naam) {
  for (unsigned i = 0; i < kNamen.size(); ++i)
    if (kNamen[i] == naam) return static_cast<Plaatje>(i);
  return std::nullopt;
}

Plaatje leeg_plaatje(int veld) { return veldkleur(veld) == 2 ? Plaatje::leegz : Plaatje::leeg; }

// A veldkleur of 0 means the number is no square, so there is no picture. On a square of colour 2
// the picture is the one after op_wit, e.g. a code containing koninginz gives koninginzw + 1,
// which is koninginzz.
std::optional<Plaatje> plaatje_voor(std::string_view code, int veld) {
  const int kleur = veldkleur(veld);
  if (kleur == 0) return std::nullopt;
  for (const auto& s : kSoorten) {
    if (bevat(code, s.tekst))
      return static_cast<Plaatje>(static_cast<unsigned>(s.op_wit) + (kleur == 2 ? 1 : 0));
  }
  return std::nullopt;
}

}  // namespace ruitbord
