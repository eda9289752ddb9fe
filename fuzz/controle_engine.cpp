// The engines' lines: the UCI and CECP readers and the line reader before
// them, in memory.
#include <string>
#include <vector>

#include "chess/san.h"
#include "controle.h"
#include "engine/cecp_read.h"
#include "engine/line_reader.h"
#include "engine/pv_san.h"
#include "engine/uci_read.h"

namespace ruitbord::fuzz {

namespace {

using namespace engine;

// The lines of the bytes, read whole and again in pieces of seven bytes:
// the same lines either way, and never more than a line's worth held.
std::vector<LineReader::Line> lines_of(std::string_view bytes) {
  LineReader whole;
  std::vector<LineReader::Line> lines = whole.feed(bytes);
  for (auto& l : whole.finish()) lines.push_back(std::move(l));
  LineReader pieces;
  std::vector<LineReader::Line> again;
  // A 20-byte input is fed as 7, 7 and 6 bytes, so line ends fall inside pieces and lines run
  // across them, and these must still give the same lines as one feed.
  for (std::size_t i = 0; i < bytes.size(); i += 7) {
    for (auto& l : pieces.feed(bytes.substr(i, 7))) again.push_back(std::move(l));
    // This is checked after every feed, so the reader's buffer stays within kMaxLineLength + 1
    // bytes however long the input runs without a line feed.
    eis(pieces.held() <= kMaxLineLength + 1, "the line reader holds at most one line");
  }
  for (auto& l : pieces.finish()) again.push_back(std::move(l));
  // Whole Line values are compared, the too_long flag as well as the text.
  eis(lines == again, "the lines are the same whole and in pieces");
  for (const auto& l : lines) {
    eis(l.text.size() <= kMaxLineLength, "no line is longer than the limit");
    eis(!l.too_long || l.text.empty(), "a line too long keeps no bytes");
    eis(l.text.find('\n') == std::string::npos, "a line holds no line feed");
  }
  return lines;
}

// Every text field of every event passes through this one check.
void text(const std::string& s) { eis(!line_fault(s), "a text of an event is clean UTF-8 of one line"); }

// The SAN of a PV plays legally from the start and stops at its first
// illegal move.
void require_legal_san(const std::vector<std::string>& san, std::size_t words) {
  // The SAN can be shorter than the PV, because the conversion stops at the first illegal move.
  eis(san.size() <= words, "a PV in SAN is no longer than the PV");
  eis(san.size() <= kMaxPvMoves, "a PV in SAN is no longer than can be shown");
  // The start position is the one both pv_to_san and cecp_pv_to_san are given, so each SAN is read
  // in the same position that produced it.
  chess::Position p = chess::Position::start();
  for (const std::string& s : san) {
    const auto m = chess::read_san(p, s);
    eis(m.has_value(), "every SAN of a PV is a legal move in its turn");
    // The move is played so that the next SAN is read in the position after it.
    p.play(*m);
  }
}

void check_uci(const std::string& line) {
  const UciEvent e = read_uci_line(line);
  // Bytes that are not clean text must come back as Malformed with an empty line, so none of the
  // raw bytes are kept in the event.
  if (line_fault(without_cr(line))) {
    eis(std::holds_alternative<Malformed>(e) && std::get<Malformed>(e).line.empty(),
        "bytes that are no text are Malformed and not kept");
  }
  // Each branch checks the bounds of one event type; an event type with no branch here gets no
  // check.
  std::visit(
      [](const auto& ev) {
        using T = std::decay_t<decltype(ev)>;
        if constexpr (std::is_same_v<T, Malformed>) {
          eis(!ev.reason.empty(), "a Malformed line says why");
          text(ev.line);
        } else if constexpr (std::is_same_v<T, Unknown>) {
          text(ev.line);
        } else if constexpr (std::is_same_v<T, UciId>) {
          eis(!ev.value.empty(), "an id has a value");
          text(ev.value);
        } else if constexpr (std::is_same_v<T, UciOption>) {
          eis(!ev.name.empty(), "an option has a name");
          text(ev.name);
          text(ev.default_value);
          if (ev.type == UciOption::spin) {
            // read_number returns a value only when the default parses and lies within min and
            // max.
            const auto d = read_number(ev.default_value, ev.min, ev.max);
            eis(d.has_value(), "a spin option's default lies within min and max");
          }
          if (ev.type == UciOption::check)
            eis(ev.default_value == "true" || ev.default_value == "false", "a check option is true or false");
          // The equality holds both ways: a combo must have choices, and any other type must have
          // none.
          eis((ev.type == UciOption::combo) == !ev.choices.empty(), "only a combo has choices, and at least one");
        } else if constexpr (std::is_same_v<T, BestMove>) {
          eis(ev.move.empty() || is_long_algebraic(ev.move), "a best move is long algebraic");
          eis(ev.ponder.empty() || (is_long_algebraic(ev.ponder) && !ev.move.empty()),
              "a ponder move is long algebraic and follows a move");
        } else if constexpr (std::is_same_v<T, Info>) {
          eis(!ev.depth || (*ev.depth >= 0 && *ev.depth <= kMaxDepth), "depth within bounds");
          eis(!ev.multipv || (*ev.multipv >= 1 && *ev.multipv <= kMaxMultiPv), "multipv within bounds");
          eis(!ev.nodes || *ev.nodes >= 0, "nodes not below zero");
          if (ev.score) {
            // The bound is chosen by the score's kind: mate scores use kMaxMateMoves, every other
            // kind uses kMaxCentipawns.
            const int limit = ev.score->kind == Score::mate ? kMaxMateMoves : kMaxCentipawns;
            eis(ev.score->value >= -limit && ev.score->value <= limit, "a score within bounds");
          }
          eis(ev.currmove.empty() || is_long_algebraic(ev.currmove), "currmove is long algebraic");
          for (const std::string& m : ev.pv) eis(is_long_algebraic(m), "every PV move is long algebraic");
          eis(ev.pv.size() <= kMaxPvMoves, "a PV keeps no more moves than can be shown");
          if (ev.text) text(*ev.text);
          require_legal_san(pv_to_san(chess::Position::start(), ev.pv), ev.pv.size());
        }
      },
      e);
}

void check_cecp(const std::string& line, CecpState& state) {
  // state is read and written: how a line reads can depend on features that earlier lines
  // declared.
  const CecpEvent e = read_cecp_line(line, state);
  if (line_fault(without_cr(line)))
    eis(std::holds_alternative<Malformed>(e) && std::get<Malformed>(e).line.empty(),
        "bytes that are no text are Malformed and not kept");
  // san is copied before the visit, so a move is judged by the features declared before this line.
  const bool san = state.san;
  std::visit(
      [&](const auto& ev) {
        using T = std::decay_t<decltype(ev)>;
        if constexpr (std::is_same_v<T, Malformed>) {
          eis(!ev.reason.empty(), "a Malformed line says why");
          text(ev.line);
        } else if constexpr (std::is_same_v<T, Feature>) {
          eis(!ev.pairs.empty(), "a feature line has a feature");
          for (const auto& [name, value] : ev.pairs) {
            eis(!name.empty(), "a feature has a name");
            eis(value.find('"') == std::string::npos, "a feature value holds no quote");
            text(value);
          }
          const CecpState next = after_features(state, ev);
          // Applying the same feature line again to the resulting state must leave that state
          // unchanged.
          eis(after_features(next, ev) == next, "a feature line told twice changes nothing more");
          // state moves forward only here, so later lines are read with these features.
          state = next;
        } else if constexpr (std::is_same_v<T, CecpMove>) {
          // Castles count in both spellings, with the letter O and with the digit 0, because a
          // castle is allowed even without san=1.
          const bool castle = ev.move == "O-O" || ev.move == "O-O-O" || ev.move == "0-0" || ev.move == "0-0-0";
          eis(san || castle || is_long_algebraic(ev.move), "without san=1 a move is coordinates or a castle");
          eis(!ev.move.empty() && ev.move.size() <= 8, "a move is short");
        } else if constexpr (std::is_same_v<T, Thinking>) {
          eis(ev.ply >= 0 && ev.ply <= 1000, "a ply within bounds");
          eis(ev.score >= -kMaxCecpScore && ev.score <= kMaxCecpScore, "a score within bounds");
          eis(ev.time_cs >= 0 && ev.nodes >= 0, "time and nodes not below zero");
          eis(ev.pv.size() <= kMaxPvWords, "a PV keeps no more words than can be shown");
          for (const std::string& w : ev.pv) {
            eis(!w.empty() && w.find_first_of(" \t") == std::string::npos, "a PV word holds no blank");
            text(w);
          }
          // The word count of the PV bounds the SAN, as with UCI.
          require_legal_san(cecp_pv_to_san(chess::Position::start(), ev.pv), ev.pv.size());
        } else if constexpr (std::is_same_v<T, Pong>) {
          eis(ev.number >= 0, "a pong number not below zero");
        } else if constexpr (std::is_same_v<T, Tell> || std::is_same_v<T, Comment> || std::is_same_v<T, Unknown>) {
          if constexpr (std::is_same_v<T, Tell>) text(ev.text);
          else if constexpr (std::is_same_v<T, Comment>) text(ev.text);
          else text(ev.line);
        }
      },
      e);
}

}  // namespace

void controleer_uci(std::string_view bytes) {
  // Lines marked too long are skipped here because they keep no text to read.
  for (const auto& l : lines_of(bytes))
    if (!l.too_long) check_uci(l.text);
  // A line straight from the bytes, too long and all.
  check_uci(std::string(bytes.substr(0, bytes.find('\n'))));
}

void controleer_cecp(std::string_view bytes) {
  // One state is carried across all the lines, so a feature line changes how the lines after it
  // read.
  CecpState state;
  for (const auto& l : lines_of(bytes))
    if (!l.too_long) check_cecp(l.text, state);
  // The raw first line is read on its own with a fresh state, apart from the sequence above.
  CecpState fresh;
  // If the bytes hold no line feed, find returns npos and substr takes all of the bytes, so the
  // reader gets input of any length as one line.
  check_cecp(std::string(bytes.substr(0, bytes.find('\n'))), fresh);
}

}  // namespace ruitbord::fuzz
