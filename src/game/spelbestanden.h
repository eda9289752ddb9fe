#pragma once
// Save, Save As and Open of game files (83 text lines).
#include <functional>
#include <optional>
#include <string>

#include "game/schaakpartij.h"
#include "game/tegenpartij.h"
#include "game/opstelling.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "records/spelbestand_io.h"

namespace ruitbord {

// The part of the game that a game file records.
Spelstand stand_van(const Spel& s);

// The game file's name as Save and Save As write it in Ruitbord's rules: a
// name without an extension gets ".rb2", so that the Open dialog lists it.
std::string met_extensie(const std::string& pad);

class Regelkeuze;
class Pgnbestanden;

// Ruitbord's games go into its own game files, games of standard chess
// into PGN files; opening a file puts its rules in play.
class Spelbestanden {
 public:
  // kies_regels puts a file's rules in play when they are not.
  Spelbestanden(Spel& spel, Scherm& scherm, Opstelling& opstelling, const Regelkeuze& regels, Pgnbestanden& pgn,
                std::function<void(Regelset)> kies_regels, std::string programmamap, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), opstelling_(opstelling), regels_(regels), pgn_(pgn),
        kies_regels_(std::move(kies_regels)), programmamap_(std::move(programmamap)), wacht_(wacht) {}
  // Save: a PGN file that no longer holds the game where it was read
  // is not written; the player names another file.
  void save();
  // Save As: a game of standard chess saved to a PGN file that exists is
  // added after its games, so that no game of it is lost.
  void saveas();
  void open();
  // Opens the game file `pad` as Open does once its dialog has chosen it;
  // a file that cannot be read shows "Damaged file!" (a PGN file: where
  // it cannot be read) and changes nothing.
  void openen(const std::string& pad);

  // Writes the game to `pad`, as Save As (`gekozen`: the file becomes the
  // game's file and its name goes into the title) or as Save does; a file
  // that cannot be written is reported. A game of standard chess goes back
  // into its place in the PGN file it came from, the file's other games
  // kept; `toevoegen`: after the games of the PGN file at `pad`. True when
  // it was written.
  bool bewaren(const std::string& pad, bool gekozen, bool toevoegen = false);

  // The folder of the game file last saved to or opened: Save writes
  // bestandsnaam in this folder.
  const std::string& bestandsmap() const { return bestandsmap_; }
  // The full path of the game file last saved to or opened; "" when there
  // is none.
  const std::string& spelpad() const { return spelpad_; }

  // Whether the game holds moves that no game file holds. In Ruitbord's
  // rules the file is the board: it differs from the starting position and
  // from the board last saved or opened. In standard chess the file is the
  // game: it has moves or a result, and its start, moves or result differ
  // from those last saved or opened (a board back at the start after moves
  // holds them all the same).
  bool onbewaard() const;

  // Asked with the board of a file that has been read, before the game is
  // touched: false leaves the game as it is.
  std::function<bool(const Bord& bord)> voor_openen;

 private:
  std::string programma() const;
  // Writes the file's text, as bewaren() does once it is made.
  bool schrijven(const std::string& pad, bool gekozen, const std::string& inhoud);
  // The file has been read: the place it came from is now the game's.
  void geopend(const std::string& pad);
  // The name a game's file gets from what the player typed.
  std::string bestandsnaam(const std::string& pad) const;

  Spel& s;
  Scherm& scherm_;
  Opstelling& opstelling_;
  const Regelkeuze& regels_;  // which rules, and a new game's board holds no unsaved moves
  Pgnbestanden& pgn_;
  std::function<void(Regelset)> kies_regels_;
  std::string programmamap_;
  std::string bestandsmap_;
  std::string spelpad_;
  // The file's side of the game last saved or opened: the board, and in
  // standard chess its game.
  void onthoud_bewaard();
  std::optional<Bord> bewaard_;  // the board last saved or opened
  struct Schaakspel {
    chess::Position start;
    std::vector<chess::Move> zetten;
    std::optional<Uitslag> uitslag;
    bool operator==(const Schaakspel&) const = default;
  };
  std::optional<Schaakspel> bewaard_schaakspel_;
  Schaakspel schaakspel() const;
  Tegenpartij* wacht_;  // linked, Open is not available; Save saves this computer's copy
};

}  // namespace ruitbord
