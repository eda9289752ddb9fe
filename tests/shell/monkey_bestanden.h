#pragma once
// Files for the monkey test: damaged copies of a sound game file, and demo
// files of random moves. Every damage is one a user's disk or editor could
// make; what a damage does to the values is left to the reader.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace ruitbord::test::aap {

using Rng = std::mt19937_64;

inline int tussen(Rng& r, int laag, int hoog) { return std::uniform_int_distribution<int>(laag, hoog)(r); }

template <typename T>
const T& een_van(Rng& r, const std::vector<T>& keuzes) {
  return keuzes[static_cast<std::size_t>(tussen(r, 0, static_cast<int>(keuzes.size()) - 1))];
}

// The lines of a game file without their CR LF, and back.
inline std::vector<std::string> regels_van(const std::string& tekst) {
  std::vector<std::string> regels;
  std::size_t begin = 0;
  for (std::size_t eind; (eind = tekst.find("\r\n", begin)) != std::string::npos; begin = eind + 2)
    regels.push_back(tekst.substr(begin, eind - begin));
  if (begin < tekst.size()) regels.push_back(tekst.substr(begin));
  return regels;
}

inline std::string samen(const std::vector<std::string>& regels) {
  std::string uit;
  for (const auto& r : regels) uit += r + "\r\n";
  return uit;
}

// A text that no piece code equals (it holds a '~') and that is new: it
// ends in `volgnummer`.
inline std::string rommeltekst(Rng& r, int volgnummer) {
  std::string t = "~";
  for (int i = tussen(r, 0, 9); i > 0; --i) t += static_cast<char>(tussen(r, '!', '~'));
  std::replace(t.begin(), t.end(), ',', '.');
  return t + "~" + std::to_string(volgnummer);
}

inline std::string rommelbytes(Rng& r, int lengte) {
  std::string t;
  for (int i = 0; i < lengte; ++i) t += static_cast<char>(tussen(r, 0, 255));
  return t;
}

// The line of a square that holds a piece: a damaged square replaces a
// piece, so the board keeps at most 32.
inline int bezet_veld(Rng& r, const std::vector<std::string>& regels) {
  std::vector<int> bezet;
  for (int n = 7; n <= 70; ++n)
    if (!regels[static_cast<std::size_t>(n - 1)].empty()) bezet.push_back(n);
  return bezet.empty() ? 71 : een_van(r, bezet);
}

struct Beschadigd {
  std::string soort;
  std::string inhoud;
};

// A damaged copy of the 83-line game file `goed`; `volgnummer` makes the
// texts it puts on a square new. Line n of the file is regels[n - 1].
inline Beschadigd beschadig(const std::string& goed, Rng& r, int volgnummer) {
  std::vector<std::string> regels = regels_van(goed);
  auto regel = [&regels](int n) -> std::string& { return regels[static_cast<std::size_t>(n - 1)]; };
  switch (tussen(r, 0, 13)) {
    case 0:
      return {"truncated", goed.substr(0, static_cast<std::size_t>(tussen(r, 0, static_cast<int>(goed.size()) - 1)))};
    case 1:
      return {"garbage", rommelbytes(r, tussen(r, 1, 3000))};
    case 2: {
      const int n = een_van(r, std::vector<int>{72, 73, 74, 75, 76, 77, 78, 79, 82, 83});
      regel(n) = een_van(r, std::vector<std::string>{"9", "-1", "12", "x", "1.5", "0x1", "--2", " 3 4"});
      return {"bad counter on line " + std::to_string(n), samen(regels)};
    }
    case 3: {
      const std::vector<std::string> vreemd = {"0", "9", "10", "19", "89", "90", "99", "100", "-1",
                                               "-52", "1000", "999999999", "2147483647", "+55"};
      regel(2) = een_van(r, std::vector<std::string>{"0", "1", "2", ""});
      regel(3) = een_van(r, vreemd);
      regel(4) = een_van(r, vreemd);
      regel(5) = een_van(r, std::vector<std::string>{"0", "1", "1", "2", "-1", ""});
      return {"non-square van/naar", samen(regels)};
    }
    case 4: {
      int n = tussen(r, 2, 83);
      if (n >= 7 && n <= 70) n = bezet_veld(r, regels);
      regel(n) = "99999999999999999999999999999";
      if (n >= 7 && n <= 70) regel(n) += std::to_string(volgnummer);
      return {"huge number on line " + std::to_string(n), samen(regels)};
    }
    case 5:
      return {"empty", ""};
    case 6: {
      const int n = tussen(r, 1, 83);
      regels.insert(regels.begin() + n - 1, rommeltekst(r, volgnummer));
      return {"extra line before line " + std::to_string(n), samen(regels)};
    }
    case 7: {
      const int n = tussen(r, 1, 83);
      regel(n) += "," + (tussen(r, 0, 1) ? rommeltekst(r, volgnummer) : std::string());
      return {"comma in line " + std::to_string(n), samen(regels)};
    }
    case 8:
      regel(1) = een_van(r, std::vector<std::string>{"", "blauw", "WIT", " zwart ", "17", "~"});
      return {"strange side", samen(regels)};
    case 9: {
      // A square with a text that is no piece code, or a piece code with
      // something after it.
      const int n = bezet_veld(r, regels);
      regel(n) = tussen(r, 0, 1) ? rommeltekst(r, volgnummer) : regel(n) + "~" + std::to_string(volgnummer);
      return {"odd text on line " + std::to_string(n), samen(regels)};
    }
    case 10:
      return {"1.5 MB of garbage after the game", goed + rommelbytes(r, 1'500'000)};
    case 11:
      regel(80) = rommeltekst(r, volgnummer);
      regel(81) = "";
      return {"lines 80 and 81", samen(regels)};
    case 12: {
      std::string uit;
      const std::string einde = tussen(r, 0, 1) ? "\n" : "\r";
      for (const auto& rg : regels) uit += rg + einde;
      return {"other line ends", uit};
    }
    default:
      return {"no final line end", goed.substr(0, goed.size() - 2)};
  }
}

// A demo file of random entries: square numbers, castle markers and other
// values, sometimes an odd number of them or more than 1000 moves.
inline std::string willekeurig_demobestand(Rng& r) {
  const std::vector<std::string> vreemd = {"100", "100", "0", "99", "-5", "1000", "x", "", "45,54"};
  std::string uit;
  const int aantal = tussen(r, 0, 9) == 0 ? 2002 : tussen(r, 1, 120);
  for (int i = 0; i < aantal; ++i) {
    const int soort = tussen(r, 0, 9);
    const std::string waarde =
        soort < 8 ? std::to_string(tussen(r, 1, 8) * 10 + tussen(r, 1, 8)) : een_van(r, vreemd);
    uit += " " + waarde + " \r\n";
  }
  return uit;
}

}  // namespace ruitbord::test::aap
