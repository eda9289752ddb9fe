/*
 * Stores the game as positions, one more than the moves, with nu_ indexing the one on the board;
 * undo and redo only move nu_, while speel cuts off everything past it before appending. Each of
 * speel, terug and vooruit clears the result, and begin also clears the tags.
 */
#include "game/schaakpartij.h"

#include "chess/san.h"

namespace ruitbord {

std::string Uitslag::pgn() const {
  if (!winnaar) return "1/2-1/2";
  return *winnaar == chess::white ? "1-0" : "0-1";
}

void Schaakpartij::begin(const chess::Position& start) {
  standen_.assign(1, start);
  zetten_.clear();
  nu_ = 0;
  uitslag_.reset();
  tags.clear();
}

void Schaakpartij::speel(chess::Move m) {
  // E.g. with three moves stored and nu_ at 1, positions shrink to 2 and moves to 1, dropping the
  // two moves taken back.
  standen_.resize(nu_ + 1);
  zetten_.resize(nu_);
  standen_.push_back(standen_.back().after(m));
  zetten_.push_back(m);
  ++nu_;
  uitslag_.reset();
}

bool Schaakpartij::terug() {
  if (nu_ == 0) return false;
  --nu_;
  uitslag_.reset();
  return true;
}

bool Schaakpartij::vooruit() {
  if (!kan_vooruit()) return false;
  ++nu_;
  uitslag_.reset();
  return true;
}

std::optional<chess::Move> Schaakpartij::laatste() const {
  if (nu_ == 0) return std::nullopt;
  return zetten_[nu_ - 1];
}

std::vector<std::string> Schaakpartij::notatie() const {
  std::vector<std::string> uit;
  uit.reserve(nu_);
  // SAN is written from the position before each move, which is standen_[i] for move i.
  for (std::size_t i = 0; i < nu_; ++i) uit.push_back(chess::write_san(standen_[i], zetten_[i]));
  return uit;
}

std::vector<std::uint64_t> Schaakpartij::sleutels() const {
  std::vector<std::uint64_t> uit;
  uit.reserve(nu_ + 1);
  // Inclusive of nu_, so the board's own position is among the nu_ + 1 keys.
  for (std::size_t i = 0; i <= nu_; ++i) uit.push_back(standen_[i].key());
  return uit;
}

std::optional<Uitslag> Schaakpartij::einde_van_stand() const {
  const auto keys = sleutels();
  const chess::Position& p = stand();
  switch (chess::ending(p, keys)) {
    case chess::Ending::none: return std::nullopt;
    // The side to move is the one mated, so the winner is the other colour.
    case chess::Ending::checkmate: return Uitslag{Einde::schaakmat, ~p.side_to_move()};
    case chess::Ending::stalemate: return Uitslag{Einde::pat, std::nullopt};
    case chess::Ending::insufficient_material: return Uitslag{Einde::materiaal, std::nullopt};
    case chess::Ending::threefold_repetition: return Uitslag{Einde::herhaling, std::nullopt};
    case chess::Ending::fifty_moves: return Uitslag{Einde::vijftig, std::nullopt};
  }
  return std::nullopt;
}

}  // namespace ruitbord
