#pragma once
// The lines the program sends to a CECP engine, each ending in a line feed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"

namespace ruitbord::engine::cecp {

inline constexpr std::string_view kXboard = "xboard\n";
inline constexpr std::string_view kProtover = "protover 2\n";
inline constexpr std::string_view kNew = "new\n";
inline constexpr std::string_view kForce = "force\n";
inline constexpr std::string_view kGo = "go\n";
inline constexpr std::string_view kPost = "post\n";
inline constexpr std::string_view kNoPost = "nopost\n";
inline constexpr std::string_view kHard = "hard\n";
inline constexpr std::string_view kEasy = "easy\n";
inline constexpr std::string_view kQuit = "quit\n";

// "accepted san", "rejected usermove". Nothing for a name that is no
// feature's (letters, digits and underscores).
std::optional<std::string> accepted(std::string_view feature);
std::optional<std::string> rejected(std::string_view feature);

// "setboard FEN", for an engine that said setboard=1.
std::string setboard(const chess::Position& pos);
// The same position for an engine without setboard: "edit", "#", the
// white pieces ("Ke1", "Pe2" ...), "c", the black pieces, ".". The side to
// move follows from the moves sent after it; edit mode knows no side.
std::vector<std::string> edit(const chess::Position& pos);

// "usermove e2e4" when the engine asked for usermove=1, else "e2e4".
std::string user_move(chess::Move m, bool usermove);

// "level 40 5 0", "level 0 2:30 2": moves per session (0: the whole game),
// the base time and the increment in whole seconds.
std::string level(int moves_per_session, std::int64_t base_seconds, std::int64_t increment_seconds);
std::string st(std::int64_t seconds);
std::string sd(int plies);
// The engine's and its opponent's clock, in centiseconds (0 when below).
std::string time(std::int64_t centiseconds);
std::string otim(std::int64_t centiseconds);
std::string ping(std::int64_t number);

}  // namespace ruitbord::engine::cecp
