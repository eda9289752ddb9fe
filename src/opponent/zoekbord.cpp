/*
 * Holds the search's board as a 120-entry array with a kRand frame, plus a hash key equal to the
 * XOR of a fixed key per piece and square and the Black key while Black is to move. zet_stuk, doe,
 * terug and pas change array and key together, so equal positions share a key however they were
 * reached. terug undoes doe only when given the same move and the piece doe returned, in reverse
 * order. zetten fills a Zetlijst with the moves of the side to move.
 */
#include "opponent/zoekbord.h"

#include "board/stukken.h"

namespace ruitbord::zoek {

namespace {
constexpr std::array<int, 8> kSprong = {21, 19, 12, 8, -8, -12, -19, -21};
constexpr std::array<int, 8> kStap = {1, 10, 11, 9, -1, -10, -11, -9};
constexpr std::array<int, 4> kSchuin = {11, -11, 9, -9};
constexpr std::array<int, 4> kRecht = {1, -1, 10, -10};
// The search's number for each kind of the vocabulary, in its order.
constexpr std::array<int, 6> kSoort = {kPion, kPaard, kLoper, kToren, kKoning, kDame};

struct Sleutels {
  // Rows are stuk + 6, so pieces -6 to 6 fit in 13 rows; columns are square numbers 0 to 88.
  std::array<std::array<std::uint64_t, 89>, 13> stuk{};
  std::uint64_t zwart = 0;
  Sleutels() {
    std::uint64_t x = 0x9e3779b97f4a7c15ULL;
    auto volgende = [&x] {  // splitmix64
      std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      return z ^ (z >> 31);
    };
    for (auto& rij : stuk)
      for (auto& k : rij) k = volgende();
    zwart = volgende();
  }
};
const Sleutels& sleutels() {
  // Built once on the first call; the fixed seed gives the same keys on every run.
  static const Sleutels s;
  return s;
}

}  // namespace

std::uint64_t stuk_sleutel(int stuk, int veld) {
  return sleutels().stuk[static_cast<unsigned>(stuk + 6)][static_cast<unsigned>(veld)];
}
std::uint64_t zwart_sleutel() { return sleutels().zwart; }

Zoekbord::Zoekbord() {
  // Only real squares become kLeeg, so any step off the board reads kRand: from 11 a jump of -21
  // reads index 0, from 88 a jump of +21 reads index 119.
  v_.fill(kRand);
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) v_[static_cast<unsigned>(veld + kMarge)] = kLeeg;
}

Zoekbord Zoekbord::van_bord(const Bord& bord, int aan_zet) {
  Zoekbord b;
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    const auto stuk = zoekbord_stuk(bord[veld]);
    if (!stuk) continue;
    const int soort = kSoort[static_cast<unsigned>(stuk->soort)];
    b.zet_stuk(veld, stuk->kleur == Kleur::wit ? soort : -soort);
  }
  if (aan_zet != b.aan_zet_) b.pas();
  return b;
}

void Zoekbord::zet_stuk(int veld, int stuk) {
  if (!is_veld(veld)) return;
  auto& plek = v_[static_cast<unsigned>(veld + kMarge)];
  if (plek != kLeeg) sleutel_ ^= stuk_sleutel(plek, veld);
  plek = static_cast<std::int8_t>(stuk);
  if (plek != kLeeg) sleutel_ ^= stuk_sleutel(plek, veld);
}

void Zoekbord::pas() {
  aan_zet_ = -aan_zet_;
  sleutel_ ^= zwart_sleutel();
}

int Zoekbord::doe(Zet z) {
  const int van = van_van(z), naar = naar_van(z);
  auto& a = v_[static_cast<unsigned>(van + kMarge)];
  auto& b = v_[static_cast<unsigned>(naar + kMarge)];
  const int geslagen = b;
  if (geslagen != kLeeg) sleutel_ ^= stuk_sleutel(geslagen, naar);
  sleutel_ ^= stuk_sleutel(a, van) ^ stuk_sleutel(a, naar);
  b = a;
  a = kLeeg;
  pas();
  return geslagen;
}

void Zoekbord::terug(Zet z, int geslagen) {
  const int van = van_van(z), naar = naar_van(z);
  auto& a = v_[static_cast<unsigned>(van + kMarge)];
  auto& b = v_[static_cast<unsigned>(naar + kMarge)];
  // The turn flips back first; then the same XORs as in doe cancel themselves.
  pas();
  sleutel_ ^= stuk_sleutel(b, van) ^ stuk_sleutel(b, naar);
  a = b;
  b = static_cast<std::int8_t>(geslagen);
  if (geslagen != kLeeg) sleutel_ ^= stuk_sleutel(geslagen, naar);
}

void Zoekbord::zetten(Zetlijst& lijst, bool alleen_slagen) const {
  const int kant = aan_zet_;
  // A destination holding t: empty (0), own piece (t * kant > 0), the
  // other side's piece (t * kant < 0) or off the board (kRand).
  auto vijand = [kant](int t) { return t != kLeeg && t != kRand && t * kant < 0; };
  auto mag = [&](int t) { return alleen_slagen ? vijand(t) : (t == kLeeg || vijand(t)); };

  for (int van = 11; van <= 88; ++van) {
    const int stuk = op(van);
    if (stuk == kLeeg || stuk == kRand || stuk * kant < 0) continue;
    switch (stuk * kant) {
      case kPion: {
        const int r = rij(van);
        // Squares are column * 10 + row, so the row is the last digit; only pawns on rows 2 to 7
        // get moves.
        if (r < 2 || r > 7) break;  // a pawn on its last row stays put
        const int vooruit = kant;   // White goes up the rows, Black down
        const int start = kant == kWit ? 2 : 7;
        // A White pawn on 52 captures on 63 and 43, steps to 53 and, from row 2, also to 54.
        for (int slag : {10 + vooruit, -10 + vooruit})
          if (vijand(op(van + slag))) lijst.voeg(van, van + slag);
        if (alleen_slagen) break;
        if (op(van + vooruit) == kLeeg) {
          lijst.voeg(van, van + vooruit);
          if (r == start && op(van + 2 * vooruit) == kLeeg) lijst.voeg(van, van + 2 * vooruit);
        }
        break;
      }
      case kPaard:
        for (int d : kSprong)
          if (mag(op(van + d))) lijst.voeg(van, van + d);
        break;
      case kKoning:
        for (int d : kStap)
          if (mag(op(van + d))) lijst.voeg(van, van + d);
        break;
      // Bishops, rooks and queens: directions 0 to 3 are diagonal and skipped by rooks, 4 to 7
      // straight and skipped by bishops; each walk stops at the first non-empty entry and takes it
      // only if it is the other side's.
      default: {
        const int soort = stuk * kant;
        for (int richting = 0; richting < 8; ++richting) {
          int d;
          if (richting < 4) {
            if (soort == kToren) continue;
            d = kSchuin[static_cast<unsigned>(richting)];
          } else {
            if (soort == kLoper) continue;
            d = kRecht[static_cast<unsigned>(richting - 4)];
          }
          for (int naar = van + d;; naar += d) {
            const int t = op(naar);
            if (t == kLeeg) {
              if (!alleen_slagen) lijst.voeg(van, naar);
              continue;
            }
            if (vijand(t)) lijst.voeg(van, naar);
            break;
          }
        }
        break;
      }
    }
  }
}

}  // namespace ruitbord::zoek
