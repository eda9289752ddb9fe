#include "opponent/waardering.h"

#include <algorithm>
#include <cstdlib>

namespace ruitbord::zoek {

namespace {
using Tabel = std::array<std::array<int, 8>, 8>;  // [row - 1][column - 1]

// Tables seen from White, whose home is row 1; Black reads them mirrored.
// Pawns never change into another piece, so a pawn on its last row is
// stuck for good and worth less than one still on its way.
constexpr Tabel kPionTabel = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {5, 10, 10, -10, -10, 10, 10, 5},
    {5, -5, -10, 0, 0, -10, -5, 5},
    {0, 0, 0, 20, 20, 0, 0, 0},
    {5, 5, 10, 25, 25, 10, 5, 5},
    {10, 10, 20, 30, 30, 20, 10, 10},
    {10, 10, 10, 15, 15, 10, 10, 10},
    {-40, -40, -40, -40, -40, -40, -40, -40},
}};
constexpr Tabel kPaardTabel = {{
    {-50, -40, -30, -30, -30, -30, -40, -50},
    {-40, -20, 0, 5, 5, 0, -20, -40},
    {-30, 5, 10, 15, 15, 10, 5, -30},
    {-30, 0, 15, 20, 20, 15, 0, -30},
    {-30, 5, 15, 20, 20, 15, 5, -30},
    {-30, 0, 10, 15, 15, 10, 0, -30},
    {-40, -20, 0, 0, 0, 0, -20, -40},
    {-50, -40, -30, -30, -30, -30, -40, -50},
}};
constexpr Tabel kLoperTabel = {{
    {-20, -10, -10, -10, -10, -10, -10, -20},
    {-10, 5, 0, 0, 0, 0, 5, -10},
    {-10, 10, 10, 10, 10, 10, 10, -10},
    {-10, 0, 10, 10, 10, 10, 0, -10},
    {-10, 5, 5, 10, 10, 5, 5, -10},
    {-10, 0, 5, 10, 10, 5, 0, -10},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-20, -10, -10, -10, -10, -10, -10, -20},
}};
constexpr Tabel kTorenTabel = {{
    {0, 0, 0, 5, 5, 0, 0, 0},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {-5, 0, 0, 0, 0, 0, 0, -5},
    {5, 10, 10, 10, 10, 10, 10, 5},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};
constexpr Tabel kDameTabel = {{
    {-20, -10, -10, -5, -5, -10, -10, -20},
    {-10, 0, 5, 0, 0, 0, 0, -10},
    {-10, 5, 5, 5, 5, 5, 0, -10},
    {0, 0, 5, 5, 5, 5, 0, -5},
    {-5, 0, 5, 5, 5, 5, 0, -5},
    {-10, 0, 5, 5, 5, 5, 0, -10},
    {-10, 0, 0, 0, 0, 0, 0, -10},
    {-20, -10, -10, -5, -5, -10, -10, -20},
}};
// The king stays home while there is much on the board and comes out as
// the board empties.
constexpr Tabel kKoningMidden = {{
    {20, 30, 10, 0, 0, 10, 30, 20},
    {20, 20, 0, 0, 0, 0, 20, 20},
    {-10, -20, -20, -20, -20, -20, -20, -10},
    {-20, -30, -30, -40, -40, -30, -30, -20},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
    {-30, -40, -40, -50, -50, -40, -40, -30},
}};
constexpr Tabel kKoningEind = {{
    {-50, -30, -30, -30, -30, -30, -30, -50},
    {-30, -30, 0, 0, 0, 0, -30, -30},
    {-30, -10, 20, 30, 30, 20, -10, -30},
    {-30, -10, 30, 40, 40, 30, -10, -30},
    {-30, -10, 30, 40, 40, 30, -10, -30},
    {-30, -10, 20, 30, 30, 20, -10, -30},
    {-30, -20, -10, 0, 0, -10, -20, -30},
    {-50, -40, -30, -20, -20, -30, -40, -50},
}};
constexpr std::array<const Tabel*, 5> kTabellen = {&kPionTabel, &kPaardTabel, &kLoperTabel,
                                                   &kTorenTabel, &kDameTabel};

constexpr int kVolleBezetting = 6400;  // knights, bishops, rooks and queens of both sides

int uit_tabel(const Tabel& t, int veld, int kant) {
  const int r = kant == kWit ? rij(veld) : 9 - rij(veld);
  return t[static_cast<unsigned>(r - 1)][static_cast<unsigned>(kolom(veld) - 1)];
}

// Steps from the square to the four centre squares, 0..6.
int van_centrum(int veld) {
  const int k = kolom(veld), r = rij(veld);
  return std::max(4 - k, k - 5) + std::max(4 - r, r - 5);
}
int afstand(int a, int b) { return std::abs(kolom(a) - kolom(b)) + std::abs(rij(a) - rij(b)); }

constexpr std::array<int, 8> kSprong = {21, 19, 12, 8, -8, -12, -19, -21};
constexpr std::array<int, 8> kRichtingen = {11, -11, 9, -9, 1, -1, 10, -10};  // diagonals first

// Squares a knight, bishop, rook or queen can go to (empty or taking), worth
// a few hundredths each: active pieces and open lines.
int beweeglijkheid(const Zoekbord& b, int veld, int soort, int kant) {
  auto vrij = [&](int t) { return t == kLeeg || (t != kRand && t * kant < 0); };
  int aantal = 0;
  if (soort == kPaard) {
    for (int d : kSprong) aantal += vrij(b.op(veld + d));
    return 4 * (aantal - 4);
  }
  const unsigned eerste = soort == kToren ? 4 : 0;
  const unsigned laatste = soort == kLoper ? 4 : 8;
  for (unsigned i = eerste; i < laatste; ++i) {
    const int d = kRichtingen[i];
    for (int naar = veld + d;; naar += d) {
      const int t = b.op(naar);
      if (!vrij(t)) break;
      ++aantal;
      if (t != kLeeg) break;
    }
  }
  switch (soort) {
    case kLoper:
      return 5 * (aantal - 6);
    case kToren:
      return 3 * (aantal - 7);
    default:
      return 2 * (aantal - 13);
  }
}
}  // namespace

