/*
 * Converts between moves and SAN. write_san adds a file, rank or full from-square only when
 * another legal move of the same piece type reaches the same square. It then appends "+" or "#"
 * after playing the move on a copy. read_san strips marks and then peels off castling, the piece
 * letter, a promotion suffix and the target square. It takes what is left as a partial from-square
 * and accepts a move only when exactly one legal move fits every given part.
 */
#include "chess/san.h"

#include "chess/movegen.h"
#include "chess/square_names.h"

namespace ruitbord::chess {

namespace {

constexpr std::string_view kPieceLetters = "PNBRQK";

PieceType piece_of_letter(char c) {
  const auto i = kPieceLetters.find(c);
  // Lowercase letters are not in the table, so "b4" stays a pawn move; a leading "P" yields no
  // type and is left in the text.
  return i == std::string_view::npos || i == 0 ? no_piece_type : PieceType(i);
}

std::string check_mark(const Position& after) {
  if (!after.in_check()) return {};
  // A check with no legal reply is mate.
  return legal_moves(after).size ? "+" : "#";
}

}  // namespace

std::string write_san(const Position& pos, Move m) {
  std::string s;
  const Square from = m.from(), to = m.to();
  const PieceType type = type_of(pos.piece_on(from));
  if (m.kind() == Move::castling) {
    s = to > from ? "O-O" : "O-O-O";
  } else if (type == pawn) {
    // Only captures, en passant included, change a pawn's file; they name the file left, as in
    // exd6.
    if (file_of(from) != file_of(to)) s = std::string(1, char('a' + file_of(from))) + 'x';
    s += square_name(to);
    // Indexing by piece type gives the uppercase letter, e.g. queen (4) gives 'Q'.
    if (m.kind() == Move::promotion) s += std::string("=") + kPieceLetters[m.promoted()];
  } else {
    s = kPieceLetters[type];
    bool ambiguous = false, same_file = false, same_rank = false;
    for (Move other : legal_moves(pos)) {
      // Only legal moves count, so a pinned twin that cannot go there does not force a qualifier.
      if (other.to() != to || other.from() == from || type_of(pos.piece_on(other.from())) != type) continue;
      ambiguous = true;
      same_file |= file_of(other.from()) == file_of(from);
      same_rank |= rank_of(other.from()) == rank_of(from);
    }
    if (ambiguous) {
      // The file comes first, then the rank, then the whole square. Knights on b1 and f3 both
      // reaching d2 give Nbd2; rooks on a1 and a5 both reaching a3 give R1a3.
      if (!same_file)
        s += char('a' + file_of(from));
      else if (!same_rank)
        s += char('1' + rank_of(from));
      else
        s += square_name(from);
    }
    // Castling and pawns are handled above, so the target holds an enemy piece or nothing.
    if (pos.piece_on(to) != no_piece) s += 'x';
    s += square_name(to);
  }
  return s + check_mark(pos.after(m));
}

std::optional<Move> read_san(const Position& pos, std::string_view text) {
  // Marks and annotations at the end: "+", "#", "!", "?", "e.p.".
  if (text.ends_with("e.p.")) text.remove_suffix(4);
  while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  if (text.empty() || text.size() > 12) return std::nullopt;

  const MoveList legal = legal_moves(pos);
  if (text == "O-O" || text == "0-0" || text == "O-O-O" || text == "0-0-0") {
    // The king-side forms have three characters, the queen-side forms five.
    const bool king_side = text.size() == 3;
    for (Move m : legal)
      if (m.kind() == Move::castling && (m.to() > m.from()) == king_side) return m;
    return std::nullopt;
  }

  PieceType type = pawn;
  if (const PieceType t = piece_of_letter(text.front()); t != no_piece_type) {
    type = t;
    text.remove_prefix(1);
  }
  PieceType promoted = no_piece_type;
  if (type == pawn && text.size() >= 3) {
    const char last = text.back();
    // The letter is upper-cased first so "e8q" reads. It counts only after "=" or a rank digit, so
    // "e8Q" and "e8=Q" both read.
    const PieceType t = piece_of_letter(char(last >= 'a' ? last - 'a' + 'A' : last));
    if (t != no_piece_type && t != king && (text[text.size() - 2] == '=' || (text[text.size() - 2] >= '1' && text[text.size() - 2] <= '8'))) {
      promoted = t;
      text.remove_suffix(text[text.size() - 2] == '=' ? 2 : 1);
    }
  }
  if (text.size() < 2) return std::nullopt;
  // The last two characters must name the target square.
  const Square to = parse_square(text.substr(text.size() - 2));
  if (to == no_square) return std::nullopt;
  text.remove_suffix(2);
  // What is left names the from-square, in part or whole, and a capture.
  int from_file = -1, from_rank = -1;
  // A second file letter or rank digit falls through to the last test and rejects the text; "x",
  // ":" and "-" are skipped, so "Ng1xf3" and "e2-e4" read.
  for (char c : text) {
    if (c >= 'a' && c <= 'h' && from_file < 0)
      from_file = c - 'a';
    else if (c >= '1' && c <= '8' && from_rank < 0)
      from_rank = c - '1';
    else if (c != 'x' && c != ':' && c != '-')
      return std::nullopt;
  }

  std::optional<Move> found;
  for (Move m : legal) {
    // A move fits when the target and piece type match and it agrees with any file, rank or
    // promotion given. A promotion must match the letter read, so "e8" alone fits no promotion.
    if (m.to() != to || type_of(pos.piece_on(m.from())) != type || m.kind() == Move::castling) continue;
    if (from_file >= 0 && file_of(m.from()) != from_file) continue;
    if (from_rank >= 0 && rank_of(m.from()) != from_rank) continue;
    if ((m.kind() == Move::promotion ? m.promoted() : no_piece_type) != promoted) continue;
    // A second fit makes the text ambiguous, e.g. "Nd2" with knights on b1 and f3.
    if (found) return std::nullopt;
    found = m;
  }
  return found;
}

}  // namespace ruitbord::chess
