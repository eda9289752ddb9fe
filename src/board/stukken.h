#pragma once
// The piece vocabulary: the one place where a piece code is decoded.
//
// A piece code is the text on a board square: a kind word ("pion", "paard",
// "loper", "toren", "koning", "koningin"), the colour letter "w" or "z" and,
// for pawns, knights, bishops and rooks, a serial digit ("pionw5",
// "koninginz"). The game examines a code only by whether it contains a text,
// never by equality, and every such test is made here.
//
// Why there are several tables. The kind words overlap ("koning" is part of
// "koningin"), and a code read from an edited game file can contain more
// than one piece text ("paardwtoren") or none at all ("toren"). Each use
// below takes the first line of its own table whose text the code contains,
// and the uses have always asked in different orders. Those orders are
// behaviour: "paardwtoren" is a rook to the click handler's rule choice and a
// knight to placing's second check. So each use keeps its own table, named
// for it. For every code with a single piece text, the 32 of a real game
// among them, all tables agree.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"

namespace ruitbord {

enum class Soort : unsigned char { pion, paard, loper, toren, koning, koningin };
enum class Kleur : unsigned char { wit, zwart };

// A piece by kind and colour.
struct Stuk {
  Soort soort;
  Kleur kleur;
  bool operator==(const Stuk&) const = default;
};

// 0..11: pionw, pionz, paardw, paardz, loperw, loperz, torenw, torenz,
// koningw, koningz, koninginw, koninginz.
constexpr unsigned stuknummer(Stuk stuk) {
  return static_cast<unsigned>(stuk.soort) * 2 + static_cast<unsigned>(stuk.kleur);
}
constexpr int kAantalStukken = 12;

// "pion" ... "koningin".
std::string_view soortwoord(Soort soort);
// 'w' or 'z'.
constexpr char kleurletter(Kleur kleur) { return kleur == Kleur::wit ? 'w' : 'z'; }
// The kind word and the colour letter: "pionw", "koninginz".
std::string_view stuktekst(Stuk stuk);

// The colour letters. A code containing "w" is White's and one containing
// "z" Black's; no kind word contains either letter. An edited code can
// contain both, and then it belongs to both sides at once.
inline bool is_wit(std::string_view code) { return bevat(code, "w"); }
inline bool is_zwart(std::string_view code) { return bevat(code, "z"); }
inline bool is_van(std::string_view code, Kleur kleur) {
  return kleur == Kleur::wit ? is_wit(code) : is_zwart(code);
}
// One colour for a code: White when it contains "w", else Black when it
// contains "z", else none.
std::optional<Kleur> kleur_van(std::string_view code);

// Whether the code contains the piece's text ("koningw" is not contained in
// "koninginw"). The opponent's scans test every piece this way, each on its
// own, in the order of their own scan.
inline bool bevat_stuk(std::string_view code, Stuk stuk) { return bevat(code, stuktekst(stuk)); }

// The seven rule routines.
enum class Regel : unsigned char { pionw, pionz, paard, loperz, toren, koningin, koning };
// The rule of a piece: pawns by their colour, the others by their kind.
Regel regel_van(Stuk stuk);

// --- One table per use ------------------------------------------------------

// The click handler's rule choice: pionw, pionz, loper, toren, paard,
// koningin, koning.
std::optional<Regel> klikregel(std::string_view code);

// Placing's second check and the destination's picture, by exact kind and
// colour: pionz, pionw, loperz, loperw, paardz, paardw, koningw, koningz,
// koninginw, koninginz, torenz, torenw.
std::optional<Stuk> plaatsstuk_stuk(std::string_view code);

// The capture's bookkeeping: pionw, pionz, paardw, paardz, torenw, torenz,
// loperw, loperz, koningw, koningz, koninginw, koninginz.
std::optional<Stuk> geslagen_stuk(std::string_view code);

// Undo's counter, for the code of the piece captured last: pionw, pionz,
// paardw, paardz, torenw, torenz, loperw, loperz, koninginz, koninginw. A
// king lowers nothing.
std::optional<int> ongedaan_teller(std::string_view code);

// The picture of a square: pionw, pionz, paardw, paardz, loperw, loperz,
// torenw, torenz, koninginw, koninginz, koningw, koningz.
std::optional<Stuk> afgebeeld_stuk(std::string_view code);

// The Hard level's copy of the board: the kind by its word (koningin,
// koning, pion, paard, loper, toren), then the colour by kleur_van.
std::optional<Stuk> zoekbord_stuk(std::string_view code);

// The square's name for a screen reader: the kind by its word (pion, paard,
// loper, toren, koningin, koning) and, apart, the colour by kleur_van.
std::optional<Soort> benoemde_soort(std::string_view code);

// --- Pictures and counters --------------------------------------------------

// The picture of a piece on a square's colour.
Plaatje plaatje_van(Stuk stuk, int veld);
// The picture for a square's code (by afgebeeld_stuk); nothing when the code
// names no piece or the number is not a square.
std::optional<Plaatje> plaatje_voor(std::string_view code, int veld);
// The piece a picture shows, and whether its square is black; nothing for
// the empty squares.
std::optional<Stuk> stuk_op_plaatje(Plaatje p);

// The captured-piece counters 0..9 and their maxima: White's and Black's
// pawns, knights, rooks and bishops, then Black's queen and White's queen.
constexpr int kAantalTellers = 10;
constexpr std::array<int, kAantalTellers> kTellerMax = {8, 8, 2, 2, 2, 2, 2, 2, 1, 1};
// The counter a captured piece raises; nothing for a king.
std::optional<int> teller_van(Stuk stuk);

// --- The starting position --------------------------------------------------

// The code that a new game puts on a square of rows 1, 2, 7 and 8, and ""
// for every other number.
std::string begincode(int veld);

}  // namespace ruitbord
