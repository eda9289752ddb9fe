#pragma once
// An engine's principal variation as players read it: SAN, played out from
// the position the engine was given. The engine's words are checked only
// here, by the chess core; the first move that is not legal ends the line,
// and so does the move past kMaxPvMoves.
#include <string>
#include <vector>

#include "chess/position.h"
#include "engine/line_text.h"

namespace ruitbord::engine {

// UCI: long algebraic moves ("e2e4", "e7e8q"). The SAN of the legal prefix.
std::vector<std::string> pv_to_san(const chess::Position& pos, const std::vector<std::string>& moves);

// CECP thinking output is free text: coordinate moves or SAN, with move
// numbers ("12.", "12...", "...") between them, which are passed over.
std::vector<std::string> cecp_pv_to_san(const chess::Position& pos, const std::vector<std::string>& words);

}  // namespace ruitbord::engine
