// PGN: reading files as other programs write them, refusing broken ones
// with the game and the line, and writing the export format that reads
// back to the same games.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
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
      {"[White \"x]\n1. e4 *", 1, 1, "tag White has no closing quote"},
      {"[White x]\n1. e4 *", 1, 1, "tag White has no value in quotes"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *", 1, 1,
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
    // The game is listed with its fault.
    ASSERT_EQ(read.entries.size(), std::size_t(c.game)) << c.text;
    ASSERT_TRUE(read.entries.back().error) << c.text;
    EXPECT_EQ(read.entries.back().error->reason, c.reason) << c.text;
    EXPECT_FALSE(read.entries.back().game) << c.text;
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
      // A stray ')' or '}', as other programs pass it over.
      {"1. e4 ) e5 *", "e2e4 e7e5", "*"},
      {"1. e4 } e5 } 2. Nf3 *", "e2e4 e7e5 g1f3", "*"},
      // Annotation glyphs as words of their own.
      {"1. e4 += e5 = 2. Nf3 +/- Nc6 -/+ 3. Bb5 +- a6 -+ 4. Ba4 N 1-0", "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4", "1-0"},
      {"1. e4 \xE2\xA9\xB2 e5 \xE2\x88\x9E *", "e2e4 e7e5", "*"},
      // A null move: the game is read up to it.
      {"1. e4 e5 2. -- Nc6 3. Nf3 1-0", "e2e4 e7e5", "1-0"},
      {"1. e4 Z0 2. d4 *", "e2e4", "*"},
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

// Tag values with quotes inside, as some programs write them unescaped.
TEST(Pgn, ReadsQuotesInsideATagValue) {
  const PgnRead read = read_pgn(
      "[Event \"The \"Big\" one\"]\n[Site \"a \\\"b\\\" c\" ]\n[White \"\"x\"\"] [Black \"y\"]\n\n1. e4 *\n");
  ASSERT_FALSE(read.error) << read.error->reason;
  ASSERT_EQ(read.games.size(), 1u);
  EXPECT_EQ(read.games[0].tag("Event"), "The \"Big\" one");
  EXPECT_EQ(read.games[0].tag("Site"), "a \"b\" c");
  EXPECT_EQ(read.games[0].tag("White"), "\"x\"");
  EXPECT_EQ(read.games[0].tag("Black"), "y");
}

// One bad game does not end the file: it is listed with its fault and its
// line, the others are read, and each game knows its bytes in the file.
TEST(Pgn, ABadGameIsListedAndTheOthersRead) {
  const std::string games[] = {
      "[Event \"A\"]\n\n1. e4 {a comment} e5 (1... c5) 1-0",
      "[Event \"B\"]\n\n1. d4 d5\n2. Ke3 Nf6 *",
      "[Event \"C\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n1. e4 *",
      "1. c4 e5 0-1",
  };
  const std::string text = "{ before }\n" + games[0] + "\n\n" + games[1] + "\n\n\n" + games[2] + "\n" + games[3] + "\n";
  const PgnRead read = read_pgn(text);
  ASSERT_EQ(read.entries.size(), 4u);
  ASSERT_EQ(read.games.size(), 2u);
  EXPECT_EQ(read.games[0].tag("Event"), "A");
  EXPECT_EQ(read.games[1].moves.size(), 2u);
  EXPECT_EQ(read.games[1].result, "0-1");
  const struct {
    int line;
    std::optional<std::size_t> game;
    int error_line;
  } kExpected[] = {{2, 0, 0}, {6, std::nullopt, 9}, {12, std::nullopt, 13}, {16, 1, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const PgnEntry& e = read.entries[i];
    EXPECT_EQ(text.substr(e.begin, e.end - e.begin), games[i]) << i;
    EXPECT_EQ(e.line, kExpected[i].line) << i;
    EXPECT_EQ(e.game, kExpected[i].game) << i;
    EXPECT_EQ(e.error.has_value(), kExpected[i].error_line > 0) << i;
    if (e.error) {
      EXPECT_EQ(e.error->line, kExpected[i].error_line) << i;
      EXPECT_EQ(e.error->game, int(i) + 1) << i;
    }
  }
  // The first fault is the file's.
  ASSERT_TRUE(read.error);
  EXPECT_EQ(read.error->game, 2);
  EXPECT_EQ(read.error->reason, "illegal or unknown move 'Ke3'");
  EXPECT_EQ(read.error->kind, PgnError::Kind::game);
}

// Lines are counted as the file has them, whatever ends them.
TEST(Pgn, CountsTheFilesOwnLines) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string e = end;
    const PgnRead read = read_pgn("[White \"x\"]" + e + e + "1. e4 e5" + e + "2. Ke3 *" + e);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, 4) << int(e.back());
  }
}

