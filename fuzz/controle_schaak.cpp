// The readers of standard chess, in memory: FEN and PGN.
#include <optional>
#include <string>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/pgn.h"
#include "chess/san.h"
#include "controle.h"

namespace ruitbord::fuzz {

namespace {

using namespace chess;

// The position reads back alike from its FEN, hash and all.
void require_fen_round_trip(const Position& pos) {
  const std::string fen = write_fen(pos);
  const FenRead weer = read_fen(fen);
  eis(weer.position.has_value(), "a position writes a FEN that reads again");
  eis(*weer.position == pos, "a FEN written reads to the same position");
  eis(weer.position->key() == pos.key(), "a FEN written reads to the same hash");
  eis(write_fen(*weer.position) == fen, "a FEN read and written again stays alike");
}

}  // namespace

void controleer_fen(std::string_view bytes) {
  const FenRead read = read_fen(bytes);
  eis(read.position.has_value() == read.error.empty(), "a FEN gives a position or a reason, not both");
  eis(read.position.has_value() || read.notes.empty(), "a refused FEN has a reason and no notes");
  if (!read.position) return;
  require_fen_round_trip(*read.position);
  for (Move m : legal_moves(*read.position)) {
    const Position after = read.position->after(m);
    eis(!after.attacked(after.king_square(~after.side_to_move()), after.side_to_move()),
        "a legal move does not leave its own king in check");
    require_fen_round_trip(after);
    eis(read_san(*read.position, write_san(*read.position, m)) == m, "a move's SAN reads back to the move");
  }
}

void controleer_pgn(std::string_view bytes) {
  const PgnRead read = read_pgn(bytes);
  if (read.error && read.error->kind != PgnError::Kind::game) {
    eis(read.games.empty() && read.entries.empty(), "a file refused whole gives no games");
    eis(read.error->line >= 1, "a fault names a line");
    return;
  }
  // Every game of the file is listed in order, within the file, read or
  // with its fault; the first fault is the file's.
  std::size_t read_games = 0, end = 0;
  std::optional<PgnError> first;
  for (const PgnEntry& e : read.entries) {
    eis(end <= e.begin && e.begin <= e.end && e.end <= bytes.size(), "a game's bytes lie in order within the file");
    end = e.end;
    eis(e.game.has_value() != e.error.has_value(), "a game is read or has its fault, not both");
    if (e.game) eis(*e.game == read_games++, "the games read are counted in the file's order");
    if (e.error) {
      eis(e.error->line >= e.line && e.error->line >= 1, "a fault names a line of its game");
      eis(e.error->game == int(&e - read.entries.data()) + 1, "a fault names its game");
      if (!first) first = e.error;
    }
  }
  eis(read_games == read.games.size(), "every game read is listed");
  eis(read.error.has_value() == first.has_value() && (!first || first->game == read.error->game),
      "the file's fault is its first game's fault");
  // The round trip of the first games: a file of thousands of tiny games
  // would otherwise spend the fuzzer's time on writing them again.
  constexpr std::size_t kRoundTrips = 16;
  for (const PgnGame& game : read.games) {
    if (std::size_t(&game - read.games.data()) >= kRoundTrips) break;
    Position pos = game.start;
    for (Move m : game.moves) {
      eis(legal_moves(pos).contains(m), "every move of a game read is legal");
      pos.play(m);
    }
    const std::string written = write_pgn(game);
    // The movetext in lines shorter than 80; a tag keeps its value on its line.
    std::size_t line = 0;
    for (std::size_t i = written.find("\n\n"); i < written.size(); ++i) {
      line = written[i] == '\n' ? 0 : line + 1;
      eis(line < 80, "a written game's movetext has lines shorter than 80 characters");
    }
    const PgnRead again = read_pgn(written);
    eis(!again.error && again.games.size() == 1, "a written game reads again");
    const PgnGame& g = again.games.front();
    eis(g.moves == game.moves && g.start == game.start && g.result == game.result,
        "a written game reads back to the same moves, start and result");
    eis(write_pgn(g) == written, "a game read and written again stays alike");
  }
}

}  // namespace ruitbord::fuzz
