#pragma once
// A game of standard chess as it is played: its starting position, its
// moves, how far along them the board stands (undo and redo walk along
// them) and how it ended.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chess/game_end.h"
#include "chess/position.h"

namespace ruitbord {

// Why a game of standard chess ended.
enum class Einde {
  schaakmat,    // the side to move is mated
  pat,          // stalemate
  materiaal,    // neither side can mate
  herhaling,    // the position stood there three times
  vijftig,      // fifty moves without a capture or a pawn move
  opgegeven,    // a player resigned
  afgesproken,  // the players agreed a draw
  tijd,         // the loser's time ran out
  tijd_remise,  // a side's time ran out, and the other side cannot mate
};

struct Uitslag {
  Einde einde;
  std::optional<chess::Color> winnaar;  // nothing for a draw
  // As PGN writes it: "1-0", "0-1" or "1/2-1/2".
  std::string pgn() const;
  bool operator==(const Uitslag&) const = default;
};

class Schaakpartij {
 public:
  Schaakpartij() { begin(chess::Position::start()); }

  // A new game from `start`: no moves, no result.
  void begin(const chess::Position& start);
  // Plays a legal move at the current position; moves that were taken
  // back are gone, and so is a result.
  void speel(chess::Move m);
  // One move back or forward; false when there is none.
  bool terug();
  bool vooruit();

  const chess::Position& stand() const { return standen_[nu_]; }
  const chess::Position& beginstand() const { return standen_.front(); }
  // The moves up to the board's position.
  std::vector<chess::Move> zetten() const { return {zetten_.begin(), zetten_.begin() + static_cast<long>(nu_)}; }
  std::size_t gespeeld() const { return nu_; }
  // Every move, those taken back included.
  const std::vector<chess::Move>& alle_zetten() const { return zetten_; }
  bool kan_vooruit() const { return nu_ < zetten_.size(); }
  // The last move played, if any.
  std::optional<chess::Move> laatste() const;
  // The SAN of every move up to the board's position.
  std::vector<std::string> notatie() const;
  // The keys of every position up to the board's, for repetitions.
  std::vector<std::uint64_t> sleutels() const;

  // How the game ended: set by the position itself (mate, stalemate, the
  // draws that are declared at once) or by the players.
  const std::optional<Uitslag>& uitslag() const { return uitslag_; }
  void beslis(Uitslag u) { uitslag_ = u; }
  // The ending the position itself makes, if any.
  std::optional<Uitslag> einde_van_stand() const;

  // The game's PGN tags, kept from an opened file (Event, Site, ...).
  std::vector<std::pair<std::string, std::string>> tags;

 private:
  std::vector<chess::Position> standen_;  // the start, then one after each move
  std::vector<chess::Move> zetten_;
  std::size_t nu_ = 0;
  std::optional<Uitslag> uitslag_;
};

}  // namespace ruitbord
