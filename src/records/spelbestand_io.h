#pragma once
// The game file: 83 value lines, each ended by CR LF.
//
//   1      beurt                 6      reserve1
//   2..5   fout, naar, van, klik 7..70  the squares 11..18, 21..28, ... 81..88
//   71     reserve2              72..81 the captured-piece counters 0..9
//   82, 83 counters 8 and 9 again (the reader takes them from here)
//
// A number is written " 5 ", a text as it is, a value that was never set as
// an empty line.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/getal.h"
#include "board/stukken.h"

namespace ruitbord {

constexpr int kSpelbestandRegels = 83;

// The square held by line 7 + i of a game file, i = 0..63.
constexpr int veld_van_regel(int i) { return (i / 8 + 1) * 10 + i % 8 + 1; }

// Everything a game file holds.
struct Spelstand {
  std::string beurt;
  Getal fout, naar, van, klik;
  Getal reserve1;
  std::array<std::string, 64> velden;  // in file order, see veld_van_regel
  std::string reserve2;  // a whole number in its plain digits, or any text
  std::array<int, kAantalTellers> tellers{};
};

// A value of lines 2 to 6 as it is read: a whole number, or not set.
Getal getal_of_niets(std::string_view waarde);

// The 83 lines of the file.
std::string schrijf_spelbestand(const Spelstand& stand);

// Reads a whole game file. Nothing when the file ends before its 83rd value
// or a counter is not a whole number within its range. Lines 2 to 6 that are
// not whole numbers are read as not set; line 71 is a number when it holds
// one, and is written back in number form; everything else as it stands.
std::optional<Spelstand> lees_spelbestand(std::string_view bytes);

}  // namespace ruitbord
