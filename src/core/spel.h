#pragma once
// The game state: every variable of the game under its own name.
#include <array>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/getal.h"

namespace ruitbord {

class Scherm;

// Captured-piece counters ProgressBar1(0..9) and their maxima.
constexpr int kAantalTellers = 10;
constexpr std::array<int, kAantalTellers> kTellerMax = {8, 8, 2, 2, 2, 2, 2, 2, 1, 1};

constexpr int kDemoPlaatsen = 1000;   // demo_van / demo_naar entries 1..1000
constexpr int kLijstPlaatsen = 1000;  // van_lijst / naar_lijst entries 1..1000

// Level of play of the computer opponent. Medium is the fixed sequence of
// board scans; Easy plays a random allowed move; Hard searches.
enum class Niveau { Easy, Medium, Hard };

struct Spel {
  explicit Spel(Scherm& s) : scherm(s) {}

  Scherm& scherm;
  std::string programmamap;  // the folder that holds the program

  Bord bord;
  Bord vorig_bord;
  Getal van, naar, klik, fout;
  std::string beurt = "wit";
  int spelers = 2;
  int demo = 0;
  std::array<int, kDemoPlaatsen + 1> demo_van{}, demo_naar{};
  std::string bestandsnaam;
  // Folder of the game file last saved to or opened: Save writes
  // bestandsnaam in this folder.
  std::string bestandsmap;
  std::string banner;
  std::array<int, 3> rokade{};
  std::string geslagen;
  std::string reserve1, reserve2;

  // Models of the move list window and the captured pieces window.
  std::vector<std::string> List1, List2;
  std::array<int, kAantalTellers> tellers{};
  // Text of the square panel (panel 4): the click handler copies it.
  std::string veldtekst;
  // Timer1, the demo timer: enabled while playback runs.
  bool timer1_aan = false;
  int timer1_interval = 0;
  bool timer2_aan = false;

  // The computer opponent's working variables.
  int kandidaat_van = 0;
  int kandidaat = 0;
  std::array<int, kLijstPlaatsen + 1> van_lijst{}, naar_lijst{};
  int aantal_zetten = 0;
  int onveilig = 0;
  int buiten_bord = 0;
  // The opponent's level; Medium at every start of the program.
  Niveau niveau = Niveau::Medium;

  // Set by plaatsstuk when the move it made took a king (the game ended
  // and a new one started inside the move).
  bool partij_uit = false;

  // Off-board test on kandidaat: sets buiten_bord to 1, never clears it.
  void niet_van_bord();
  // The pawn exchange hook: a pawn on its last row stays a pawn.
  void inruil() {}

  // Counter model with its range kept: 0..kTellerMax.
  void teller_zet(int index, int waarde);
  void teller_op(int index) { teller_zet(index, tellers[static_cast<unsigned>(index)] + 1); }
  void teller_af(int index) { teller_zet(index, tellers[static_cast<unsigned>(index)] - 1); }
};

}  // namespace ruitbord
