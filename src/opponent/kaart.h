#pragma once
// What the opponent's scans see on the board: for every slot 0..88, which
// of the piece texts its code contains. Codes are read through the piece
// vocabulary; the map only remembers the answers, so a scan over the board
// does not repeat them.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "board/board.h"
#include "board/stukken.h"

namespace ruitbord {

namespace kenmerk {
// The mark of one piece: its code contains that piece's text.
constexpr unsigned van(Soort soort, Kleur kleur) { return 1u << stuknummer({soort, kleur}); }
constexpr unsigned pionw = van(Soort::pion, Kleur::wit);
constexpr unsigned pionz = van(Soort::pion, Kleur::zwart);
constexpr unsigned paardw = van(Soort::paard, Kleur::wit);
constexpr unsigned paardz = van(Soort::paard, Kleur::zwart);
constexpr unsigned loperw = van(Soort::loper, Kleur::wit);
constexpr unsigned loperz = van(Soort::loper, Kleur::zwart);
constexpr unsigned torenw = van(Soort::toren, Kleur::wit);
constexpr unsigned torenz = van(Soort::toren, Kleur::zwart);
constexpr unsigned koninginw = van(Soort::koningin, Kleur::wit);
constexpr unsigned koninginz = van(Soort::koningin, Kleur::zwart);
constexpr unsigned koningw = van(Soort::koning, Kleur::wit);
constexpr unsigned koningz = van(Soort::koning, Kleur::zwart);
constexpr unsigned zwart = 1u << kAantalStukken;        // the code contains "z"
constexpr unsigned leeg = 1u << (kAantalStukken + 1);  // the code is ""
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
