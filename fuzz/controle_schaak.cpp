// The readers of standard chess, in memory: FEN and PGN.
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
  if (read.error) {
    eis(read.error->game == int(read.games.size()) + 1, "a fault names the game after those read");
    eis(read.error->line >= 1, "a fault names a line");
  }
  for (const PgnGame& game : read.games) {
    Position pos = game.start;
    for (Move m : game.moves) {
      eis(legal_moves(pos).contains(m), "every move of a game read is legal");
      pos.play(m);
    }
    const std::string written = write_pgn(game);
    // The movetext in lines of at most 80; a tag keeps its value on its line.
    std::size_t line = 0;
    for (std::size_t i = written.find("\n\n"); i < written.size(); ++i) {
      line = written[i] == '\n' ? 0 : line + 1;
      eis(line <= 80, "a written game's movetext has lines of at most 80 characters");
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
