// Builds the attack tables once, before main.
#include "chess/attacks.h"

#include <initializer_list>
#include <vector>

#include "chess/magics.h"

namespace ruitbord::chess::detail {

namespace {

bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// Sets the bit of each square that one of the `count` offsets reaches from `s`, dropping offsets
// that leave the board; a knight on a1 keeps only {1,2} and {2,1}, giving b3 and c2.
Bitboard steps(Square s, const int (*deltas)[2], int count) {
  Bitboard b = 0;
  for (int i = 0; i < count; ++i) {
    const int f = file_of(s) + deltas[i][0], r = rank_of(s) + deltas[i][1];
    if (on_board(f, r)) b |= bit(make_square(f, r));
  }
  return b;
}

constexpr int kBishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kRookDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Walks each of the four directions to the edge, taking the first occupied square and stopping
// there, so a blocker counts as attacked.
Bitboard slide(Square s, Bitboard occupied, const int (*directions)[2]) {
  Bitboard b = 0;
  for (int d = 0; d < 4; ++d) {
    int f = file_of(s) + directions[d][0], r = rank_of(s) + directions[d][1];
    while (on_board(f, r)) {
      b |= bit(make_square(f, r));
      if (occupied & bit(make_square(f, r))) break;
      f += directions[d][0];
      r += directions[d][1];
    }
  }
  return b;
}

// A small generator for the magic search: the same numbers every start.
struct Random {
  // A fixed seed makes the magic search find the same numbers on every start.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ull;
  }
  // ANDing three outputs leaves about one bit in eight set, and such sparse candidates pass more
  // often.
  std::uint64_t sparse() { return next() & next() & next(); }
};

// Fills the table of one slider on every square. `storage` holds the
// attack sets of all squares one after the other.
void init_slider(SliderTable (&table)[64], Bitboard* storage, const int (*directions)[2],
                 const std::uint64_t (&known)[64]) {
  Random random;
  std::size_t offset = 0;
  std::vector<std::size_t> offsets(64);
  for (Square s = 0; s < 64; ++s) {
    // Edge squares off the slider's own rank and file can never block anything beyond them, so
    // they leave the mask; a rook on a1 keeps a2..a7 and b1..g1, twelve bits, giving a shift of 52
    // and 4096 entries.
    const Bitboard edges = ((rank_1 | rank_8) & ~(rank_1 << (8 * rank_of(s)))) |
                           ((file_a | file_h) & ~(file_a << file_of(s)));
    table[s].mask = slide(s, 0, directions) & ~edges;
    table[s].shift = 64 - unsigned(std::popcount(table[s].mask));
    offsets[s] = offset;
    offset += std::size_t{1} << std::popcount(table[s].mask);
  }
  std::vector<Bitboard> occupancy, reference;
  for (Square s = 0; s < 64; ++s) {
    SliderTable& t = table[s];
    t.attacks = storage + offsets[s];
    occupancy.clear();
    reference.clear();
    // Every subset of the mask (the carry-rippler walk).
    Bitboard subset = 0;
    do {
      occupancy.push_back(subset);
      reference.push_back(slide(s, subset, directions));
      // Subtracting the mask and masking again steps through every subset of the mask, returning
      // to zero after all of them.
      subset = (subset - t.mask) & t.mask;
    } while (subset);
    Bitboard* attacks = storage + offsets[s];
#if defined(__BMI2__)
    // With BMI2 no magic is searched, and each occupancy's attack set is written straight at its
    // index.
    for (std::size_t i = 0; i < occupancy.size(); ++i) attacks[t.index(occupancy[i])] = reference[i];
#else
    const std::size_t size = occupancy.size();
    // Each slot records the attempt that last wrote it, so a failed attempt needs no clearing:
    // older marks count as free.
    std::vector<unsigned> epoch(size, 0);
    for (unsigned attempt = 1;; ++attempt) {
      if (attempt == 1) {
        // The first attempt tries the known magic; later ones draw random candidates whose top
        // eight product bits have at least six set.
        t.magic = known[s];
      } else {
        do t.magic = random.sparse();
        while (std::popcount((t.mask * t.magic) >> 56) < 6);
      }
      bool good = true;
      for (std::size_t i = 0; i < size && good; ++i) {
        const unsigned idx = t.index(occupancy[i]);
        // Two occupancies may share a slot when their attack sets are equal; only different sets
        // reject the magic.
        if (epoch[idx] < attempt) {
          epoch[idx] = attempt;
          attacks[idx] = reference[i];
        } else if (attacks[idx] != reference[i]) {
          good = false;
        }
      }
      if (good) break;
    }
#endif
  }
}

void build(AttackTables& t) {
  constexpr int kKnight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  constexpr int kKing[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  constexpr int kWhitePawn[2][2] = {{-1, 1}, {1, 1}};
  constexpr int kBlackPawn[2][2] = {{-1, -1}, {1, -1}};
  for (Square s = 0; s < 64; ++s) {
    t.knight[s] = steps(s, kKnight, 8);
    t.king[s] = steps(s, kKing, 8);
    t.pawn[white][s] = steps(s, kWhitePawn, 2);
    t.pawn[black][s] = steps(s, kBlackPawn, 2);
  }
  init_slider(t.bishop, t.bishop_storage, kBishopDirections, kBishopMagics);
  init_slider(t.rook, t.rook_storage, kRookDirections, kRookMagics);
  for (Square a = 0; a < 64; ++a)
    for (Square b = 0; b < 64; ++b) {
      if (a == b) continue;
      for (const auto* dirs : {kBishopDirections, kRookDirections}) {
        if (slide(a, 0, dirs) & bit(b)) {
          // Each slide stops at the other square, so their overlap is the squares strictly
          // between; for a1 and d4 that is b2 and c3.
          t.between[a][b] = slide(a, bit(b), dirs) & slide(b, bit(a), dirs);
          // The full line through both squares, endpoints included; unaligned pairs keep the
          // zeroed global entries.
          t.line[a][b] = (slide(a, 0, dirs) & slide(b, 0, dirs)) | bit(a) | bit(b);
        }
      }
    }
}

}  // namespace

AttackTables tables;

}  // namespace ruitbord::chess::detail

namespace ruitbord::chess {

void init_attacks() {
  // The function-local static runs the build exactly once, however often this is called.
  static const bool done = (detail::build(detail::tables), true);
  (void)done;
}

namespace {
// Building during static initialisation makes the tables ready before main starts.
const bool kBuiltBeforeMain = (init_attacks(), true);
}  // namespace

}  // namespace ruitbord::chess
