#include "opponent/schaakzoeker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "chess/game_end.h"
#include "chess/movegen.h"
#include "opponent/schaakwaardering.h"

namespace ruitbord::schaak {

using namespace chess;

namespace {

constexpr int kOneindig = 32'000;
constexpr int kMat = 31'000;  // mated on the board; a mate further off scores less
constexpr int kMaxPly = 64;
constexpr int kGeschiedenisPlafond = 1 << 26;

static_assert(kMat - kMaxPly > kMatGrens);

enum Grens : std::uint8_t { kExact, kOnder, kBoven };

// One position remembered between the lines: the best move found there
// and what its score says.
struct Plek {
  std::uint64_t sleutel = 0;
  std::int16_t score = 0;
  Move zet;
  std::int8_t diepte = -1;
  Grens grens = kExact;
};
constexpr std::size_t kPlekken = std::size_t{1} << 16;

// Captures, and promotions to a queen: what the search over captures plays.
bool is_slag(const Position& pos, Move m) {
  return pos.piece_on(m.to()) != no_piece || m.kind() == Move::en_passant ||
         (m.kind() == Move::promotion && m.promoted() == queen);
}

// What a capture or promotion wins at most.
int winst(const Position& pos, Move m) {
  const Piece doel = pos.piece_on(m.to());
  int w = doel != no_piece ? kStukwaarde[type_of(doel)] : m.kind() == Move::en_passant ? kStukwaarde[pawn] : 0;
  if (m.kind() == Move::promotion) w += kStukwaarde[m.promoted()] - kStukwaarde[pawn];
  return w;
}

// Most valuable victim first, then the least valuable attacker.
int slagvolgorde(const Position& pos, Move m) { return winst(pos, m) * 8 - type_of(pos.piece_on(m.from())); }

// Brings the move of the highest value from place i on to place i.
void kies_volgende(Move* zetten, int* waarde, int i, int n) {
  int beste = i;
  for (int j = i + 1; j < n; ++j)
    if (waarde[j] > waarde[beste]) beste = j;
  std::swap(zetten[i], zetten[beste]);
  std::swap(waarde[i], waarde[beste]);
}

// Mate scores count from the root; the table keeps them from the position.
int naar_tabel(int score, int ply) { return score >= kMatGrens ? score + ply : score <= -kMatGrens ? score - ply : score; }
int uit_tabel(int score, int ply) { return score >= kMatGrens ? score - ply : score <= -kMatGrens ? score + ply : score; }

class Zoeker {
 public:
  Zoeker(const Position& pos, std::span<const std::uint64_t> keys, Zoekgrenzen grenzen)
      : grenzen_(grenzen), tabel_(kPlekken) {
    pad_.reserve(keys.size() + kMaxPly + 2);
    pad_.assign(keys.begin(), keys.end());
    if (pad_.empty() || pad_.back() != pos.key()) pad_.push_back(pos.key());
  }

  Zoekuitkomst denk(const Position& pos, std::vector<Move> wortel);

 private:
  // Searches the root's moves in their order. Sets beste when at least one
  // move was searched to the end, also when the search stopped after it.
  bool wortel_zoek(const Position& pos, const std::vector<Move>& wortel, int diepte, Move& beste, int& score);
  int zoek(const Position& pos, int diepte, int alfa, int beta, int ply);
  int rust(const Position& pos, int alfa, int beta, int ply);
  void orden(const Position& pos, const Move* zetten, int* waarde, int n, Move tabelzet, int ply) const;
  void goede_stille_zet(const Position& pos, Move m, int diepte, int ply);

  bool tel_knoop() {
    if (++knopen_ >= grenzen_.knopen) gestopt_ = true;
    return !gestopt_;
  }

  // Whether the position stood here before, since the last capture or pawn
  // move, in the game or in the line.
  bool herhaald(const Position& pos) const {
    const int n = int(pad_.size());
    const int eerste = std::max(0, n - 1 - pos.halfmove_clock());
    for (int i = n - 3; i >= eerste; i -= 2)
      if (pad_[std::size_t(i)] == pos.key()) return true;
    return false;
  }

