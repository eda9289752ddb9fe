// The UCI reader on what Stockfish really writes, and on lines that are
// broken or hostile.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "data.h"
#include "engine/pv_san.h"
#include "engine/uci_read.h"

namespace ruitbord::engine {
namespace {

// Stockfish 15.1 from Debian, a whole session (tests/engine/data): every
// line reads as the kind its first word names, and none is malformed.
TEST(Uci, ReadsEveryLineStockfishWrote) {
  // Lines come from getline, so a missing file gives no lines. The size check below turns that
  // into a failure rather than a pass.
  const std::vector<std::string> lines = transcript("stockfish.txt");
  ASSERT_GT(lines.size(), 100u);
  int bestmoves = 0;
  for (const std::string& line : lines) {
    const UciEvent e = read_uci_line(line);
    // With no space, find returns npos and substr takes the whole line, as for "uciok" or "".
    const std::string first = line.substr(0, line.find(' '));
    // kind is the expected index into UciEvent. The test relies on UciEvent listing id, option,
    // uciok, readyok, bestmove, info and unknown in that order.
    std::size_t kind = std::variant_npos;
    if (first == "id") kind = 0;
    else if (first == "option") kind = 1;
    else if (first == "uciok") kind = 2;
    else if (first == "readyok") kind = 3;
    else if (first == "bestmove") kind = 4, ++bestmoves;
    else if (first == "info") kind = 5;
    else kind = 6;  // the banner, the empty line, "Unknown command"
    // index() names the variant alternative actually read, so a line that reads as Malformed fails
    // here.
    EXPECT_EQ(e.index(), kind) << line;
  }
  // The count also confirms that every bestmove line reached the bestmove branch.
  EXPECT_EQ(bestmoves, 8);
}

// Fields left unset stay at their defaults. Comparing the whole Info therefore also checks that
// nothing extra was read.
TEST(Uci, ReadsRealLinesToTheirParts) {
  Info deep;
  deep.depth = 8, deep.seldepth = 12, deep.multipv = 1, deep.score = Score{Score::centipawns, -23};
  deep.nodes = 6791, deep.nps = 183540, deep.hashfull = 0, deep.tbhits = 0, deep.time_ms = 37;
  deep.pv = {"c7c5", "g1f3", "d7d6", "b1c3", "g8f6", "d2d4", "c5d4", "f3d4"};
  Info bound;
  // The bound is the third member of Score. wdl holds win, draw and loss as three numbers.
  bound.depth = 21, bound.seldepth = 26, bound.multipv = 1, bound.score = Score{Score::centipawns, 41, Score::upper};
  bound.wdl = {{67, 932, 1}}, bound.nodes = 1133990, bound.nps = 323904, bound.hashfull = 442, bound.tbhits = 0;
  bound.time_ms = 3501, bound.pv = {"e2e4", "e7e5"};
  // Only depth and score are present on this line. "mate 0" is a valid score.
  Info mated;
  mated.depth = 0, mated.score = Score{Score::mate, 0};
  Info losing;
  losing.depth = 6, losing.seldepth = 5, losing.multipv = 1, losing.score = Score{Score::mate, -2};
  losing.wdl = {{0, 0, 1000}}, losing.nodes = 67, losing.nps = 16750, losing.hashfull = 0, losing.tbhits = 0;
  losing.time_ms = 4, losing.pv = {"h8g8", "f1c4", "g8f8", "c4f7"};
  // currmove lines carry no score or PV. currmovenumber fills currmove_number.
  Info searching;
  searching.depth = 19, searching.currmove = "d2d4", searching.currmove_number = 3;
  // "info string" puts the rest of the line into text.
  Info text;
  text.text = "NNUE evaluation using nn-ad9b42354671.nnue enabled";

  // The table covers edge cases: "<empty>" as a string default reads as "". A trailing CR after
  // readyok is tolerated. "(none)" and "0000" both read as a bestmove with an empty move. The
  // banner and Stockfish's complaint about a bad command read as Unknown.
  const struct {
    const char* line;
    UciEvent event;
  } kCases[] = {
      {"id name Stockfish 15.1", UciId{UciId::name, "Stockfish 15.1"}},
      {"id author the Stockfish developers (see AUTHORS file)",
       UciId{UciId::author, "the Stockfish developers (see AUTHORS file)"}},
      {"option name Hash type spin default 16 min 1 max 33554432",
       UciOption{UciOption::spin, "Hash", "16", 1, 33554432, {}}},
      {"option name Skill Level type spin default 20 min 0 max 20",
       UciOption{UciOption::spin, "Skill Level", "20", 0, 20, {}}},
      {"option name UCI_LimitStrength type check default false",
       UciOption{UciOption::check, "UCI_LimitStrength", "false", 0, 0, {}}},
      {"option name Clear Hash type button", UciOption{UciOption::button, "Clear Hash", "", 0, 0, {}}},
      {"option name Debug Log File type string default ", UciOption{UciOption::string, "Debug Log File", "", 0, 0, {}}},
      {"option name SyzygyPath type string default <empty>", UciOption{UciOption::string, "SyzygyPath", "", 0, 0, {}}},
      {"option name EvalFile type string default nn-ad9b42354671.nnue",
       UciOption{UciOption::string, "EvalFile", "nn-ad9b42354671.nnue", 0, 0, {}}},
      // The combo form of the protocol's own example.
      {"option name Style type combo default Normal var Solid var Normal var Risky Play",
       UciOption{UciOption::combo, "Style", "Normal", 0, 0, {"Solid", "Normal", "Risky Play"}}},
      {"uciok", UciOk{}},
      {"readyok\r", ReadyOk{}},
      {"bestmove c7c5 ponder g1f3", BestMove{"c7c5", "g1f3"}},
      {"bestmove f7g7", BestMove{"f7g7", ""}},
      {"bestmove (none)", BestMove{"", ""}},
      {"bestmove 0000", BestMove{"", ""}},
      {"bestmove e7e8q", BestMove{"e7e8q", ""}},
      {"info depth 8 seldepth 12 multipv 1 score cp -23 nodes 6791 nps 183540 hashfull 0 tbhits 0 time 37 pv "
       "c7c5 g1f3 d7d6 b1c3 g8f6 d2d4 c5d4 f3d4",
       deep},
      {"info depth 21 seldepth 26 multipv 1 score cp 41 wdl 67 932 1 upperbound nodes 1133990 nps 323904 "
       "hashfull 442 tbhits 0 time 3501 pv e2e4 e7e5",
       bound},  // Stockfish writes the bound after the wdl
      {"info depth 0 score mate 0", mated},
      {"info depth 6 seldepth 5 multipv 1 score mate -2 wdl 0 0 1000 nodes 67 nps 16750 hashfull 0 tbhits 0 "
       "time 4 pv h8g8 f1c4 g8f8 c4f7",
       losing},
      {"info depth 19 currmove d2d4 currmovenumber 3", searching},
      {"info string NNUE evaluation using nn-ad9b42354671.nnue enabled", text},
      {"Stockfish 15.1 by the Stockfish developers (see AUTHORS file)",
       Unknown{"Stockfish 15.1 by the Stockfish developers (see AUTHORS file)"}},
      {"Unknown command: 'bogus'. Type help for more information.",
       Unknown{"Unknown command: 'bogus'. Type help for more information."}},
      {"", Unknown{""}},
  };
  // Each event is compared whole, with the line as the failure message.
  for (const auto& c : kCases) {
    EXPECT_EQ(read_uci_line(c.line), c.event) << c.line;
  }
}

// What each broken or hostile line reads as: Malformed with its reason, or
// Unknown where the protocol lets an engine print anything.
TEST(Uci, TellsBrokenLinesFromOtherLines) {
  // The explicit length 26 keeps the NUL and the text after it. A plain literal would end the
  // string at the NUL.
  const std::string nul("bestmove e2e4\0 ponder e7e5", 26);
  // The "info string " prefix puts this line past kMaxLineLength by the prefix's length.
  const std::string long_line = "info string " + std::string(kMaxLineLength, 'x');
  // The cases include rejected spin numbers such as "0x10" and a 20-digit max, and uppercase or
  // king-promotion moves. A bad move after 1,500 good ones shows the whole PV is checked even
  // though only a prefix is kept. "INFO" in capitals and a whitespace-only line read as Unknown.
  const struct {
    std::string line;
    const char* reason;  // nullptr: Unknown
  } kCases[] = {
      {nul, "a control character in the line"},
      {long_line, "a line longer than 8192 bytes"},
      {"id name \xff\xfe", "bytes that are not UTF-8"},
      {"id name \xc0\xaf", "bytes that are not UTF-8"},  // an overlong '/'
      {"info string \x1b[31mred", "a control character in the line"},
      {"id", "id names neither name nor author"},
      {"id name", "id without a value"},
      {"id version 3", "id names neither name nor author"},
      {"option", "option without a name"},
      {"option name type spin default 1 min 0 max 2", "option without a name"},
      {"option name Hash", "option without a type"},
      {"option name Hash type", "option without a type"},
      {"option name Hash type slider default 1", "option of an unknown type"},
      {"option name Hash type spin default 16 min 1", "spin option without default, min and max"},
      {"option name Hash type spin default 16 min 1 max 99999999999999999999", "spin option with a number out of range"},
      {"option name Hash type spin default 0 min 1 max 8", "spin option with its default outside min and max"},
      {"option name Hash type spin default 4 min 8 max 1", "spin option with its default outside min and max"},
      {"option name Hash type spin default 0x10 min 1 max 64", "spin option with a number out of range"},
      {"option name Ponder type check default yes", "check option without default true or false"},
      {"option name Ponder type check", "check option without default true or false"},
      {"option name Style type combo default Solid", "combo option without choices"},
      {"option name Style type combo var Solid", "combo option without a default"},
      {"option name Clear Hash type button default 1", "button option with a default"},
      {"option name Path type string default x min 1", "min or max for an option that is no spin"},
      {"option name Hash type spin nonsense default 1 min 0 max 2", "option with a word outside its values"},
      {"bestmove", "bestmove without a move"},
      {"bestmove e2e9", "bestmove with a bad move"},
      {"bestmove E2E4", "bestmove with a bad move"},
      {"bestmove e7e8k", "bestmove with a bad move"},
      {"bestmove Nf3", "bestmove with a bad move"},
      {"bestmove e2e4 ponder", "ponder without a move"},
      {"bestmove e2e4 ponder e7", "ponder with a bad move"},
      {"bestmove (none) ponder e7e5", "ponder after no move"},
      {"info depth", "depth without a number in range"},
      {"info depth -1", "depth without a number in range"},
      {"info depth 1001", "depth without a number in range"},
      {"info depth 5.5", "depth without a number in range"},
      {"info depth +5", "depth without a number in range"},
      {"info multipv 0", "multipv without a number in range"},
      {"info nodes 9223372036854775808", "nodes without a number in range"},
      {"info nodes -", "nodes without a number in range"},
      {"info time 1e9", "time without a number in range"},
      {"info hashfull 1001", "hashfull without a number in range"},
      {"info score", "score without cp or mate"},
      {"info score 35", "score without cp or mate"},
      {"info score cp", "score out of range"},
      {"info score cp 100001", "score out of range"},
      {"info score mate 1001", "score out of range"},
      {"info score mate -1001", "score out of range"},
      {"info score mate 99999999999999999999999", "score out of range"},
      {"info pv", "pv without a move"},
      {"info pv e2e4 e7e5 banana", "a bad move in pv"},
      {"info pv e2e4 O-O", "a bad move in pv"},
      {"info currmove", "currmove without a move"},
      {"info currmove z9z9", "currmove without a move"},
      {"info wdl 1 2", "wdl without three numbers of at most 1000"},
      {"info pv " + knights_to_and_fro(1500) + " e2e9", "a bad move in pv"},  // past what is kept
      {"copyprotection ok", nullptr},
      {"registration checking", nullptr},
      {"INFO depth 5", nullptr},
      {"  \t ", nullptr},
  };
  for (const auto& c : kCases) {
    const UciEvent e = read_uci_line(c.line);
    // A null reason means the line must read as Unknown, and nothing else is checked.
    if (!c.reason) {
      EXPECT_TRUE(std::holds_alternative<Unknown>(e)) << c.line;
      continue;
    }
    const Malformed* m = std::get_if<Malformed>(&e);
    // The assertion stops a case before m is dereferenced when the line was not Malformed.
    ASSERT_TRUE(m) << c.line;
    EXPECT_EQ(m->reason, c.reason) << c.line;
  }
}

// Words an engine adds that the reader does not know are passed over up to
// the next word it knows.
TEST(Uci, SkipsUnknownWordsInInfo) {
  // "ebf 1.5", "hidden 7 7" and "refutation d1h5 g6h5" are each skipped with the words that follow
  // them, up to nodes or pv.
  const UciEvent e = read_uci_line("info depth 3 ebf 1.5 hidden 7 7 nodes 9 refutation d1h5 g6h5 pv e2e4");
  const Info* info = std::get_if<Info>(&e);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->depth, 3);
  EXPECT_EQ(info->nodes, 9);
  EXPECT_EQ(info->pv, std::vector<std::string>{"e2e4"});
  // "string" takes the rest of the line, known words and all.
  const UciEvent s = read_uci_line("info depth 2 string depth 99 pv x");
  // Everything after "string" goes into text, including "depth 99" and "pv x".
  EXPECT_EQ(std::get<Info>(s).text, "depth 99 pv x");
  // A depth read before "string" stays, and the depth inside the text does not replace it.
  EXPECT_EQ(std::get<Info>(s).depth, 2);
}

// A PV as long as a line may be (1,500 moves): read whole, kept only as far
// as the analysis can show it, and no further written in SAN.
TEST(Uci, KeepsOnlyThePvThatCanBeShown) {
  // The same 1,500-move PV the CECP test uses, here after an info prefix.
  const std::string pv = knights_to_and_fro(1500);
  const std::string line = "info depth 30 multipv 1 score cp 20 pv " + pv;
  // The line must fit, so the reader reads it and does not refuse it as too long.
  ASSERT_LE(line.size(), kMaxLineLength);
  const UciEvent e = read_uci_line(line);
  const Info* info = std::get_if<Info>(&e);
  ASSERT_TRUE(info);
  // All 1,500 moves are read, but only the first kMaxPvMoves are kept.
  ASSERT_EQ(info->pv.size(), kMaxPvMoves);
  EXPECT_EQ(info->pv.front(), "g1f3");
  // The first and last kept moves show that the kept moves are the leading ones, in order.
  EXPECT_EQ(info->pv.back(), "f6g8");
  std::vector<std::string> all;
  // Every one of the 1,500 words goes to pv_to_san, which applies the kMaxPvMoves cut itself.
  for (std::string_view w : split_words(pv)) all.emplace_back(w);
  const std::vector<std::string> san = pv_to_san(chess::Position::start(), all);
  ASSERT_EQ(san.size(), kMaxPvMoves);
  EXPECT_EQ(san.front(), "Nf3");
  EXPECT_EQ(san.back(), "Ng8");
}

// The SAN of the PV's legal prefix, from the position the engine was given.
TEST(Uci, PvBecomesSanUpToTheFirstIllegalMove) {
  // Each case gives the FEN the engine was given, its PV, and the expected SAN. Black's move with
  // White to move gives nothing, and nothing follows a mate. e1g1 and e8c8 become castling, and a
  // promotion needs its piece letter. e2e4 with no pawn on e2 ends the conversion.
  const struct {
    const char* fen;
    std::vector<std::string> pv;
    std::vector<std::string> san;
  } kCases[] = {
      {chess::kStartFen.data(), {"c7c5", "g1f3"}, {}},  // Black's move with White to move
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
       {"c7c5", "g1f3", "d7d6", "b1c3", "g8f6", "d2d4", "c5d4", "f3d4"},
       {"c5", "Nf3", "d6", "Nc3", "Nf6", "d4", "cxd4", "Nxd4"}},
      {"7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", {"f7g7", "h8g8"}, {"Qg7#"}},
      {"7k/8/6K1/8/8/8/8/5Q2 b - - 0 1", {"h8g8", "f1c4", "g8f8", "c4f7"}, {"Kg8", "Qc4+", "Kf8", "Qf7#"}},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e8c8", "a1a2"}, {"O-O", "O-O-O", "Ra2"}},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", {"a7a8q", "e8d7", "a8a1", "e2e4"}, {"a8=Q+", "Kd7", "Qa1"}},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", {"a7a8"}, {}},  // a promotion needs its piece
  };
  for (const auto& c : kCases) {
    const chess::FenRead read = chess::read_fen(c.fen);
    // A bad FEN stops the case before the position is dereferenced.
    ASSERT_TRUE(read.position) << c.fen;
    EXPECT_EQ(pv_to_san(*read.position, c.pv), c.san) << c.fen;
  }
}

}  // namespace
}  // namespace ruitbord::engine
