#pragma once
// Games of standard chess in PGN files: Open reads any PGN that other
// programs write (the player picks one game when a file holds several),
// Save writes the game on the board in the standard's export format.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chess/pgn.h"
#include "game/regelset.h"
#include "game/scherm.h"

namespace ruitbord {

class StandaardRegels;

// What a PGN file may cost to read: a larger one is refused whole.
inline constexpr chess::PgnLimits kPgnGrenzen{};

// Whether a file is to be read as PGN: by its name, or, for a file named
// otherwise, by a first line that only PGN starts with.
bool is_pgn_naam(const std::string& pad);
bool lijkt_pgn(std::string_view tekst);

// The name Save gives a game of standard chess: ".pgn" in place of a
// missing extension or of Ruitbord's own.
std::string met_pgn_extensie(const std::string& pad);

class Pgnbestanden {
 public:
  // kies_regels: puts standard chess in play, with its new game, when a
  // PGN game is opened under Ruitbord's rules.
  Pgnbestanden(StandaardRegels& regels, Scherm& scherm, std::function<void(Regelset)> kies_regels)
      : regels_(regels), scherm_(scherm), kies_regels_(std::move(kies_regels)) {}

  // Reads the file's games; with several, the player picks one (a game
  // that cannot be read is listed with its fault and line). The game goes
  // on the board at its last position, its moves in the list. A file that
  // is too large or is not PGN says so; a file whose every game is bad is
  // reported with the first fault's game and line, and so is a file
  // without games; then, and on Cancel, nothing changes. True when a game
  // was put on the board; its place in the file is kept for Save.
  bool openen(const std::string& pad, const std::string& tekst);
  // The game on the board in PGN.
  std::string tekst() const;

  // The whole text of the file `pad` when the game on the board is saved
  // to it: in the file the game came from, the game takes its own place
  // and every other byte stays (a game the player did not change keeps
  // its bytes); `toevoegen`: it goes after the games of the file there;
  // else the file holds the game alone. Nothing, said to the player, when
  // the file it came from no longer holds the game where it was read, or
  // is too large: then the game must go to another file.
  std::optional<std::string> bestand_voor(const std::string& pad, bool toevoegen);
  // The text that bestand_voor gave has been written: the game's place is
  // now there.
  void bewaard();
  // The game last opened, as the file had it; nothing before any.
  const std::optional<chess::PgnGame>& geopend() const { return geopend_; }

  // Asked with the game read, before the board is touched: false leaves
  // the game as it is (e-mail play checks that it follows).
  std::function<bool(const chess::PgnGame&)> voor_openen;

 private:
  StandaardRegels& regels_;
  Scherm& scherm_;
  std::function<void(Regelset)> kies_regels_;
  // Where a game lies in a file: the bytes as read, from `begin`.
  struct Plek {
    std::string pad;
    std::size_t begin = 0;
    std::string bytes;
  };

  // The game on the board as PGN; before a Date tag is added to it.
  chess::PgnGame huidige() const;

  std::optional<chess::PgnGame> geopend_;
  std::optional<Plek> plek_;     // the game opened or last saved
  std::optional<Plek> nieuwe_;   // where the text of bestand_voor puts it
};

}  // namespace ruitbord
