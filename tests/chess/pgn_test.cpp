// PGN: reading files as other programs write them, refusing broken ones
// with the game and the line, and writing the export format that reads
// back to the same games.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "chess/san.h"
#include "chess/uci.h"

namespace ruitbord::chess {
namespace {

std::string file_text(const std::string& name) {
  std::ifstream in(std::string(RUITBORD_CHESS_DATA) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Position final_position(const PgnGame& g) {
  Position p = g.start;
  for (Move m : g.moves) p.play(m);
  return p;
}

TEST(Pgn, ReadsGamesAsOtherProgramsWriteThem) {
  const PgnRead read = read_pgn(file_text("games.pgn"));
  ASSERT_FALSE(read.error) << read.error->game << ":" << read.error->line << " " << read.error->reason;
  const struct {
    std::size_t moves;
    const char* result;
    const char* white;
    const char* final_fen;
  } kExpected[] = {
      {50, "1-0", "Jansen, Piet", "3r2k1/pqp2pp1/5r1p/3nN3/3PR3/P7/1P1Q1PPP/4R1K1 w - - 1 26"},
      {4, "0-1", "A", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"},
      {7, "*", "", "4k3/8/8/8/1q6/3K4/8/8 w - - 0 54"},
  };
  ASSERT_EQ(read.games.size(), std::size(kExpected));
  for (std::size_t i = 0; i < read.games.size(); ++i) {
    const PgnGame& g = read.games[i];
    EXPECT_EQ(g.moves.size(), kExpected[i].moves) << i;
    EXPECT_EQ(g.result, kExpected[i].result) << i;
    EXPECT_EQ(g.tag("White"), kExpected[i].white) << i;
    EXPECT_EQ(write_fen(final_position(g)), kExpected[i].final_fen) << i;
  }
  EXPECT_EQ(read.games[0].tag("Annotator"), "Someone \"quoted\"");
  EXPECT_EQ(read.games[0].tags.size(), 9u);
}

TEST(Pgn, WritesTheExportFormatThatReadsBackAlike) {
  const PgnRead read = read_pgn(file_text("games.pgn"));
  ASSERT_EQ(read.games.size(), 3u);
  const std::string written = write_pgn(read.games[1]) + write_pgn(read.games[2]);
  EXPECT_EQ(written,
            "[Event \"Casual\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"A\"]\n"
            "[Black \"B\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n"
            "[Event \"Study\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n"
            "[Black \"?\"]\n[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"8/4P1k1/8/8/8/8/1p6/4K3 b - - 0 50\"]\n\n"
            "50... b1=Q+ 51. Kd2 Qb4+ 52. Kd3 Kf7 53. e8=Q+ Kxe8 *\n\n");

  // The long game: roster first, the other tags after, lines within 80.
  const std::string first = write_pgn(read.games[0]);
  EXPECT_EQ(first.substr(0, first.find("[ECO")),
            "[Event \"Club championship\"]\n[Site \"Utrecht NED\"]\n[Date \"2023.04.01\"]\n[Round \"3\"]\n"
            "[White \"Jansen, Piet\"]\n[Black \"de Vries, Anna\"]\n[Result \"1-0\"]\n");
  std::istringstream lines(first);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;

  const PgnRead again = read_pgn(first + written);
  ASSERT_FALSE(again.error);
  ASSERT_EQ(again.games.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(again.games[i].moves, read.games[i].moves) << i;
    EXPECT_EQ(again.games[i].start, read.games[i].start) << i;
    EXPECT_EQ(again.games[i].result, read.games[i].result) << i;
  }
  EXPECT_EQ(write_pgn(again.games[0]), first);
}

TEST(Pgn, NamesTheGameAndTheLineOfAFault) {
  const std::string good = "[White \"x\"]\n\n1. e4 e5 1-0\n\n";
  const struct {
    std::string text;
    int game, line;
    const char* reason;
  } kCases[] = {
      {"1. e4 e5 2. Ke3 *", 1, 1, "illegal or unknown move 'Ke3'"},
      {good + "[White \"y\"]\n\n1. e4 e5\n2. Nf3 Nf3 *", 2, 8, "illegal or unknown move 'Nf3'"},
      {good + good + "1. e4 {never closed\n\n", 3, 9, "a comment '{' is not closed"},
      {"1. e4 (1. d4 d5 *", 1, 1, "a variation is not closed"},
      {"1. e4 ) e5 *", 1, 1, "')' without '('"},
      {"[White \"x]\n1. e4 *", 1, 1, "tag White has no closing quote"},
      {"[White x]\n1. e4 *", 1, 1, "tag White has no value in quotes"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *", 1, 2,
       "the FEN tag is not a legal position: White must have exactly one king"},
      {"1. e4 " + std::string(300, 'a') + " *", 1, 1, "a word too long in the moves"},
      {"1. e4 " + std::string(100, '(') + " *", 1, 1, "variations nested too deeply"},
      {"1. e4 (e5 [White \"x\"]) *", 1, 1, "a tag inside a variation"},
      {"1. e4 $ e5 *", 1, 1, "'$' without a number"},
      {"1. e4 e5 & *", 1, 1, "illegal or unknown move '&'"},
  };
  for (const auto& c : kCases) {
    const PgnRead read = read_pgn(c.text);
    ASSERT_TRUE(read.error) << c.text;
    EXPECT_EQ(read.error->game, c.game) << c.text;
    EXPECT_EQ(read.error->line, c.line) << c.text;
    EXPECT_EQ(read.error->reason, c.reason) << c.text;
    EXPECT_EQ(read.games.size(), std::size_t(c.game - 1)) << c.text;
  }
}

TEST(Pgn, PassesOverWhatIsNotTheMainLine) {
  const struct {
    const char* text;
    const char* moves;  // in long algebraic notation
    const char* result;
  } kCases[] = {
      {"1.e4 1...e5 2.Nf3 *", "e2e4 e7e5 g1f3", "*"},
      {"1. e4 $1 $14 e5 {a {comment} 2. Nf3!? ; rest\n Nc6 1/2-1/2", "e2e4 e7e5 g1f3 b8c6", "1/2-1/2"},
      {"1. e4 (1. d4 (1. c4 c5) d5) (1. Nf3) e5 (1... c5 2. Nf3 (2. c3)) 0-1", "e2e4 e7e5", "0-1"},
      {"[Result \"1-0\"]\n1. e4 e5", "e2e4 e7e5", "1-0"},
      {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. 0-0 Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O *",
       "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8", "*"},
      {"1. e4 d5 2. e5 f5 3. exf6 e.p. *", "e2e4 d7d5 e4e5 f7f5 e5f6", "*"},
      {"\xEF\xBB\xBF[Event \"x\"]\r\n\r\n1. e4 e5 *\r\n", "e2e4 e7e5", "*"},
  };
  for (const auto& c : kCases) {
    const PgnRead read = read_pgn(c.text);
    ASSERT_FALSE(read.error) << c.text << ": " << read.error->reason;
    ASSERT_EQ(read.games.size(), 1u) << c.text;
    std::string moves;
    for (Move m : read.games[0].moves) moves += (moves.empty() ? "" : " ") + write_uci(m);
    EXPECT_EQ(moves, c.moves) << c.text;
    EXPECT_EQ(read.games[0].result, c.result) << c.text;
  }
  EXPECT_TRUE(read_pgn("").games.empty());
  EXPECT_FALSE(read_pgn("").error);
}

}  // namespace
}  // namespace ruitbord::chess
