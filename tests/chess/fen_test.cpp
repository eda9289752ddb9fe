// FEN: what reads writes back alike; what cannot be a position of chess is
// refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/pgn.h"

namespace ruitbord::chess {
namespace {

// Each FEN is already in the form write_fen produces, so reading and writing back must give the
// same text: the start, a busy middlegame, a live en passant square, a pinned pawn, and clocks of
// 12 and 40.
TEST(Fen, ReadsAndWritesBackAlike) {
  const char* kFens[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
      "8/8/8/8/k2Pp2Q/8/8/3K4 b - - 0 1",  // the pawn may not take: pinned on the rank
      "4k3/8/8/8/8/8/8/R3K2R b KQ - 12 40",
  };
  for (const char* fen : kFens) {
    // A refused text gives no position and a reason in `error`, which is printed when the
    // assertion stops the test.
    const FenRead read = read_fen(fen);
    ASSERT_TRUE(read.position) << fen << ": " << read.error;
    EXPECT_EQ(write_fen(*read.position), fen);
  }
  // The start text must give exactly Position::start(), compared as whole positions rather than as
  // text.
  EXPECT_EQ(read_fen(kStartFen).position, Position::start());
}

// An en passant square is written back only when some legal capture uses it; otherwise it becomes
// '-'.
TEST(Fen, KeepsTheEnPassantSquareOnlyWhereATakeIsLegal) {
  const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      // No black pawn beside e4: nothing to take.
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"},
      // The clocks may be left out.
      {"8/8/8/8/k2Pp3/8/8/3K4 b - d3", "8/8/8/8/k2Pp3/8/8/3K4 b - d3 0 1"},
      // Taking would uncover the queen's check along the rank.
      {"8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", "8/8/8/8/k2Pp2Q/8/8/3K4 b - - 0 1"},
  };
  for (const auto& c : kCases) {
    // Each input must be accepted; only its written form changes.
    const FenRead read = read_fen(c.in);
    ASSERT_TRUE(read.position) << c.in << ": " << read.error;
    EXPECT_EQ(write_fen(*read.position), c.out);
  }
}

// The exact reasons are compared, so new wording or a change in which check runs first fails here:
// '9' is a bad piece letter rather than an overlong rank, an empty text has no fields, and a
// newline before a seventh token still counts as a separator.
TEST(Fen, RefusesWhatIsNoPositionWithTheReason) {
  const struct {
    const char* fen;
    const char* reason;
  } kCases[] = {
      {"", "a FEN has 6 fields (or 4 without the clocks)"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x", "a FEN has 6 fields (or 4 without the clocks)"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "bad piece letter 'X'"},
      {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rank 7 does not hold 8 squares"},
      {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "bad piece letter '9'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1", "rank 1 does not hold 8 squares"},
      {"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "fewer than 8 ranks"},
      {"8/8/8/8/8/8/8/8/K6k w - - 0 1", "more than 8 ranks"},
      {"8/8/8/8/8/8/8/K7 w - - 0 1", "Black must have exactly one king"},
      {"k7/8/8/8/8/8/8/K6K w - - 0 1", "White must have exactly one king"},
      {"k6P/8/8/8/8/8/8/K7 w - - 0 1", "a pawn on the first or last rank"},
      {"k7/8/8/8/8/8/8/K6p b - - 0 1", "a pawn on the first or last rank"},
      {"k7/8/8/8/8/8/8/K7 x - - 0 1", "the side to move is not w or b"},
      {"k6R/8/8/8/8/8/8/K7 w - - 0 1", "the side not to move is in check"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqX - 0 1", "bad castling letter 'X'"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKq - 0 1", "castling letter 'K' twice"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", "bad en passant square"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1", "impossible en passant square e3"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq e3 0 1", "impossible en passant square e3"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1", "bad halfmove clock"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "bad halfmove clock"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1x", "bad move number"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 -1", "bad move number"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n2", "a FEN has 6 fields (or 4 without the clocks)"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KI - 0 1", "bad castling letter 'I'"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w HH - 0 1", "castling letter 'H' twice"},
      // No game reaches these; the first has 263 legal moves.
      {"QQQQQQnk/Q4Qnn/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - - 0 1", "White has more than 16 pieces"},
      {"QQQQQQQQ/PPPPPPPP/8/8/8/8/8/k1K4Q b - - 0 1", "White has more than 16 pieces"},
      {"k7/pppppppp/p7/8/8/8/8/K7 w - - 0 1", "Black has more than 8 pawns"},
      {"k7/8/8/8/8/8/PPPPPPPP/KQQ5 w - - 0 1", "White has more promoted pieces than missing pawns"},
      {"k7/8/8/8/8/8/PPPPPPP1/KRRRNNN1 w - - 0 1", "White has more promoted pieces than missing pawns"},
      {"k1b1b3/pppppppp/8/8/8/8/8/K7 w - - 0 1", "Black has more promoted pieces than missing pawns"},
      {"k3r3/8/8/b7/8/3n4/8/4K3 w - - 0 1", "more than two pieces give check"},
      {"k7/8/8/8/8/3n1n2/8/4K3 w - - 0 1", "a double check no move can give"},
      {"k7/8/8/8/8/5n2/3p4/4K3 w - - 0 1", "a double check no move can give"},
      {"k7/8/8/8/8/8/8/r3K2r w - - 0 1", "a double check no move can give"},
      {"k7/8/8/3p4/r3K3/8/8/8 w - d6 0 1", "a double check after a pawn's double step"},
      {"k7/8/8/3p4/8/8/8/r3K3 w - d6 0 1", "a check a pawn's double step cannot give"},
  };
  for (const auto& c : kCases) {
    const FenRead read = read_fen(c.fen);
    // A refused text must return no position as well as the expected reason.
    EXPECT_FALSE(read.position) << c.fen;
    EXPECT_EQ(read.error, c.reason) << c.fen;
  }
}

// Lenient inputs: a missing move number or 0 becomes 1, line ends after the text are dropped, rook
// files for castling (HAha) become KQkq, and each right that cannot apply is dropped with a note.
TEST(Fen, ReadsWhatOtherProgramsWriteAndNotesWhatItLeavesOut) {
  const struct {
    const char* in;
    const char* out;
    // Every castling right read_fen dropped, one note each, in the order the text gives them.
    std::vector<std::string> notes;
  } kCases[] = {
      // The move number alone left out; a move number of 0.
      {"8/8/8/8/8/8/8/K6k w - - 0", "8/8/8/8/8/8/8/K6k w - - 0 1", {}},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {}},
      // A line end after the text.
      {"4k3/8/8/8/8/8/8/4K3 w - - 3 7\n", "4k3/8/8/8/8/8/8/4K3 w - - 3 7", {}},
      {"4k3/8/8/8/8/8/8/4K3 b - - 3 7\r\n", "4k3/8/8/8/8/8/8/4K3 b - - 3 7", {}},
      // The rooks' files for the castling rights.
      {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}},
      {"r3k2r/8/8/8/8/8/8/R3K2R b Hq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", {}},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KCq - 0 1",
       "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1",
       {"castling right 'C' left out: only the rooks of the a- and h-files castle"}},
      // Rights without their king and rook.
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w Qkq - 0 1",
       {"castling right 'K' left out: its king and rook are not on their home squares"}},
      {"rnbq1bnr/ppppkppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       "rnbq1bnr/ppppkppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1",
       {"castling right 'k' left out: its king and rook are not on their home squares",
        "castling right 'q' left out: its king and rook are not on their home squares"}},
      // Positions that may arise: two bishops on light squares with a pawn
      // gone; double checks a move can give; checks a double step gives.
      {"k1b1b3/ppppppp1/8/8/8/8/8/K7 w - - 0 1", "k1b1b3/ppppppp1/8/8/8/8/8/K7 w - - 0 1", {}},
      {"k3r3/8/8/b7/8/8/8/4K3 w - - 0 1", "k3r3/8/8/b7/8/8/8/4K3 w - - 0 1", {}},
      {"k7/8/8/8/8/3n4/8/4r1K1 w - - 0 1", "k7/8/8/8/8/3n4/8/4r1K1 w - - 0 1", {}},
      {"k7/8/8/3p4/4K3/8/8/8 w - d6 0 1", "k7/8/8/3p4/4K3/8/8/8 w - - 0 1", {}},
      {"k1b5/8/4K3/3p4/8/8/8/8 w - d6 0 1", "k1b5/8/4K3/3p4/8/8/8/8 w - - 0 1", {}},
  };
  for (const auto& c : kCases) {
    const FenRead read = read_fen(c.in);
    ASSERT_TRUE(read.position) << c.in << ": " << read.error;
    EXPECT_EQ(write_fen(*read.position), c.out);
    // Notes are compared as a whole list, so their count and order matter as well as their text.
    EXPECT_EQ(read.notes, c.notes) << c.in;
  }
}

// The FEN tag of a PGN game is read by the same rules.
TEST(Fen, ThePgnFenTagIsReadLikeAnyFen) {
  // Two games: the first has file-letter castling rights and move number 0, the second a FEN no
  // game can reach.
  const PgnRead read = read_pgn(
      "[Event \"a\"]\n[SetUp \"1\"]\n[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 0\"]\n\n1. O-O O-O-O *\n\n"
      "[Event \"b\"]\n[SetUp \"1\"]\n[FEN \"QQQQQQnk/Q4Qnn/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - - 0 1\"]\n\n1. Qa3 *\n");
  // The game with the refused FEN tag is not kept.
  ASSERT_EQ(read.games.size(), 1u);
  // The FEN tag gets read_fen's normalising: HAha to KQkq and move number 0 to 1.
  EXPECT_EQ(write_fen(read.games[0].start), "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  // Both castlings of the first game are read as moves.
  EXPECT_EQ(read.games[0].moves.size(), 2u);
  ASSERT_TRUE(read.error);
  // Games are counted from 1, so 2 is the second game.
  EXPECT_EQ(read.error->game, 2);
  // The reason is read_fen's own, after a prefix naming the FEN tag.
  EXPECT_EQ(read.error->reason, "the FEN tag is not a legal position: White has more than 16 pieces");
}

TEST(Fen, SamePositionsHashAlike) {
  // The knights go out and come back: the same position, the same key.
  Position p = Position::start();
  const auto key = p.key();
  // Squares count from a1 as 0, so 6 to 21 is Ng1-f3 and 62 to 45 is Ng8-f6; four moves bring back
  // the start with White to move.
  for (Move m : {Move(6, 21), Move(62, 45), Move(21, 6), Move(45, 62)}) p.play(m);
  EXPECT_EQ(p.key(), key);
  // Clocks of 7 and 9 leave the key unchanged, so the clocks are not part of it.
  EXPECT_EQ(read_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 7 9").position->key(), key);
  // The side to move is part of the key.
  EXPECT_NE(read_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1").position->key(), key);
  // So are the castling rights: dropping Q changes it.
  EXPECT_NE(read_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kkq - 0 1").position->key(), key);
}

}  // namespace
}  // namespace ruitbord::chess
