/*
 * Plays an engine's principal variation out on a copy of the given position, writing each move in
 * SAN before playing it, so that every move is read and written in the position it is played from.
 * Both functions return the moves converted so far as soon as a word does not read as a move or
 * kMaxPvMoves are kept.
 */
#include "engine/pv_san.h"

#include <optional>

#include "chess/san.h"
#include "chess/uci.h"
#include "engine/line_text.h"

namespace ruitbord::engine {

namespace {

// "12.", "12...", "...": a move number, or the dots of Black's move.
bool move_number(const std::string& w) {
  std::size_t i = 0;
  while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
  // "12" and "e4." fail: any digits must be followed by a dot, and nothing but dots may come after
  // it.
  if (i == w.size() || w[i] != '.') return false;
  return w.find_first_not_of('.', i) == std::string::npos;
}

}  // namespace

std::vector<std::string> pv_to_san(const chess::Position& pos, const std::vector<std::string>& moves) {
  std::vector<std::string> san;
  chess::Position p = pos;
  for (const std::string& text : moves) {
    if (san.size() == kMaxPvMoves) break;
    const std::optional<chess::Move> m = chess::read_uci(p, text);
    if (!m) break;
    san.push_back(chess::write_san(p, *m));
    p.play(*m);
  }
  return san;
}

std::vector<std::string> cecp_pv_to_san(const chess::Position& pos, const std::vector<std::string>& words) {
  std::vector<std::string> san;
  chess::Position p = pos;
  for (const std::string& text : words) {
    if (san.size() == kMaxPvMoves) break;
    if (move_number(text)) continue;
    // Coordinate syntax is tested first, so a word like "e2e4" never goes to the SAN reader.
    std::optional<chess::Move> m = is_long_algebraic(text) ? chess::read_uci(p, text) : chess::read_san(p, text);
    if (!m) break;
    san.push_back(chess::write_san(p, *m));
    p.play(*m);
  }
  return san;
}

}  // namespace ruitbord::engine
