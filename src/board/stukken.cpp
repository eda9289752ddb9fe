/*
 * Reads meaning out of free-text piece codes by substring search. Each use has its own table, and
 * the first entry whose text the code contains wins, so the order of a table decides ambiguous
 * codes. Colour is found separately through kleur_van. Pictures are reached by arithmetic on the
 * Plaatje enum, which the static_asserts tie to the order of Soort. Counter numbers and the
 * starting codes of each square complete the vocabulary.
 */
#include "board/stukken.h"

namespace ruitbord {

namespace {

constexpr Stuk pionw{Soort::pion, Kleur::wit}, pionz{Soort::pion, Kleur::zwart};
constexpr Stuk paardw{Soort::paard, Kleur::wit}, paardz{Soort::paard, Kleur::zwart};
constexpr Stuk loperw{Soort::loper, Kleur::wit}, loperz{Soort::loper, Kleur::zwart};
constexpr Stuk torenw{Soort::toren, Kleur::wit}, torenz{Soort::toren, Kleur::zwart};
constexpr Stuk koningw{Soort::koning, Kleur::wit}, koningz{Soort::koning, Kleur::zwart};
constexpr Stuk koninginw{Soort::koningin, Kleur::wit}, koninginz{Soort::koningin, Kleur::zwart};

constexpr unsigned idx(Soort s) { return static_cast<unsigned>(s); }
constexpr unsigned idx(Stuk s) { return stuknummer(s); }

// kWoorden is indexed by the value of Soort, and kTeksten by the number idx gives a Stuk.
constexpr std::array<std::string_view, 6> kWoorden = {"pion",   "paard",  "loper",
                                                      "toren",  "koning", "koningin"};
constexpr std::array<std::string_view, 12> kTeksten = {
    "pionw",  "pionz",  "paardw",  "paardz",  "loperw",    "loperz",
    "torenw", "torenz", "koningw", "koningz", "koninginw", "koninginz"};

// The first line of `tabel` whose text the code contains.
template <typename T, std::size_t N>
std::optional<T> eerste(std::string_view code, const std::array<T, N>& tabel,
                        std::string_view (*tekst)(T)) {
  // Only the first match counts. "koningin" contains "koning", so a Soort table must list koningin
  // before koning, or a queen's code would read as a king, as kKlikregels, kZoekbord and kBenoemen
  // do.
  for (const T& regel : tabel)
    if (bevat(code, tekst(regel))) return regel;
  return std::nullopt;
}
std::string_view tekst_van(Stuk s) { return stuktekst(s); }
std::string_view tekst_van(Soort s) { return soortwoord(s); }

template <std::size_t N>
std::optional<Stuk> eerste_stuk(std::string_view code, const std::array<Stuk, N>& tabel) {
  return eerste<Stuk>(code, tabel, tekst_van);
}
template <std::size_t N>
std::optional<Soort> eerste_soort(std::string_view code, const std::array<Soort, N>& tabel) {
  return eerste<Soort>(code, tabel, tekst_van);
}

// The tables, in the orders of their uses (see the header).
struct Klikregel {
  std::string_view tekst;
  Regel regel;
};
// A bishop code of either colour gives Regel::loperz here, as regel_van does too.
constexpr std::array<Klikregel, 7> kKlikregels = {{
    {"pionw", Regel::pionw},
    {"pionz", Regel::pionz},
    {"loper", Regel::loperz},
    {"toren", Regel::toren},
    {"paard", Regel::paard},
    {"koningin", Regel::koningin},
    {"koning", Regel::koning},
}};
constexpr std::array<Stuk, 12> kPlaatsen = {pionz,   pionw,   loperz,    loperw,    paardz, paardw,
                                            koningw, koningz, koninginw, koninginz, torenz, torenw};
constexpr std::array<Stuk, 12> kSlaan = {pionw,  pionz,  paardw,  paardz,  torenw,    torenz,
                                         loperw, loperz, koningw, koningz, koninginw, koninginz};
constexpr std::array<Stuk, 10> kOngedaan = {pionw,  pionz,  paardw, paardz,    torenw,
                                            torenz, loperw, loperz, koninginz, koninginw};
constexpr std::array<Stuk, 12> kAfbeelden = {pionw,  pionz,  paardw,    paardz,    loperw,  loperz,
                                             torenw, torenz, koninginw, koninginz, koningw, koningz};
constexpr std::array<Soort, 6> kZoekbord = {Soort::koningin, Soort::koning, Soort::pion,
                                            Soort::paard,    Soort::loper,  Soort::toren};
constexpr std::array<Soort, 6> kBenoemen = {Soort::pion,  Soort::paard,    Soort::loper,
                                            Soort::toren, Soort::koningin, Soort::koning};

// Both the kind and the colour must be found, or there is no piece.
std::optional<Stuk> met_kleur(std::optional<Soort> soort, std::string_view code) {
  const auto kleur = kleur_van(code);
  if (!soort || !kleur) return std::nullopt;
  return Stuk{*soort, *kleur};
}

// Row 1 and row 8 of the starting position, from column A to H.
constexpr std::array<std::string_view, 8> kRij1 = {"torenw1",   "paardw1", "loperw3", "koningw",
                                                   "koninginw", "loperw2", "paardw2", "torenw2"};
constexpr std::array<std::string_view, 8> kRij8 = {"torenz1",   "paardz1", "loperz1", "koningz",
                                                   "koninginz", "loperz2", "paardz2", "torenz2"};

}  // namespace

std::string_view soortwoord(Soort soort) { return kWoorden[idx(soort)]; }
std::string_view stuktekst(Stuk stuk) { return kTeksten[idx(stuk)]; }

// is_wit is asked first, so a code that both tests accept counts as white.
std::optional<Kleur> kleur_van(std::string_view code) {
  if (is_wit(code)) return Kleur::wit;
  if (is_zwart(code)) return Kleur::zwart;
  return std::nullopt;
}

Regel regel_van(Stuk stuk) {
  switch (stuk.soort) {
    case Soort::pion: return stuk.kleur == Kleur::wit ? Regel::pionw : Regel::pionz;
    case Soort::paard: return Regel::paard;
    case Soort::loper: return Regel::loperz;
    case Soort::toren: return Regel::toren;
    case Soort::koning: return Regel::koning;
    case Soort::koningin: return Regel::koningin;
  }
  // Reached only for a Soort value outside its enumerators.
  return Regel::koning;
}

std::optional<Regel> klikregel(std::string_view code) {
  for (const auto& regel : kKlikregels)
    if (bevat(code, regel.tekst)) return regel.regel;
  return std::nullopt;
}

std::optional<Stuk> plaatsstuk_stuk(std::string_view code) { return eerste_stuk(code, kPlaatsen); }
std::optional<Stuk> geslagen_stuk(std::string_view code) { return eerste_stuk(code, kSlaan); }
// kOngedaan holds no king, so a code that matches only a king yields no counter.
std::optional<int> ongedaan_teller(std::string_view code) {
  const auto stuk = eerste_stuk(code, kOngedaan);
  return stuk ? teller_van(*stuk) : std::nullopt;
}
std::optional<Stuk> afgebeeld_stuk(std::string_view code) { return eerste_stuk(code, kAfbeelden); }
// The kind comes from kZoekbord's order, but the colour is read from the whole code on its own.
std::optional<Stuk> zoekbord_stuk(std::string_view code) {
  return met_kleur(eerste_soort(code, kZoekbord), code);
}
std::optional<Soort> benoemde_soort(std::string_view code) { return eerste_soort(code, kBenoemen); }

// The pictures list each kind's four in the order ww, wz, zw, zz, the kinds
// in the order of Soort.
static_assert(static_cast<int>(Plaatje::paardww) - static_cast<int>(Plaatje::pionww) == 4);
static_assert(static_cast<int>(Plaatje::Koningww) - static_cast<int>(Plaatje::pionww) ==
              4 * static_cast<int>(Soort::koning));
static_assert(static_cast<int>(Plaatje::koninginzz) - static_cast<int>(Plaatje::pionww) ==
              4 * static_cast<int>(Soort::koningin) + 3);

// Each kind has four pictures, and white adds 0, black adds 2, a black square adds 1. For a white
// queen on 12, column 1 plus row 2 is odd, so the square is black, and the result is pionww + 5 *
// 4 + 0 + 1 = koninginwz.
Plaatje plaatje_van(Stuk stuk, int veld) {
  const unsigned eerste = static_cast<unsigned>(Plaatje::pionww) + idx(stuk.soort) * 4;
  const unsigned kleur = stuk.kleur == Kleur::wit ? 0 : 2;
  const unsigned veld_zwart = veldkleur(veld) == 2 ? 1 : 0;
  return static_cast<Plaatje>(eerste + kleur + veld_zwart);
}

// Gives nothing for a non-square or a code that names no piece. eis_consistent then expects
// leeg_plaatje instead.
std::optional<Plaatje> plaatje_voor(std::string_view code, int veld) {
  if (!is_veld(veld)) return std::nullopt;
  const auto stuk = afgebeeld_stuk(code);
  if (!stuk) return std::nullopt;
  return plaatje_van(*stuk, veld);
}

// Inverts plaatje_van, dropping the square colour. For koninginwz, i = 21, so 21 / 4 = 5 is the
// queen and 21 % 4 = 1 is white. The two empty pictures give nothing.
std::optional<Stuk> stuk_op_plaatje(Plaatje p) {
  const unsigned n = static_cast<unsigned>(p);
  const unsigned eerste = static_cast<unsigned>(Plaatje::pionww);
  if (n < eerste) return std::nullopt;
  const unsigned i = n - eerste;
  return Stuk{static_cast<Soort>(i / 4), (i % 4) < 2 ? Kleur::wit : Kleur::zwart};
}

// Counters are numbered 0..9 by kind, white first, except for the queens, where black is 8 and
// white is 9. Kings have no counter.
std::optional<int> teller_van(Stuk stuk) {
  const bool wit = stuk.kleur == Kleur::wit;
  switch (stuk.soort) {
    case Soort::pion: return wit ? 0 : 1;
    case Soort::paard: return wit ? 2 : 3;
    case Soort::toren: return wit ? 4 : 5;
    case Soort::loper: return wit ? 6 : 7;
    case Soort::koningin: return wit ? 9 : 8;
    case Soort::koning: return std::nullopt;
  }
  return std::nullopt;
}

// Square 52 gives column index 4 in row 2, so "pionw5". Square 48 gives kRij8[3], "koningz". Rows
// 3 to 6 and non-squares give "".
std::string begincode(int veld) {
  if (!is_veld(veld)) return {};
  const auto k = static_cast<unsigned>(kolom(veld) - 1);
  switch (rij(veld)) {
    case 1: return std::string(kRij1[k]);
    case 2: return "pionw" + std::to_string(k + 1);
    case 7: return "pionz" + std::to_string(k + 1);
    case 8: return std::string(kRij8[k]);
    default: return {};
  }
}

}  // namespace ruitbord
