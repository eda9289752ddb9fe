#pragma once
// The board model: square numbers, names and colours, the pictures and the
// board array itself. What a piece code means is the vocabulary's
// (board/stukken.h).
//
// A square number is col * 10 + row, col 1..8 for A..H, row 1..8. The 64
// squares are 11..88 without the numbers ending in 9 or 0.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ruitbord {

constexpr int kBordSlots = 89;  // slots 0..88; slot 0 and the non-squares stay ""

constexpr bool is_veld(int n) {
  return n >= 11 && n <= 88 && n % 10 != 0 && n % 10 != 9;
}
constexpr int kolom(int n) { return n / 10; }
constexpr int rij(int n) { return n % 10; }

// "A1".."H8" for the 64 squares, "" for any other number.
std::string veldnaam(int n);

// 1 for a white square (col + row even), 2 for a black one, 0 ("no value")
// for a number that is not a square.
constexpr int veldkleur(int n) {
  if (!is_veld(n)) return 0;
  return (kolom(n) + rij(n)) % 2 == 0 ? 1 : 2;
}

// Whether a text contains another: the one test made on piece codes.
inline bool bevat(std::string_view code, std::string_view tekst) {
  return code.find(tekst) != std::string_view::npos;
}

// The 26 pictures. The white king on a white square is spelled with a
// capital K.
enum class Plaatje : unsigned char {
  leeg, leegz,
  pionww, pionwz, pionzw, pionzz,
  paardww, paardwz, paardzw, paardzz,
  loperww, loperwz, loperzw, loperzz,
  torenww, torenwz, torenzw, torenzz,
  Koningww, koningwz, koningzw, koningzz,
  koninginww, koninginwz, koninginzw, koninginzz,
};
constexpr int kAantalPlaatjes = 26;

std::string_view plaatjenaam(Plaatje p);
std::optional<Plaatje> plaatje_van_naam(std::string_view naam);

// Whether the picture shows a black square: leegz, and every piece picture
// whose name ends in "z".
constexpr bool op_zwart_veld(Plaatje p) {
  const auto n = static_cast<unsigned>(p);
  return p == Plaatje::leegz || (n >= static_cast<unsigned>(Plaatje::pionww) &&
                                 (n - static_cast<unsigned>(Plaatje::pionww)) % 2 == 1);
}

// The empty picture for a square's colour (leeg on white, leegz on black).
Plaatje leeg_plaatje(int veld);

// The board array. Every read or write stays inside slots 0..88: a number
// outside that range holds no piece and ignores writes.
class Bord {
 public:
  const std::string& operator[](int i) const {
    return (i >= 0 && i < kBordSlots) ? slots_[static_cast<unsigned>(i)] : geen_;
  }
  void zet(int i, std::string code) {
    if (i >= 0 && i < kBordSlots) slots_[static_cast<unsigned>(i)] = std::move(code);
  }
  bool leeg(int i) const { return (*this)[i].empty(); }
  void wis() { for (auto& s : slots_) s.clear(); }
  bool operator==(const Bord&) const = default;

 private:
  std::array<std::string, kBordSlots> slots_{};
  static const std::string geen_;
};

}  // namespace ruitbord
