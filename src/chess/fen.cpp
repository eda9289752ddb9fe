/*
 * Reads a FEN line into a Position and writes one back. read_fen splits the text into fields and
 * fills the board. It then checks the kings and pawns and sets the side to move, the castling
 * rights and the en passant square in that order, since the en passant check needs the side to
 * move. A fault returns at once through refuse with its reason, while a dropped castling right
 * only adds a note. write_fen walks the board from the eighth rank down and uses the same letter
 * string as the reader.
 */
#include "chess/fen.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "chess/arising.h"
#include "chess/square_names.h"

namespace ruitbord::chess {

namespace {

// A letter's index gives its colour as index / 6 and its type as index % 6, so 'n' at index 7
// reads as Color(1) and PieceType(1); write_fen indexes this same string with the Piece value
// itself.
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The fields between runs of white space, a line end included.
std::vector<std::string_view> fields_of(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  // Collecting stops at 8 fields, so a long line costs no more than that, and read_fen refuses any
  // count above 6 all the same.
  while (i < text.size() && fields.size() < 8) {
    while (i < text.size() && is_space(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !is_space(text[i])) ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

bool read_number(std::string_view s, int low, int high, int& value) {
  // More than 6 characters is refused before parsing; from_chars must then take the whole field,
  // so "12x" or "+3" fails instead of reading a prefix.
  if (s.empty() || s.size() > 6) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

FenRead refuse(std::string reason) { return {std::nullopt, std::move(reason), {}}; }

std::string read_placement(std::string_view text, Position& pos) {
  // Ranks run from index 7 down to 0 and files from 0 up; a '/' is accepted only after exactly 8
  // squares, so "7/" fails at the slash.
  int rank = 7, file = 0;
  for (char c : text) {
    if (c == '/') {
      if (file != 8) return "rank " + std::to_string(rank + 1) + " does not hold 8 squares";
      if (--rank < 0) return "more than 8 ranks";
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return "rank " + std::to_string(rank + 1) + " does not hold 8 squares";
    } else {
      const auto i = kPieceLetters.find(c);
      if (i == std::string_view::npos) return std::string("bad piece letter '") + c + "'";
      // A piece after a full rank, as in "8p", is refused here before make_square gets a ninth
      // file.
      if (file >= 8) return "rank " + std::to_string(rank + 1) + " does not hold 8 squares";
      pos.put(make_piece(Color(i / 6), PieceType(i % 6)), make_square(file, rank));
      ++file;
    }
  }
  if (file != 8) return "rank " + std::to_string(rank + 1) + " does not hold 8 squares";
  // Only seven slashes bring the rank down to 0, so six give "fewer than 8 ranks".
  if (rank != 0) return "fewer than 8 ranks";
  return {};
}

// KQkq, or the files of the rooks as Shredder and X-FEN write them: HAha.
// A right whose king and rook are not at home is left out with a note; so
// is the file of a rook that standard chess does not castle with.
std::string read_castling(std::string_view text, Position& pos, std::vector<std::string>& notes) {
  if (text == "-") return {};
  std::uint8_t rights = 0;
  std::string seen;
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    // Upper and lower case share one test and the case then picks the side: 'K' or 'H' gives
    // White's king side, 'a' or 'q' Black's queen side; b to g pass with a note and no right, and
    // any other letter is refused.
    const char lower = upper ? char(c - 'A' + 'a') : c;
    std::uint8_t right = 0;
    if (lower == 'k' || lower == 'h') right = upper ? white_king_side : black_king_side;
    else if (lower == 'q' || lower == 'a') right = upper ? white_queen_side : black_queen_side;
    else if (lower < 'b' || lower > 'g') return std::string("bad castling letter '") + c + "'";
    // Only the same character twice is refused: 'K' and 'H' differ, so both may name one right.
    if (seen.find(c) != std::string::npos) return std::string("castling letter '") + c + "' twice";
    seen += c;
    if (!right) {
      notes.push_back(std::string("castling right '") + c + "' left out: only the rooks of the a- and h-files castle");
      continue;
    }
    const std::uint8_t before = pos.castling_rights();
    pos.set_castling_rights(before | right);
    // Unchanged rights mean the position did not take this right; the check against `rights` keeps
    // a second letter for a right already taken, such as 'H' after 'K', from drawing the note.
    if (pos.castling_rights() == before && !(rights & right))
      notes.push_back(std::string("castling right '") + c + "' left out: its king and rook are not on their home squares");
    rights |= right;
  }
  return {};
}

// The square a pawn of the side not to move has just passed over, if the
// board agrees with it.
std::string read_en_passant(std::string_view text, const Position& pos, Square& passed) {
  passed = no_square;
  if (text == "-") return {};
  const Square s = text.size() == 2 ? parse_square(text) : no_square;
  if (s == no_square) return "bad en passant square";
  const Color us = pos.side_to_move();
  // With White to move and the square e6 (44, rank index 5), the pushed pawn must stand on e5
  // (36), and e6 and e7 (52) must both be empty.
  const int rank = us == white ? 5 : 2;
  const Square pushed = us == white ? s - 8 : s + 8;
  const Square origin = us == white ? s + 8 : s - 8;
  if (rank_of(s) != rank || pos.piece_on(pushed) != make_piece(~us, pawn) || pos.piece_on(s) != no_piece ||
      pos.piece_on(origin) != no_piece)
    return "impossible en passant square " + std::string(text);
  passed = s;
  return {};
}

}  // namespace

FenRead read_fen(std::string_view text) {
  const auto fields = fields_of(text);
  // Four to six fields are accepted: with four both clocks take their defaults, and with five only
  // the halfmove clock is read.
  if (fields.size() < 4 || fields.size() > 6) return refuse("a FEN has 6 fields (or 4 without the clocks)");
  Position pos;
  if (auto e = read_placement(fields[0], pos); !e.empty()) return refuse(e);
  for (Color c : {white, black})
    if (std::popcount(pos.pieces(c, king)) != 1)
      return refuse(std::string(c == white ? "White" : "Black") + " must have exactly one king");
  if (pos.pieces(pawn) & (rank_1 | rank_8)) return refuse("a pawn on the first or last rank");
  if (fields[1] != "w" && fields[1] != "b") return refuse("the side to move is not w or b");
  pos.set_side_to_move(fields[1] == "w" ? white : black);
  std::vector<std::string> notes;
  if (auto e = read_castling(fields[2], pos, notes); !e.empty()) return refuse(e);
  Square passed = no_square;
  if (auto e = read_en_passant(fields[3], pos, passed); !e.empty()) return refuse(e);
  // why_it_cannot_arise is given the en passant square before the position holds it.
  if (auto e = why_it_cannot_arise(pos, passed); !e.empty()) return refuse(e);
  pos.set_en_passant(passed);
  // A move number of 0, as some puzzle collections write, is the first.
  int halfmove = 0, fullmove = 1;
  if (fields.size() >= 5 && !read_number(fields[4], 0, 9999, halfmove)) return refuse("bad halfmove clock");
  if (fields.size() == 6 && !read_number(fields[5], 0, 99999, fullmove)) return refuse("bad move number");
  pos.set_clocks(halfmove, std::max(fullmove, 1));
  return {pos, {}, std::move(notes)};
}

std::string write_fen(const Position& pos) {
  std::string s;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const Piece p = pos.piece_on(make_square(file, rank));
      if (p == no_piece) {
        ++empty;
        continue;
      }
      // A run of empty squares is written as one digit before the next piece and again at the
      // rank's end, so a rank holding a pawn on a and on h gives "p6p".
      if (empty) s += char('0' + empty);
      empty = 0;
      s += kPieceLetters[p];
    }
    if (empty) s += char('0' + empty);
    if (rank) s += '/';
  }
  s += pos.side_to_move() == white ? " w " : " b ";
  const auto rights = pos.castling_rights();
  if (!rights) s += '-';
  for (int i = 0; i < 4; ++i)
    if (rights & (1 << i)) s += "KQkq"[i];
  s += ' ';
  s += pos.en_passant() == no_square ? std::string("-") : square_name(pos.en_passant());
  s += ' ' + std::to_string(pos.halfmove_clock()) + ' ' + std::to_string(pos.fullmove_number());
  return s;
}

}  // namespace ruitbord::chess
