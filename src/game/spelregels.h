#pragma once
// The rules of the game being played, as the commands ask them: the click
// handler (Invoer), placing, castling (Rokade), undo (Ongedaan), the game
// files, the computer's reply and the demo. The commands keep what every
// game has (the clicks, the move lists, the log, the messages, the link);
// whatever depends on which game is played is asked here. No command asks
// which rule set it plays.
//
// Ruitbord's own rules (RuitbordRegels) are the first set. A second set,
// such as standard chess, implements the same operations on its own
// position:
//   - beginstand / is_beginbord / onbespeeld: its starting position;
//   - volgt_op: whether one position follows from another by one move;
//   - kies: which piece the side to move may pick up;
//   - toegestaan: whether the move under test is legal (check included);
//   - plaats: the move made, with its capture, promotion, en passant and
//     castling rights, and the end of the game (mate, stalemate, a draw);
//   - proefzet: the same move judged on a copy, for the link;
//   - antwoord: the computer's (or an engine's) reply;
//   - rokadeveld / is_koning / mag_rokeren / rokeer: castling, the squares
//     that a castle changes included;
//   - terugnemen: taking back the last move.
// The game state (Spel) is the same for every set; a set that needs more
// (a move history, a FEN) keeps it itself.
#include <array>
#include <optional>
#include <string>

#include "board/stukken.h"
#include "board/tekst.h"
#include "game/proefzet.h"
#include "game/spel.h"
#include "opponent/tegenstander.h"

namespace ruitbord {

class Spelregels {
 public:
  // What the first click finds on a square.
  enum class Keuze {
    geen_stuk,     // nothing to pick up
    niet_aan_zet,  // a piece of the side that is not to move
    te_kiezen,     // a piece the side to move may pick up
    partij_uit,    // the game has ended: its final position stays to be looked at
  };
  // The squares a castle changes, in the order the screen shows them.
  using Rokadevelden = std::array<int, 4>;

  virtual ~Spelregels() = default;

  // --- The position ----------------------------------------------------------
  // Puts a new game's position into s: the pieces, the side to move, both
  // castles free, the counters at 0. The state only; the caller shows it.
  // Any game state, a trial copy's as well.
  virtual void beginstand(Spel& s) const = 0;
  // Whether b is a new game's board.
  virtual bool is_beginbord(const Bord& b) const = 0;
  // Whether nobody has played the game in s yet: the new game's position,
  // the first side to move, nothing captured, every castle still free.
  virtual bool onbespeeld(const Spel& s) const = 0;
  // The name a square goes by in these rules ("A1".."H8" in Ruitbord's
  // own, "a1".."h8" in standard chess).
  virtual std::string naam_van_veld(int veld) const { return veldnaam(veld); }
  // Whether board `na` follows from board `voor` by one move of side
  // `kant` (a game file received by e-mail).
  virtual bool volgt_op(const Bord& voor, const Bord& na, Kleur kant) const = 0;

  // --- A move ----------------------------------------------------------------
  // What the first click finds on square veld.
  virtual Keuze kies(int veld) const = 0;
  // The piece on van was chosen: the board may mark where it can go.
  virtual void gekozen() {}
  // A destination click on veld chooses again instead of moving: another
  // piece of the side to move, or the chosen piece itself to put it down.
  virtual bool kiest_opnieuw(int veld) const {
    (void)veld;
    return false;
  }
  // The move van -> naar is a pawn's to the last rank whose piece the
  // player chooses before it is tried: the side whose pawn it is. Nothing
  // for every other move, and in rules where pawns do not promote.
  virtual std::optional<Kleur> promotie_te_kiezen(int van, int naar) const {
    (void)van, (void)naar;
    return std::nullopt;
  }
  // The destination click's check of the move under test (van -> naar):
  // false, with fout set, when it may not be made (fout already set counts
  // as well).
  virtual bool toegestaan() = 0;
  // Makes the move under test with all that follows from it, shown on the
  // screen. On return fout is 1 when it was refused; a move that ended the
  // game leaves a new one on the board.
  virtual Zetuitslag plaats() = 0;
  // The destination click on a copy of the game, nothing shown: its outcome
  // and the copy after it. The link judges the other computer's moves so.
  virtual Proefzet proefzet(int van, int naar) const = 0;
  // The computer's reply at its chosen level, made through plaats(). On
  // return fout is 0.
  virtual void antwoord() = 0;
  // Why the last move was refused, for the message panel.
  virtual Tekst weigering() const { return {Tekstsoort::kan_niet}; }
  // What the message panel says when side k is to move.
  virtual Tekst beurttekst(Kleur k) const { return {.soort = Tekstsoort::aan_zet, .kleur = k}; }

  // --- Castling --------------------------------------------------------------
  // The square of side k's king from which the Castle command castles.
  virtual int rokadeveld(Kleur k) const = 0;
  // Whether veld holds side k's king.
  virtual bool is_koning(Kleur k, int veld) const = 0;
  // Whether side k may castle with its king on K.
  virtual bool mag_rokeren(Kleur k, int K) const = 0;
  // Side k castles with its king on K: the pieces move, its castling right
  // goes and the other side is to move.
  virtual Rokadevelden rokeer(Kleur k, int K) = 0;
  // Whether rokeer wrote the castle's move-list entry itself; else the
  // Castle command writes "Castle".
  virtual bool rokade_genoteerd() const { return false; }
  // Whether a castle is a move like any other: the king's move of two
  // squares, which the computer answers and the move log writes as that
  // move.
  virtual bool rokade_is_zet() const { return false; }

  // --- Undo ------------------------------------------------------------------
  // Takes back the last move: the position before it, the other side to
  // move, the capture's counter lowered. Returns that counter, so that the
  // caller shows it.
  virtual std::optional<int> terugnemen() = 0;
  // Plays again the move taken back last; false when there is none.
  virtual bool opnieuw() { return false; }

  // --- The demo --------------------------------------------------------------
  // The rules' own demo, the game on the board replayed from its start:
  // the number of moves it replays, with the board put at the start.
  // Nothing: the demo plays the demo file.
  virtual std::optional<std::size_t> demo_begin() { return std::nullopt; }
  // The next move of the rules' own demo; false when it has run out.
  virtual bool demo_zet() { return false; }
};

}  // namespace ruitbord