  Zoekgrenzen grenzen_;
  std::vector<Plek> tabel_;
  std::vector<std::uint64_t> pad_;
  std::array<std::array<Move, 2>, kMaxPly + 1> killers_{};
  int geschiedenis_[2][64][64] = {};
  long long knopen_ = 0;
  bool gestopt_ = false;
};

Zoekuitkomst Zoeker::denk(const Position& pos, std::vector<Move> wortel) {
  Zoekuitkomst uitkomst{wortel.front()};
  if (wortel.size() == 1) return uitkomst;
  for (int diepte = 1; diepte <= grenzen_.diepte; ++diepte) {
    Move beste;
    int score = 0;
    const bool klaar = wortel_zoek(pos, wortel, diepte, beste, score);
    if (!beste.is_null()) {
      uitkomst.zet = beste;
      uitkomst.score = score;
    }
    if (!klaar) break;
    uitkomst.diepte = diepte;
    // The best move goes first in the next round; the rest keep their order.
    const auto plaats = std::find(wortel.begin(), wortel.end(), beste);
    std::rotate(wortel.begin(), plaats, plaats + 1);
    if (std::abs(score) >= kMatGrens) break;
  }
  uitkomst.knopen = knopen_;
  return uitkomst;
}

bool Zoeker::wortel_zoek(const Position& pos, const std::vector<Move>& wortel, int diepte, Move& beste, int& score) {
  int alfa = -kOneindig;
  for (std::size_t i = 0; i < wortel.size(); ++i) {
    const Position na = pos.after(wortel[i]);
    pad_.push_back(na.key());
    int s;
    if (i == 0) {
      s = -zoek(na, diepte - 1, -kOneindig, kOneindig, 1);
    } else {
      s = -zoek(na, diepte - 1, -alfa - 1, -alfa, 1);
      if (s > alfa && !gestopt_) s = -zoek(na, diepte - 1, -kOneindig, -alfa, 1);
    }
    pad_.pop_back();
    if (gestopt_) return false;
    if (s > alfa) {
      alfa = s;
      beste = wortel[i];
      score = s;
    }
  }
  return true;
}

int Zoeker::zoek(const Position& pos, int diepte, int alfa, int beta, int ply) {
  if (herhaald(pos) || insufficient_material(pos)) return 0;
  const bool schaak = pos.in_check();
  if (schaak) ++diepte;  // a check is answered before the line ends
  if (diepte <= 0 || ply >= kMaxPly) return rust(pos, alfa, beta, ply);
  if (!tel_knoop()) return 0;

  MoveList lijst = legal_moves(pos);
  Move* const zetten = lijst.moves;
  const int n = lijst.size;
  if (n == 0) return schaak ? -(kMat - ply) : 0;
  if (pos.halfmove_clock() >= 100) return 0;

  Plek& plek = tabel_[pos.key() & (kPlekken - 1)];
  Move tabelzet;
  if (plek.sleutel == pos.key()) {
    tabelzet = plek.zet;
    if (plek.diepte >= diepte) {
      const int s = uit_tabel(plek.score, ply);
      if (plek.grens == kExact || (plek.grens == kOnder && s >= beta) || (plek.grens == kBoven && s <= alfa))
        return s;
    }
  }

  int waarde[kMaxMoves];
  orden(pos, zetten, waarde, n, tabelzet, ply);
  const int alfa_begin = alfa;
  int beste = -kOneindig;
  Move beste_zet;
  for (int i = 0; i < n; ++i) {
    kies_volgende(zetten, waarde, i, n);
    const Move m = zetten[i];
    const Position na = pos.after(m);
    pad_.push_back(na.key());
    int s;
    if (i == 0) {
      s = -zoek(na, diepte - 1, -beta, -alfa, ply + 1);
    } else {
      // The first move is likely the best: the others need only show that
      // they are not better, unless they are.
      s = -zoek(na, diepte - 1, -alfa - 1, -alfa, ply + 1);
      if (s > alfa && s < beta && !gestopt_) s = -zoek(na, diepte - 1, -beta, -alfa, ply + 1);
    }
    pad_.pop_back();
    if (gestopt_) return 0;
    if (s > beste) {
      beste = s;
      beste_zet = m;
    }
    if (s > alfa) alfa = s;
    if (alfa >= beta) {
      if (!is_slag(pos, m)) goede_stille_zet(pos, m, diepte, ply);
      break;
    }
  }
  const Grens grens = beste <= alfa_begin ? kBoven : beste >= beta ? kOnder : kExact;
  plek = {pos.key(), std::int16_t(naar_tabel(beste, ply)), beste_zet, std::int8_t(diepte), grens};
  return beste;
}

int Zoeker::rust(const Position& pos, int alfa, int beta, int ply) {
  if (!tel_knoop()) return 0;
  if (insufficient_material(pos)) return 0;
  MoveList lijst = legal_moves(pos);
  Move* const zetten = lijst.moves;
  int n = lijst.size;
  const bool schaak = pos.in_check();
  if (n == 0) return schaak ? -(kMat - ply) : 0;
  int staand = -kOneindig;
  if (!schaak || ply >= kMaxPly) {
    staand = waardeer(pos);
    if (staand >= beta || ply >= kMaxPly) return staand;
    alfa = std::max(alfa, staand);
  }
  // Out of check every move counts; otherwise the captures alone.
  int waarde[kMaxMoves];
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (!schaak && !is_slag(pos, zetten[i])) continue;
    zetten[m] = zetten[i];
    waarde[m++] = slagvolgorde(pos, zetten[i]);
  }
  int beste = staand;
  for (int i = 0; i < m; ++i) {
    kies_volgende(zetten, waarde, i, m);
    // A capture that cannot lift the score near alfa is left out.
    if (!schaak && staand + winst(pos, zetten[i]) + 200 <= alfa) continue;
    const int s = -rust(pos.after(zetten[i]), -beta, -alfa, ply + 1);
    if (gestopt_) return 0;
    if (s > beste) beste = s;
    if (s > alfa) alfa = s;
    if (alfa >= beta) break;
  }
  return beste;
}

void Zoeker::orden(const Position& pos, const Move* zetten, int* waarde, int n, Move tabelzet, int ply) const {
  const auto& killers = killers_[std::size_t(ply)];
  const auto& geschiedenis = geschiedenis_[pos.side_to_move()];
  for (int i = 0; i < n; ++i) {
    const Move m = zetten[i];
    if (m == tabelzet)
      waarde[i] = 1 << 30;
    else if (is_slag(pos, m))
      waarde[i] = (1 << 28) + slagvolgorde(pos, m);
    else if (m == killers[0])
      waarde[i] = (1 << 27) + 1;
    else if (m == killers[1])
      waarde[i] = 1 << 27;
    else
      waarde[i] = geschiedenis[m.from()][m.to()];
  }
}

// A quiet move that cut the search off: tried early at this ply next time,
// and a little earlier everywhere.
void Zoeker::goede_stille_zet(const Position& pos, Move m, int diepte, int ply) {
  auto& killers = killers_[std::size_t(ply)];
  if (killers[0] != m) {
    killers[1] = killers[0];
    killers[0] = m;
  }
  int& h = geschiedenis_[pos.side_to_move()][m.from()][m.to()];
  h = std::min(h + diepte * diepte, kGeschiedenisPlafond);
}

}  // namespace

std::optional<Zoekuitkomst> zoek_beste_zet(const Position& pos, std::span<const std::uint64_t> keys,
                                           Zoekgrenzen grenzen, std::uint32_t zaad) {
  const MoveList zetten = legal_moves(pos);
  if (zetten.size == 0) return std::nullopt;
  // The seed shuffles the moves; captures then go first, the best first,
  // and equals keep the shuffled order.
  std::vector<Move> wortel(zetten.begin(), zetten.end());
  std::mt19937 toeval(zaad);
  for (std::size_t i = wortel.size() - 1; i > 0; --i) std::swap(wortel[i], wortel[toeval() % (i + 1)]);
  std::stable_sort(wortel.begin(), wortel.end(), [&pos](Move a, Move b) {
    const int wa = is_slag(pos, a) ? slagvolgorde(pos, a) : -100;
    const int wb = is_slag(pos, b) ? slagvolgorde(pos, b) : -100;
    return wa > wb;
  });
  Zoeker zoeker(pos, keys, grenzen);
  return zoeker.denk(pos, std::move(wortel));
}

}  // namespace ruitbord::schaak
