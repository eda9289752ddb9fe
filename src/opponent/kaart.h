#pragma once
// What the opponent's scans see on the board: for every slot 0..88, which
// of the piece texts its code contains. Codes are examined by substring
// tests, as everywhere in the game; the map only remembers the answers, so
// a scan over the board does not repeat them.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/board.h"

namespace ruitbord {

namespace kenmerk {
constexpr unsigned pionw = 1u << 0;
constexpr unsigned pionz = 1u << 1;
constexpr unsigned paardw = 1u << 2;
constexpr unsigned paardz = 1u << 3;
constexpr unsigned loperw = 1u << 4;
constexpr unsigned loperz = 1u << 5;
constexpr unsigned torenw = 1u << 6;
constexpr unsigned torenz = 1u << 7;
constexpr unsigned koninginw = 1u << 8;
constexpr unsigned koninginz = 1u << 9;
constexpr unsigned koningw = 1u << 10;
constexpr unsigned koningz = 1u << 11;
constexpr unsigned zwart = 1u << 12;  // the code contains "z"
constexpr unsigned leeg = 1u << 13;   // the code is ""
// Any white piece, any black piece.
constexpr unsigned wit_stuk = pionw | paardw | loperw | torenw | koninginw | koningw;
constexpr unsigned zwart_stuk = pionz | paardz | loperz | torenz | koninginz | koningz;
}  // namespace kenmerk

// The marks of one code: which piece texts it contains, "z", or nothing.
unsigned kenmerken(const std::string& code);

class Kaart {
 public:
  Kaart() { kenmerken_.fill(kenmerk::leeg); }

  // Brings the map up to date with the board; only slots whose code
  // changed since the last reading are examined again.
  void lees(const Bord& bord);

  // Whether the code on n contains the text of mark m. A number outside
  // 0..88 holds nothing and is not empty.
  bool is(int n, unsigned m) const { return binnen(n) && (kenmerken_[idx(n)] & m) != 0; }
  bool leeg(int n) const { return is(n, kenmerk::leeg); }

  // The numbers that hold a white piece, lowest first.
  std::span<const int> witte_stukken() const { return {wit_.data(), aantal_wit_}; }

 private:
  static constexpr bool binnen(int n) { return n >= 0 && n < kBordSlots; }
  static constexpr unsigned idx(int n) { return static_cast<unsigned>(n); }

  std::array<std::string, kBordSlots> codes_{};
  std::array<unsigned, kBordSlots> kenmerken_{};
  std::array<int, kBordSlots> wit_{};
  std::size_t aantal_wit_ = 0;
};

}  // namespace ruitbord
