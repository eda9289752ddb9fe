#pragma once
// Standard algebraic notation: "e4", "Nbd7", "exd6", "e8=Q+", "O-O-O", "Qh7#".
#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace ruitbord::chess {

// The SAN of a legal move of `pos`, with its check or mate mark.
std::string write_san(const Position& pos, Move m);

// The legal move that a SAN names, read as PGN readers must read what other
// programs write: "0-0" for "O-O", check marks missing or too many, "e8Q"
// without "=", annotations glued on ("Nf3!?"), a from-square given in full
// ("Ng1f3", "e2-e4"). Nothing when no legal move, or more than one, fits.
std::optional<Move> read_san(const Position& pos, std::string_view text);

}  // namespace ruitbord::chess