// What is not PGN at all is said to be so, and no byte of it is quoted
// as a move.
TEST(Pgn, RefusesWhatIsNotPgn) {
  std::string noise;
  std::uint32_t x = 12345;
  for (int i = 0; i < 4000; ++i) {
    x = x * 1103515245u + 12345u;
    noise += char(x >> 24);
  }
  for (const std::string& text : {noise, std::string("Dear Anna,\nhere is the list you asked for.\n"),
                                  std::string("\x7f" "ELF\x02\x01\x01\0\0\0 1. e4 *", 18)}) {
    const PgnRead read = read_pgn(text);
    ASSERT_TRUE(read.error) << text;
    EXPECT_EQ(read.error->kind, PgnError::Kind::not_pgn) << text;
    EXPECT_EQ(read.error->reason, "nothing in it reads as PGN");
    EXPECT_TRUE(read.games.empty());
    EXPECT_TRUE(read.entries.empty());
  }
  // A PGN file with one bad game is still PGN.
  const PgnRead bad = read_pgn("[Event \"x\"]\n\n1. e4 e5 2. Ke3 *");
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->kind, PgnError::Kind::game);
}

// What a file may cost is bounded: a file beyond a bound is refused whole,
// with the bound named; within it, every game reads.
TEST(Pgn, BoundsWhatAFileCosts) {
  PgnLimits limits;
  limits.max_bytes = 1000;
  limits.max_games = 10;
  limits.max_tags = 20;
  limits.max_plies = 4;
  std::string stars;
  for (int i = 0; i < 10; ++i) stars += "* ";
  EXPECT_EQ(read_pgn(stars, limits).games.size(), 10u);
  const struct {
    std::string text;
    const char* reason;
  } kCases[] = {
      {stars + "* ", "it holds more than 10 games"},
      {std::string(1001, ' '), "it holds more than 1000 bytes"},
      {"[a \"\"]\n[b \"\"]\n[c \"\"]\n[d \"\"]\n[e \"\"]\n[f \"\"]\n[g \"\"]\n*\n"
       "[a \"\"]\n[b \"\"]\n[c \"\"]\n[d \"\"]\n[e \"\"]\n[f \"\"]\n[g \"\"]\n*\n"
       "[a \"\"]\n[b \"\"]\n[c \"\"]\n[d \"\"]\n[e \"\"]\n[f \"\"]\n[g \"\"]\n*\n",
       "it holds more than 20 tags"},
  };
  for (const auto& c : kCases) {
    const PgnRead read = read_pgn(c.text, limits);
    ASSERT_TRUE(read.error) << c.reason;
    EXPECT_EQ(read.error->kind, PgnError::Kind::too_large);
    EXPECT_EQ(read.error->reason, c.reason);
    EXPECT_TRUE(read.games.empty());
    EXPECT_TRUE(read.entries.empty());
  }
  // A game longer than the bound is a bad game; the others read.
  const PgnRead read = read_pgn("1. e4 e5 2. Nf3 Nc6 *\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *\n", limits);
  EXPECT_EQ(read.games.size(), 1u);
  ASSERT_TRUE(read.error);
  EXPECT_EQ(read.error->game, 2);
  EXPECT_EQ(read.error->reason, "more than 4 moves");
  // The usual bounds take the 10,000 games of a large collection.
  EXPECT_GE(PgnLimits{}.max_games, 10'000u);
}

// The export format keeps every line shorter than 80 characters: every
// beginning of real games, so that the lines break at every width.
TEST(Pgn, WritesLinesShorterThan80) {
  for (const char* name : {"games.pgn", "charles-xii-at-bender.pgn"}) {
    for (const PgnGame& g : read_pgn(file_text(name)).games) {
      for (std::size_t n = 0; n <= g.moves.size(); ++n) {
        for (const char* result : {"*", "1/2-1/2"}) {
          PgnGame part = g;
          part.moves.resize(n);
          part.result = result;
          std::istringstream lines(write_pgn(part));
          for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] != '[') {
              ASSERT_LT(line.size(), 80u) << name << ": " << line;
            }
          }
        }
      }
    }
  }
}

// Real files from Debian's chess packages (see data/README.md) read as
// other programs read them.
TEST(Pgn, ReadsTheFilesOfDebiansChessPackages) {
  const struct {
    const char* name;
    std::size_t games;
    int bad_game, bad_line;  // the one game that other readers refuse too
  } kFiles[] = {
      {"charles-xii-at-bender.pgn", 4, 0, 0},
      {"lichess-practice-the-fork.pgn", 17, 1, 15},
      // FEN tags with castling rights whose rook has gone, and with move
      // number 0.
      {"lichess-practice-greek-gift.pgn", 6, 0, 0},
      {"mate_in_2-first-10.pgn", 10, 0, 0},
  };
  for (const auto& f : kFiles) {
    const PgnRead read = read_pgn(file_text(f.name));
    EXPECT_EQ(read.games.size(), f.games) << f.name;
    EXPECT_EQ(read.entries.size(), f.games + (f.bad_game ? 1 : 0)) << f.name;
    if (f.bad_game) {
      ASSERT_TRUE(read.error) << f.name;
      EXPECT_EQ(read.error->game, f.bad_game) << f.name;
      EXPECT_EQ(read.error->line, f.bad_line) << f.name;
    } else {
      EXPECT_FALSE(read.error) << f.name << ": " << read.error->reason;
    }
  }
}

}  // namespace
}  // namespace ruitbord::chess
