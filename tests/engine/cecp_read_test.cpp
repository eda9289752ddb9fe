// The CECP reader on what Fairy-Max really writes, and on lines that are
// broken or hostile.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "data.h"
#include "engine/cecp_read.h"
#include "engine/pv_san.h"

namespace ruitbord::engine {
namespace {

// Fairy-Max 5.0b from Debian, two sessions (tests/engine/data), read with
// the state its features make: nothing malformed, the moves and results
// found, and the features it declared.
TEST(Cecp, ReadsEveryLineFairyMaxWrote) {
  // The state starts at its defaults and changes only through Feature events, as negotiation with
  // the engine would change it.
  CecpState state;
  int moves = 0, results = 0, thinking = 0, comments = 0, unknown = 0;
  for (const std::string& line : transcript("fairymax.txt")) {
    // Each line is read with the state that all earlier feature lines built up.
    const CecpEvent e = read_cecp_line(line, state);
    EXPECT_FALSE(std::holds_alternative<Malformed>(e)) << line << ": " << std::get<Malformed>(e).reason;
    // Features take effect before the next line is read, so later lines are parsed under them.
    if (const Feature* f = std::get_if<Feature>(&e)) state = after_features(state, *f);
    // Each holds_alternative adds 1 for its kind and 0 otherwise.
    moves += std::holds_alternative<CecpMove>(e);
    results += std::holds_alternative<GameResult>(e);
    thinking += std::holds_alternative<Thinking>(e);
    comments += std::holds_alternative<Comment>(e);
    unknown += std::holds_alternative<Unknown>(e);
  }
  EXPECT_EQ(moves, 5);
  EXPECT_EQ(results, 3);
  EXPECT_EQ(thinking, 39);
  EXPECT_EQ(comments, 20);
  EXPECT_EQ(unknown, 2);  // the empty lines after "Illegal move"
  // The expected final state: only done, ping and myname differ from a default CecpState.
  CecpState told;
  told.done = true, told.ping = true, told.myname = "Fairy-Max 5.0b";
  EXPECT_EQ(state, told);
}

// Each case holds a line, the event it must read as, and the state it is read under. The state is
// default unless a case gives one.
TEST(Cecp, ReadsRealLinesToTheirParts) {
  Thinking deep;
  deep.ply = 6, deep.score = 2, deep.time_cs = 23, deep.nodes = 224418;
  deep.pv = {"c2c4", "d7d6", "d2d4", "b8c6", "b1c3", "c8f5"};
  // The mate line gives its score as a plain number, which lands in score like any other.
  Thinking mate;
  mate.ply = 2, mate.score = 100001, mate.time_cs = 0, mate.nodes = 275, mate.pv = {"d8h4"};
  Thinking tabbed;  // the form with more numbers before a tab
  // The fifth and sixth numbers become seldepth and nps. The PV after the tab keeps move numbers
  // such as "1." as words of their own.
  tabbed.ply = 9, tabbed.score = -31, tabbed.time_cs = 120, tabbed.nodes = 81234, tabbed.seldepth = 14;
  tabbed.nps = 676950, tabbed.pv = {"1.", "e4", "e5", "2.", "Nf3"};
  // Four numbers and no PV still make a Thinking event, with pv left empty.
  Thinking bare;
  bare.ply = 1, bare.score = -5, bare.time_cs = 0, bare.nodes = 0;
  // With san set, SAN move text such as "Nf3" is accepted. Without it, the same line reads as
  // Malformed.
  CecpState san;
  san.san = true;
  // The state member defaults to {}, so most cases can leave it out.
  const struct {
    const char* line;
    CecpEvent event;
    CecpState state = {};
  } kCases[] = {
      {"feature setboard=0 xedit=1 ping=1 done=0",
       Feature{{{"setboard", "0"}, {"xedit", "1"}, {"ping", "1"}, {"done", "0"}}}},
      {"feature myname=\"Fairy-Max 5.0b\"", Feature{{{"myname", "Fairy-Max 5.0b"}}}},
      {"feature option=\"Resign Threshold -spin 800 200 1200\"",
       Feature{{{"option", "Resign Threshold -spin 800 200 1200"}}}},
      {"feature myname=\"\" done=1", Feature{{{"myname", ""}, {"done", "1"}}}},
      {"move c2c4", CecpMove{"c2c4"}},
      {"move e7e8Q", CecpMove{"e7e8q"}},
      {"move e7e8=n", CecpMove{"e7e8n"}},
      {"move O-O", CecpMove{"O-O"}},
      {"move Nf3", CecpMove{"Nf3"}, san},
      {"move exd8=Q+", CecpMove{"exd8=Q+"}, san},
      {"My move is: e2e4", CecpMove{"e2e4"}},
      {"My move is : e2e4", CecpMove{"e2e4"}},
      {"12. ... d7d5", CecpMove{"d7d5"}},
      {"Illegal move:e9e5", IllegalMove{"e9e5", ""}},
      {"Illegal move: e2e5", IllegalMove{"e2e5", ""}},
      {"Illegal move (not your turn): e2e4", IllegalMove{"e2e4", "not your turn"}},
      {"Error (unknown command): usermove", CecpError{"unknown command", "usermove"}},
      {"Error (command not legal now): setboard 8/8/8/8/8/8/8/8 w - -",
       CecpError{"command not legal now", "setboard 8/8/8/8/8/8/8/8 w - -"}},
      {"resign", Resign{}},
      {"offer draw", OfferDraw{}},
      {"0-1 {Black mates}", GameResult{GameResult::black_wins, "Black mates"}},
      {"1-0 {White mates}", GameResult{GameResult::white_wins, "White mates"}},
      {"1/2-1/2 {Stalemate}", GameResult{GameResult::draw, "Stalemate"}},
      {"1-0", GameResult{GameResult::white_wins, ""}},
      {"* {aborted}", GameResult{GameResult::unfinished, "aborted"}},
      {"tellics say     Fairy-Max 5.0b", Tell{"tellics", "say     Fairy-Max 5.0b"}},
      {"telluser Hello", Tell{"telluser", "Hello"}},
      {" 6      2       23     224418 c2c4 d7d6 d2d4 b8c6 b1c3 c8f5", deep},
      {" 2 100001        0        275 d8h4", mate},
      {"9 -31 120 81234 14 676950\t1. e4 e5 2. Nf3", tabbed},
      {"1 -5 0 0", bare},
      {"# times @ 1936812799", Comment{"times @ 1936812799"}},
      {"#", Comment{""}},
      {"pong 7", Pong{7}},
      {"Fairy-Max 5.0b", Unknown{"Fairy-Max 5.0b"}},
      {"Errors are mine", Unknown{"Errors are mine"}},
      {"", Unknown{""}},
  };
  // The whole event is compared, so any extra or missing part fails the case.
  for (const auto& c : kCases) EXPECT_EQ(read_cecp_line(c.line, c.state), c.event) << c.line;
}

// Every line here must read as Malformed with exactly the reason given. Cases include a NUL kept
// by an explicit length, a line one prefix past kMaxLineLength, and SAN refused outside san mode.
TEST(Cecp, TellsBrokenLinesFromOtherLines) {
  const struct {
    std::string line;
    const char* reason;
    bool san = false;
  } kCases[] = {
      {std::string("move e2e4\0", 10), "a control character in the line"},
      {"tellics " + std::string(kMaxLineLength, 'x'), "a line longer than 8192 bytes"},
      {"feature myname=\"\xe9t\xe9\"", "bytes that are not UTF-8"},
      {"feature", "a feature line without features"},
      {"feature done", "a feature without NAME=VALUE"},
      {"feature =1", "a feature without NAME=VALUE"},
      {"feature done=", "a feature without a value"},
      {"feature myname=\"Fairy", "a feature value without its closing quote"},
      {"feature myname=\"a\"b=1", "a feature value glued to the next"},
      {"feature my-name=1", "a feature without NAME=VALUE"},
      {"feature x=a\"b", "a quote inside a feature value"},
      {"move", "move without a move"},
      {"move e2e9", "a move that is no move"},
      {"move Nf3", "a move that is no move"},  // SAN without san=1
      {"move e7e8k", "a move that is no move"},
      {"move e7e8qq", "a move that is no move"},
      {"move Nf3;rm", "a move that is no move", true},
      {"My move is: banana", "a move that is no move"},
      {"1. ... xyzzy", "a move that is no move"},
      {"1 2 3", "thinking output without ply, score, time and nodes"},
      {"1 2 3\t", "thinking output without ply, score, time and nodes"},
      {"1 2 3 4 5 6 7 8\tpv", "thinking output with more than seven numbers"},
      {"1001 0 0 0 e2e4", "thinking output with a number out of range"},
      {"5 10000001 0 0 e2e4", "thinking output with a number out of range"},
      {"5 -10000001 0 0 e2e4", "thinking output with a number out of range"},
      {"5 0 -1 0 e2e4", "thinking output with a number out of range"},
      {"5 0 0 99999999999999999999 e2e4", "thinking output with a number out of range"},
      {"5 0 0 0 x\t", "thinking output with a number out of range"},
      {"1-0 White mates", "a result followed by other than a {comment}"},
      {"1-0 {White mates", "a result comment without its closing brace"},
      {"Illegal move e2e4", "an illegal move without a colon"},
      {"Illegal move:", "an illegal move without the move"},
      {"Illegal move (reason: e2e4", "an illegal move's reason without its closing parenthesis"},
      {"Error usermove", "an error without its (kind)"},
      {"Error (kind usermove", "an error kind without its closing parenthesis"},
      {"Error (kind) usermove", "an error without a colon"},
      {"pong", "pong without a number"},
      {"pong -1", "pong without a number"},
      {"pong 2147483648", "pong without a number"},
  };
  for (const auto& c : kCases) {
    // Each case starts from a fresh state, with only san taken from the case. "move Nf3;rm" is
    // refused even with san set.
    CecpState state;
    state.san = c.san;
    const CecpEvent e = read_cecp_line(c.line, state);
    const Malformed* m = std::get_if<Malformed>(&e);
    // ASSERT rather than EXPECT, so m is never dereferenced when it is null.
    ASSERT_TRUE(m) << c.line;
    EXPECT_EQ(m->reason, c.reason) << c.line;
  }
}

// Features take effect only with a value the program knows; done=0 keeps
// the engine's negotiation open.
TEST(Cecp, FeaturesChangeTheState) {
  CecpState s;
  // san, usermove and setboard are set by "1", sigint is cleared by "0", and done=0 leaves done
  // false.
  s = after_features(s, Feature{{{"san", "1"}, {"usermove", "1"}, {"setboard", "1"}, {"sigint", "0"}, {"done", "0"}}});
  EXPECT_TRUE(s.san && s.usermove && s.setboard && !s.sigint && !s.done);
  // "yes" is not a known value, so san keeps its earlier true. ping=2 leaves ping false. The
  // unknown name nosuch changes nothing, and done=1 sets done.
  s = after_features(s, Feature{{{"san", "yes"}, {"ping", "2"}, {"colors", "0"}, {"nosuch", "1"}, {"done", "1"}}});
  EXPECT_TRUE(s.san && !s.ping && !s.colors && s.done);
}

// Thinking output as long as a line may be: its PV kept only as far as the
// analysis can show it, and no further written in SAN.
TEST(Cecp, KeepsOnlyThePvThatCanBeShown) {
  // Four numbers, then 1,500 coordinate moves. The line must still fit kMaxLineLength, so this
  // tests truncation and not the refusal of overlong lines.
  const std::string line = "30 20 100 123456 " + knights_to_and_fro(1500);
  ASSERT_LE(line.size(), kMaxLineLength);
  const CecpEvent e = read_cecp_line(line, CecpState{});
  const Thinking* t = std::get_if<Thinking>(&e);
  ASSERT_TRUE(t);
  // The PV is cut to kMaxPvWords words. The first word shows the kept words are the leading ones.
  ASSERT_EQ(t->pv.size(), kMaxPvWords);
  EXPECT_EQ(t->pv.front(), "g1f3");
  // SAN conversion then stops at kMaxPvMoves moves.
  EXPECT_EQ(cecp_pv_to_san(chess::Position::start(), t->pv).size(), kMaxPvMoves);
  std::vector<std::string> numbered;
  // Builds 1,000 SAN moves with a move number before each White move: "1." Nf3 Nf6, "2." Ng1 Ng8,
  // and so on. i/2+1 gives the number at each even i.
  for (int i = 0; i < 1000; ++i) {
    if (i % 2 == 0) numbered.push_back(std::to_string(i / 2 + 1) + ".");
    numbered.push_back(i % 4 == 0 ? "Nf3" : i % 4 == 1 ? "Nf6" : i % 4 == 2 ? "Ng1" : "Ng8");
  }
  // Move numbers are passed over and do not count towards the limit, so the result still stops at
  // kMaxPvMoves moves.
  EXPECT_EQ(cecp_pv_to_san(chess::Position::start(), numbered).size(), kMaxPvMoves);
}

// CECP thinking output is free text: coordinates, SAN, move numbers.
TEST(Cecp, PvBecomesSanUpToTheFirstIllegalMove) {
  const chess::Position start = chess::Position::start();
  // Coordinate moves are played from the start position and written as SAN.
  EXPECT_EQ(cecp_pv_to_san(start, {"c2c4", "d7d6", "d2d4"}), (std::vector<std::string>{"c4", "d6", "d4"}));
  // "1.", "2." and "..." are skipped. Qxf7 is not legal after e4 e5 Nf3 Nc6, so the result ends
  // with Nc6.
  EXPECT_EQ(cecp_pv_to_san(start, {"1.", "e4", "e5", "2.", "Nf3", "...", "Nc6", "Qxf7"}),
            (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6"}));
  // An unreadable first word ends the conversion at once, so the legal e4 after it is never
  // reached.
  EXPECT_EQ(cecp_pv_to_san(start, {"<book>", "e4"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace ruitbord::engine
