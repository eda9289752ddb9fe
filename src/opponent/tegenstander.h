#pragma once
// The computer opponent: plays Black in single-player games by a fixed
// sequence of board scans. It reads the board and hands the move it chooses
// to the game, which carries it out and checks it with the rules.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "board/board.h"
#include "opponent/kaart.h"

namespace ruitbord {

constexpr int kLijstPlaatsen = 1000;  // van_lijst / naar_lijst entries 1..1000

// What became of a move handed to the game.
enum class Zetuitslag {
  gezet,       // carried out
  geweigerd,   // the rules refused it; the board is as it was
  partij_uit,  // it took a king: the game ended and a new one began
};

// What the opponent does to the game: play a move, beep, and write a line
// on the main window's background.
class Zethand {
 public:
  virtual ~Zethand() = default;
  virtual Zetuitslag speel(int van, int naar) = 0;
  virtual void piep() = 0;
  virtual void spoor(const std::string& tekst) = 0;
};

// The opponent's working variables, shared by its scans.
struct Werkvariabelen {
  int kandidaat_van = 0;  // from square of the move under consideration
  int kandidaat = 0;      // its to square; also what niet_van_bord examines
  std::array<int, kLijstPlaatsen + 1> van_lijst{}, naar_lijst{};
  int aantal_zetten = 0;
  int onveilig = 0;     // the safety check found kandidaat attacked
  int buiten_bord = 0;  // kandidaat is not a square

  // Off-board test on kandidaat: sets buiten_bord to 1, never clears it.
  void niet_van_bord();
};

class Tegenstander {
 public:
  Tegenstander(const Bord& bord, Zethand& hand) : bord_(bord), hand_(hand) {}

  // One turn for Black: at most one move, handed to the game.
  void opponent();

  // The scans. Each reads the board and the working variables.
  void kan_speler_slaan();                  // threat scan
  void Probeer_stuk_slaan();                // take the attacker
  void kan_pc_slaan_en_sla_hoogste_stuk();  // capture search
  void bereid_slaan_voor();                 // quiet moves
  void veilig_verplaatsen();                // safety check
  void probeer_stuk_wegzetten();            // flight list

  Werkvariabelen werk;

 private:
  void beurt();
  bool aanvaller_nemen();  // step 4; true when the turn ended there
  bool vluchten();         // step 5; true when a flight was played
  void lijst_spelen();     // step 7
  Zetuitslag speel();      // hands kandidaat_van -> kandidaat to the game
  void toevoegen(int van, int naar);  // appends to the candidate list
  // Whether the piece of that colour on i reaches doel by its pattern or
  // its lines.
  bool reikt(int i, Kleur kleur, int doel) const;
  // The first number i + o, o in the order of offsets, that holds a piece
  // of mark doel. With alleen_velden only squares count.
  // Inline: the scans call it for every square, pattern and mark.
  std::optional<int> eerste_doel(int i, std::span<const int> offsets, unsigned doel,
                                 bool alleen_velden) const {
    for (int o : offsets) {
      const int x = i + o;
      if (kaart_.is(x, doel) && (!alleen_velden || is_veld(x))) return x;
    }
    return std::nullopt;
  }

  // The scans see the board through this map. Outside a turn every scan
  // reads the board afresh; during a turn the board stays as the turn
  // found it until a move is carried out, and that move ends the turn.
  void lees_bord();

  const Bord& bord_;
  Zethand& hand_;
  Kaart kaart_;
  bool in_beurt_ = false;
};

}  // namespace ruitbord
