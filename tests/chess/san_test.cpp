// SAN and long algebraic notation: writing a move in each of its forms, and
// reading what other programs write.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/san.h"
#include "chess/uci.h"

namespace ruitbord::chess {
namespace {

// Reads a FEN for a test. If the FEN does not read, the failure is recorded and the start position
// is returned instead, so the caller's checks still run.
Position at(const char* fen) {
  const FenRead read = read_fen(fen);
  // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
  // returning void.
  EXPECT_TRUE(read.position) << fen << ": " << read.error;
  return read.position.value_or(Position::start());
}

TEST(San, WritesEveryForm) {
  const struct {
    const char* fen;
    const char* uci;
    const char* san;
  } kCases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
      {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "e8c8", "O-O-O+"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
      {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", "e8=Q"},
      {"4r3/5Pk1/8/8/8/8/8/4K3 w - - 0 1", "f7e8n", "fxe8=N+"},
      {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8#"},
      // Two knights reach d2: the file tells them apart; two rooks on one
      // file: the rank; three queens: the whole square.
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/R7/8/8/8/8/8/R3K3 w - - 0 1", "a1a4", "R1a4"},
      {"1k6/8/8/8/Q3p2Q/8/8/K6Q w - - 0 1", "h4e4", "Qh4xe4"},
      // A pinned knight does not count as a second one.
      {"4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1", "b1c3", "Nc3"},
  };
  // Each case makes a full round trip: UCI text to a move, back to the same UCI text, then to SAN,
  // and that SAN back to the same move.
  for (const auto& c : kCases) {
    const Position pos = at(c.fen);
    const auto move = read_uci(pos, c.uci);
    ASSERT_TRUE(move) << c.fen << " " << c.uci;
    EXPECT_EQ(write_uci(*move), c.uci);
    EXPECT_EQ(write_san(pos, *move), c.san) << c.fen << " " << c.uci;
    // read_san returns an optional, so this passes only if it finds exactly this move, not merely
    // some move.
    EXPECT_EQ(read_san(pos, c.san), move) << c.fen << " " << c.san;
  }
}

// Each case checks a loose spelling that should still be accepted, or one that should be refused,
// where an empty uci means the SAN must not read.
TEST(San, ReadsWhatOtherProgramsWrite) {
  const struct {
    const char* fen;
    const char* san;
    const char* uci;  // empty: refused
  } kCases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0", "e1g1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0-0", "e1c1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O-O+", "e1c1"},
      {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e8Q", "e7e8q"},
      {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e8=N+", "e7e8n"},
      {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e8q", "e7e8q"},
      {"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", "e8", ""},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Nf3!?", "g1f3"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4+", "e2e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2-e4", "e2e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Ng1f3", "g1f3"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "exf6e.p.", "e5f6"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e5", ""},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "O-O", ""},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Kf3", ""},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", ""},  // which knight?
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "", ""},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Zz9", ""},
  };
  for (const auto& c : kCases) {
    const auto move = read_san(at(c.fen), c.san);
    // A refused read is written as "", so it matches the empty uci of the refusal cases.
    EXPECT_EQ(move ? write_uci(*move) : "", c.uci) << c.fen << " " << c.san;
  }
}

// Covers every legal move of three busy positions with castling rights and pawns on the seventh
// rank, so every form of move written by write_san must read back through read_san.
TEST(San, EveryLegalMoveReadsBackFromItsSan) {
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                          "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"}) {
    const Position pos = at(fen);
    for (Move m : legal_moves(pos)) {
      EXPECT_EQ(read_san(pos, write_san(pos, m)), m) << fen << " " << write_uci(m);
      EXPECT_EQ(read_uci(pos, write_uci(m)), m) << fen << " " << write_uci(m);
    }
  }
}

// legal_destinations gives a bitboard of the squares the piece on one square may legally reach.
// Squares are numbered file + 8 * rank from a1 = 0; for example d5 is 3 + 8 * 4 = 35.
TEST(LegalDestinations, ThePieceOnASquare) {
  const Position kiwipete = at("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  // Builds the expected bitboard by OR-ing bit() of each listed square.
  const auto squares = [](std::initializer_list<Square> list) {
    Bitboard b = 0;
    for (Square s : list) b |= bit(s);
    return b;
  };
  // e1 = 4; castling shows up as the king's own destinations g1 = 6 and c1 = 2.
  EXPECT_EQ(legal_destinations(kiwipete, 4), squares({3, 5, 6, 2}));        // king: d1 f1 g1 c1
  EXPECT_EQ(legal_destinations(kiwipete, 35), squares({43, 44}));           // pawn d5: d6 xe6
  // 60 is e8; Black's piece gives nothing while White is to move.
  EXPECT_EQ(legal_destinations(kiwipete, 60), 0u);                          // Black's king
  EXPECT_EQ(legal_destinations(kiwipete, 20), 0u);                          // an empty square
  const Position pinned = at("4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1");
  // The knight on e2 (12) stands between the king on e1 and the rook on e7, so any move it makes
  // would leave the king in check.
  EXPECT_EQ(legal_destinations(pinned, 12), 0u);  // the e2 knight is pinned
}

}  // namespace
}  // namespace ruitbord::chess
