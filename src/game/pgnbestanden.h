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

  // Reads the file's games; with several, the player picks one. The game
  // goes on the board at its last position, its moves in the list. A file
  // that cannot be read is reported with its game and line, and so is a
  // file without games; then, and on Cancel, nothing changes. True when a
  // game was put on the board.
  bool openen(const std::string& pad, const std::string& tekst);
  // The game on the board in PGN.
  std::string tekst() const;
  // The game last opened, as the file had it; nothing before any.
  const std::optional<chess::PgnGame>& geopend() const { return geopend_; }

  // Asked with the game read, before the board is touched: false leaves
  // the game as it is (e-mail play checks that it follows).
  std::function<bool(const chess::PgnGame&)> voor_openen;

 private:
  StandaardRegels& regels_;
  Scherm& scherm_;
  std::function<void(Regelset)> kies_regels_;
  std::optional<chess::PgnGame> geopend_;
};

}  // namespace ruitbord
