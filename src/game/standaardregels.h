#pragma once
// Standard chess as the game's commands ask the rules: legal moves only,
// check, mate, stalemate and the draws declared at once, promotion, en
// passant, castling on both sides, undo and redo along the game. The
// position of the chess core is the truth; the board's piece codes and the
// screen follow it after every change.
#include <functional>
#include <optional>
#include <vector>

#include "chess/position.h"
#include "game/scherm.h"
#include "game/schaakpartij.h"
#include "game/spelregels.h"

namespace ruitbord {

class Niveaus;

class StandaardRegels : public Spelregels {
 public:
  StandaardRegels(Spel& spel, Scherm& scherm, const Niveaus& niveaus)
      : s(spel), scherm_(scherm), niveaus_(niveaus) {}

  void beginstand(Spel& spel) const override;
  bool is_beginbord(const Bord& b) const override;
  bool onbespeeld(const Spel& spel) const override;
  std::string naam_van_veld(int veld) const override;
  bool volgt_op(const Bord& voor, const Bord& na, Kleur kant) const override;

  Keuze kies(int veld) const override;
  void gekozen() override;
  bool kiest_opnieuw(int veld) const override;
  std::optional<Kleur> promotie_te_kiezen(int van, int naar) const override;
  bool toegestaan() override;
  Zetuitslag plaats() override;
  Proefzet proefzet(int van, int naar) const override;
  void antwoord() override;
  Tekst weigering() const override { return weigering_; }
  Tekst beurttekst(Kleur k) const override;

  // The king's side castle, from the king's home square (e1 and e8 are D1
  // and D8 on this board).
  int rokadeveld(Kleur k) const override { return k == Kleur::wit ? 41 : 48; }
  bool is_koning(Kleur k, int veld) const override;
  bool mag_rokeren(Kleur k, int K) const override;
  Rokadevelden rokeer(Kleur k, int K) override;
  bool rokade_genoteerd() const override { return true; }
  bool rokade_is_zet() const override { return true; }

  std::optional<int> terugnemen() override;
  bool opnieuw() override;
  std::optional<std::size_t> demo_begin() override;
  bool demo_zet() override;

  // --- Standard chess's own ---------------------------------------------------
  const Schaakpartij& partij() const { return partij_; }
  // A game put on the board as it stands (a pasted FEN, an opened PGN
  // game), shown with its move list and marks. The side to move follows.
  void neem_partij(Schaakpartij partij);
  // The game ends by the players: side k resigns, or both agree a draw.
  void opgeven(Kleur k);
  void remise();
  // Side k's time ran out: k loses, or the game is drawn when the other
  // side cannot mate.
  void tijd_om(Kleur k);
  // The computer takes a draw when it has less material.
  bool computer_neemt_remise() const;
  // The side the computer plays in a single-player game (Black unless an
  // engine takes White): undo and redo go back to the player's turn.
  void zet_computerkant(Kleur k) { computerkant_ = k; }
  Kleur computerkant() const { return computerkant_; }

  // What changed the game: a new one begun (New, or a game put on the
  // board: an opened or pasted one), a move played, or anything else (undo,
  // redo, its end by the players).
  enum class Wijziging { nieuw, zet, anders };
  // Called after every change of the game, once the screen shows it. The
  // clocks and an engine follow the game this way.
  void bij_wijziging(std::function<void(Wijziging)> f) { bij_wijziging_ = std::move(f); }
  bool uit() const { return partij_.uitslag().has_value(); }
  // The legal move van -> naar (board squares) with its promotion piece
  // (a queen when none is given); nothing when it is not legal.
  std::optional<chess::Move> zet(int van, int naar, std::optional<Soort> promotie) const;

  // Who follows the position shown: each is called after every change of
  // it (a move, undo, redo, a new game, a game put on the board, the demo's
  // replay).
  void volg_stand(std::function<void()> volger) { volgers_.push_back(std::move(volger)); }
  // Marks move m on the board as the hint, until the position changes.
  void toon_hint(chess::Move m);

 private:
  // The position shown changed: the followers hear of it.
  void stand_gewijzigd() const;
  // Plays a legal move and shows it: the board, its list entry, the marks
  // and, when it ends the game, the box that says how.
  void speel(chess::Move m);
  // Brings the board's codes, the pictures and the counters in line with
  // the position.
  void toon_stand();
  // The whole game anew, after undo, redo or a game put on the board (w:
  // nieuw): the position, the side to move, the move list and the marks.
  void toon_partij(Wijziging w = Wijziging::anders);
  void toon_zetlijst();
  // One move's entry: voor, the position it was played in.
  void in_zetlijst(const chess::Position& voor, const std::string& san, bool eerste);
  void toon_markeringen();
  void toon_uitslag();
  // The side to move of the position, as the game state keeps it.
  void beurt_volgt();

  Spel& s;
  Scherm& scherm_;
  const Niveaus& niveaus_;
  // The game as played on s. beginstand() starts it again when it sets up
  // s itself, which it may do while const (a new game).
  mutable Schaakpartij partij_;
  Tekst weigering_{Tekstsoort::kan_niet};
  std::vector<chess::Move> demozetten_;  // the game the demo replays
  std::size_t demostap_ = 0;
  Kleur computerkant_ = Kleur::zwart;
  std::function<void(Wijziging)> bij_wijziging_;
  void gewijzigd(Wijziging w) const {
    if (bij_wijziging_) bij_wijziging_(w);
  }
  mutable std::optional<chess::Move> hint_;  // gone with the position it was for
  std::vector<std::function<void()>> volgers_;
};

// The board's piece codes for a position of standard chess.
void zet_stukken(Spel& spel, const chess::Position& pos);

}  // namespace ruitbord