int waardeer(const Zoekbord& b) {
  int score = 0;            // for White
  int stukken[2] = {0, 0};  // knights to queens, White then Black
  int materiaal[2] = {0, 0};
  int koning[2] = {0, 0};
  int koning_midden = 0, koning_eind = 0;
  for (int veld = 11; veld <= 88; ++veld) {
    const int stuk = b.op(veld);
    if (stuk == kLeeg || stuk == kRand) continue;
    const int kant = stuk > 0 ? kWit : kZwart;
    const int soort = stuk * kant;
    const unsigned i = kant == kWit ? 0 : 1;
    if (soort == kKoning) {
      koning[i] = veld;
      koning_midden += kant * uit_tabel(kKoningMidden, veld, kant);
      koning_eind += kant * uit_tabel(kKoningEind, veld, kant);
      continue;
    }
    const int w = kWaarde[static_cast<unsigned>(soort)];
    materiaal[i] += w;
    if (soort != kPion) stukken[i] += w;
    score += kant * (w + uit_tabel(*kTabellen[static_cast<unsigned>(soort - 1)], veld, kant));
    if (soort != kPion) score += kant * beweeglijkheid(b, veld, soort, kant);
  }
  // Kings: home in the middle game, centre in the end game.
  const int bezetting = std::min(stukken[0] + stukken[1], kVolleBezetting);
  score +=
      (koning_midden * bezetting + koning_eind * (kVolleBezetting - bezetting)) / kVolleBezetting;

  // The side well ahead drives the other king to the edge and comes near
  // it: the game is only won by taking the king.
  const int voorsprong = materiaal[0] - materiaal[1];
  if (koning[0] != 0 && koning[1] != 0 && std::abs(voorsprong) >= 250) {
    const int sterk = voorsprong > 0 ? 0 : 1;
    const int zwak = 1 - sterk;
    if (stukken[zwak] <= 1300) {
      const int jacht = 10 * van_centrum(koning[zwak]) + 4 * (14 - afstand(koning[0], koning[1]));
      score += sterk == 0 ? jacht : -jacht;
    }
  }
  return b.aan_zet() * score + 10;  // a small bonus for having the move
}

}  // namespace ruitbord::zoek
