// The piece vocabulary: every use decodes a code by its own ordered table.
// The codes of a real game decode alike everywhere; codes with two piece
// texts or none, as an edited game file can hold, show each table's order.
#include <gtest/gtest.h>

#include "board/stukken.h"

namespace ruitbord {
namespace {

constexpr Stuk W(Soort s) { return {s, Kleur::wit}; }
constexpr Stuk Z(Soort s) { return {s, Kleur::zwart}; }
using std::nullopt;

TEST(Stukken, EveryCodeOfARealGameDecodesAlikeInEveryTable) {
  for (int veld = 11; veld <= 88; ++veld) {
    const std::string code = begincode(veld);
    if (code.empty()) continue;
    const auto stuk = afgebeeld_stuk(code);
    ASSERT_TRUE(stuk) << code;
    EXPECT_EQ(plaatsstuk_stuk(code), stuk) << code;
    EXPECT_EQ(geslagen_stuk(code), stuk) << code;
    EXPECT_EQ(zoekbord_stuk(code), stuk) << code;
    EXPECT_EQ(benoemde_soort(code), stuk->soort) << code;
    EXPECT_EQ(klikregel(code), regel_van(*stuk)) << code;
    EXPECT_EQ(ongedaan_teller(code), teller_van(*stuk)) << code;
    EXPECT_EQ(kleur_van(code), stuk->kleur) << code;
    EXPECT_TRUE(bevat_stuk(code, *stuk)) << code;
  }
}

struct Geval {
  const char* code;
  std::optional<Regel> klik;
  std::optional<Stuk> plaatsen, slaan, afbeelden, zoekbord;
  std::optional<int> ongedaan;
  std::optional<Soort> naam;
};

TEST(Stukken, OddCodesFollowTheOrderOfEachUse) {
  const Geval gevallen[] = {
      // The click handler asks for kind words, rook before knight; placing
      // asks for kind and colour, knight before rook.
      {"paardwtoren", Regel::toren, W(Soort::paard), W(Soort::paard), W(Soort::paard),
       W(Soort::paard), 2, Soort::paard},
      // Without a colour letter only the click handler and the names see a
      // piece.
      {"toren", Regel::toren, nullopt, nullopt, nullopt, nullopt, nullopt, Soort::toren},
      {"koning", Regel::koning, nullopt, nullopt, nullopt, nullopt, nullopt, Soort::koning},
      // "koning" is part of "koningin": a queen is never a king.
      {"koninginw", Regel::koningin, W(Soort::koningin), W(Soort::koningin),
       W(Soort::koningin), W(Soort::koningin), 9, Soort::koningin},
      // Capturing counts the king first; undo knows no king and lowers the
      // queen's counter; the picture shows the queen.
      {"koningwkoninginz", Regel::koningin, W(Soort::koning), W(Soort::koning),
       Z(Soort::koningin), W(Soort::koningin), 8, Soort::koningin},
      // Capturing asks for rooks before bishops, the picture the other way.
      {"torenwloperz", Regel::loperz, Z(Soort::loper), W(Soort::toren), Z(Soort::loper),
       W(Soort::loper), 4, Soort::loper},
      // The Hard level reads the kind first and then the colour, "w" first.
      {"paardztorenw", Regel::toren, Z(Soort::paard), Z(Soort::paard), Z(Soort::paard),
       W(Soort::paard), 3, Soort::paard},
      {"", nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.code);
    EXPECT_EQ(klikregel(g.code), g.klik);
    EXPECT_EQ(plaatsstuk_stuk(g.code), g.plaatsen);
    EXPECT_EQ(geslagen_stuk(g.code), g.slaan);
    EXPECT_EQ(afgebeeld_stuk(g.code), g.afbeelden);
    EXPECT_EQ(zoekbord_stuk(g.code), g.zoekbord);
    EXPECT_EQ(ongedaan_teller(g.code), g.ongedaan);
    EXPECT_EQ(benoemde_soort(g.code), g.naam);
  }
}

TEST(Stukken, PicturesAndCounters) {
  EXPECT_EQ(plaatje_van(W(Soort::koning), 11), Plaatje::Koningww);
  EXPECT_EQ(plaatje_van(Z(Soort::koningin), 18), Plaatje::koninginzz);
  EXPECT_EQ(plaatje_van(W(Soort::pion), 52), Plaatje::pionwz);
  for (int i = 0; i < kAantalPlaatjes; ++i) {
    const auto p = static_cast<Plaatje>(i);
    if (const auto stuk = stuk_op_plaatje(p)) {
      const int veld = op_zwart_veld(p) ? 12 : 11;
      EXPECT_EQ(plaatje_van(*stuk, veld), p) << plaatjenaam(p);
    } else {
      EXPECT_TRUE(p == Plaatje::leeg || p == Plaatje::leegz);
    }
  }
  // The queens' counters are crossed over: Black's is 8, White's 9.
  EXPECT_EQ(teller_van(Z(Soort::koningin)), 8);
  EXPECT_EQ(teller_van(W(Soort::koningin)), 9);
  EXPECT_EQ(teller_van(W(Soort::koning)), nullopt);
}

}  // namespace
}  // namespace ruitbord
