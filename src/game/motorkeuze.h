#pragma once
// A game against a chess engine as the player chose it: which engine, the
// side the player takes and how strong the engine plays; and the time
// control of standard chess. Plain values: the shell keeps them in its
// settings, the game plays by them.
#include <string>

#include "board/stukken.h"

namespace ruitbord {

// Minutes for the whole game plus seconds added after each move.
struct Tijdcontrole {
  int minuten = 5;
  int increment_s = 0;
  friend bool operator==(const Tijdcontrole&, const Tijdcontrole&) = default;
};

// The usual time controls, offered first.
inline constexpr Tijdcontrole kVasteTijdcontroles[] = {{1, 0}, {3, 2}, {5, 0}, {10, 5}, {15, 10}, {30, 0}};

// The side the player takes against the engine.
enum class Spelerskant { wit, zwart, willekeurig };

// Strength from 1, a beginner, to kVolleSterkte, all the engine has.
inline constexpr int kVolleSterkte = 20;

struct Motorkeuze {
  std::string naam;  // as the player reads it: the engine's own name, else its program's
  std::string pad;   // the program to start
  Spelerskant speler = Spelerskant::wit;
  int sterkte = 8;
  friend bool operator==(const Motorkeuze&, const Motorkeuze&) = default;
};

}  // namespace ruitbord
