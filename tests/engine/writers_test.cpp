// The lines the program sends, and the cutting of an engine's bytes into
// lines.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/uci.h"
#include "engine/cecp_write.h"
#include "engine/line_reader.h"
#include "engine/uci_write.h"

namespace ruitbord::engine {
namespace {

TEST(Writers, WriteTheCommandsAsTheEnginesReadThem) {
  const chess::Position start = chess::Position::start();
  // read_uci returns something that must be dereferenced, and the move is applied with after().
  const chess::Position after_e4 = start.after(*chess::read_uci(start, "e2e4"));
  const chess::Move e7e5 = *chess::read_uci(after_e4, "e7e5");
  // Each case pairs what a writer produced with the exact text expected. From the start position,
  // position says startpos; any other position is written as a FEN. Negative times are written as
  // 0, and depth 0 as depth 1. level writes seconds as whole minutes or minutes:seconds, so 300
  // gives 5, 150 gives 2:30 and 65 gives 1:05.
  const struct {
    std::string written, expected;
  } kCases[] = {
      {uci::position(start, {}), "position startpos\n"},
      {uci::position(start, {*chess::read_uci(start, "e2e4")}), "position startpos moves e2e4\n"},
      {uci::position(after_e4, {e7e5}),
       "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1 moves e7e5\n"},
      {uci::go({60000, 59000, 2000, 2000}), "go wtime 60000 btime 59000 winc 2000 binc 2000\n"},
      {uci::go({-15, 1, 0, 0}), "go wtime 0 btime 1 winc 0 binc 0\n"},
      {uci::go_nodes(5000), "go nodes 5000\n"},
      {uci::go_movetime(250), "go movetime 250\n"},
      {uci::go_depth(0), "go depth 1\n"},
      {*uci::set_option("Skill Level", "5"), "setoption name Skill Level value 5\n"},
      {*uci::set_option("Clear Hash"), "setoption name Clear Hash\n"},
      {*uci::set_option("UCI_LimitStrength", "true"), "setoption name UCI_LimitStrength value true\n"},
      {cecp::setboard(after_e4), "setboard rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1\n"},
      {cecp::user_move(e7e5, true), "usermove e7e5\n"},
      {cecp::user_move(e7e5, false), "e7e5\n"},
      {cecp::level(40, 300, 0), "level 40 5 0\n"},
      {cecp::level(0, 150, 2), "level 0 2:30 2\n"},
      {cecp::level(0, 65, 0), "level 0 1:05 0\n"},
      {cecp::st(10), "st 10\n"},
      {cecp::sd(4), "sd 4\n"},
      {cecp::time(6000), "time 6000\n"},
      {cecp::otim(-3), "otim 0\n"},
      {cecp::ping(7), "ping 7\n"},
      {*cecp::accepted("setboard"), "accepted setboard\n"},
      {*cecp::rejected("usermove"), "rejected usermove\n"},
  };
  // Writers that can refuse return something dereferenced in the table. Those used above all
  // succeed.
  for (const auto& c : kCases) EXPECT_EQ(c.written, c.expected);

  // edit writes the CECP board-edit sequence: "#" clears the board, White's pieces come first, "c"
  // switches to Black, and "." ends the edit.
  const chess::Position ending = *chess::read_fen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1").position;
  EXPECT_EQ(cecp::edit(ending), (std::vector<std::string>{"edit\n", "#\n", "Qf1\n", "Kg6\n", "c\n", "Kh8\n", ".\n"}));
}

// Nothing is written that would not stay one line or read back as itself.
TEST(Writers, RefuseWhatWouldBreakTheLine) {
  // Newlines, a CR or a NUL in the name or value would break the single line.
  EXPECT_FALSE(uci::set_option("Hash\nquit", "1"));
  EXPECT_FALSE(uci::set_option("Hash", "1\nposition startpos"));
  EXPECT_FALSE(uci::set_option("Hash", "1\r"));
  EXPECT_FALSE(uci::set_option(std::string_view("Ha\0sh", 5), "1"));
  // Empty or blank names are refused, and so is a name containing the word "value", which would
  // split setoption at the wrong place.
  EXPECT_FALSE(uci::set_option("", "1"));
  EXPECT_FALSE(uci::set_option("   ", "1"));
  EXPECT_FALSE(uci::set_option("my value option", "1"));
  // A value of kMaxLineLength bytes would make the command longer than one allowed line.
  EXPECT_FALSE(uci::set_option("Path", std::string(kMaxLineLength, 'x')));
  // CECP feature names are refused if they contain a space, are empty, or contain a newline.
  EXPECT_FALSE(cecp::accepted("set board"));
  EXPECT_FALSE(cecp::accepted(""));
  EXPECT_FALSE(cecp::rejected("san\nquit"));
}

// Pieces are fed in order, and every line returned by feed is collected. finish then returns what
// remains. CRLF endings are stripped, and a line split across pieces is joined. Exactly 8,192
// bytes is kept. Anything longer comes out as a Line with empty text and the flag set, whether it
// arrives in one piece, across pieces, or unended at finish.
TEST(LineReader, CutsBytesIntoLines) {
  using L = LineReader::Line;
  const struct {
    std::vector<std::string> pieces;
    std::vector<L> lines;
    std::vector<L> at_end;
  } kCases[] = {
      {{"uciok\nreadyok\n"}, {{"uciok"}, {"readyok"}}, {}},
      {{"bestm", "ove e2e4\r", "\nin", "fo"}, {{"bestmove e2e4"}}, {{"info"}}},
      {{"\n\r\n"}, {{""}, {""}}, {}},
      {{"a\rb\n"}, {{"a\rb"}}, {}},  // a lone CR stays, for the reader to refuse
      {{std::string(8192, 'x') + "\r\n"}, {{std::string(8192, 'x')}}, {}},
      {{std::string(8193, 'x') + "\nuciok\n"}, {{"", true}, {"uciok"}}, {}},
      {{std::string(5000, 'x'), std::string(5000, 'x'), "\n"}, {{"", true}}, {}},
      {{std::string(9000, 'x')}, {}, {{"", true}}},
  };
  for (const auto& c : kCases) {
    LineReader reader;
    std::vector<L> lines;
    for (const std::string& piece : c.pieces) {
      for (L& l : reader.feed(piece)) lines.push_back(std::move(l));
      // After every feed, the buffer holds at most kMaxLineLength + 1 bytes, however long the
      // pending line is.
      EXPECT_LE(reader.held(), kMaxLineLength + 1);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(reader.finish(), c.at_end);
    // finish leaves nothing held.
    EXPECT_EQ(reader.held(), 0u);
  }
}

// A noisy engine that never ends its line: the reader holds no more than
// one line's worth, however much comes.
TEST(LineReader, HoldsNoMoreThanOneLine) {
  LineReader reader;
  const std::string noise(65536, 'n');
  // 256 pieces of 64 KiB each, 16 MiB in all, with no newline. No line comes out, and the buffer
  // stays bounded.
  for (int i = 0; i < 256; ++i) {
    EXPECT_TRUE(reader.feed(noise).empty());
    ASSERT_LE(reader.held(), kMaxLineLength + 1);
  }
  // The first newline ends the oversized line as one flagged empty Line. The reader then reads
  // readyok normally.
  EXPECT_EQ(reader.feed("\nreadyok\n"), (std::vector<LineReader::Line>{{"", true}, {"readyok"}}));
}

}  // namespace
}  // namespace ruitbord::engine
