/*
 * Picks Black's move by iterative deepening over a negamax alpha-beta search on a Zoekbord, with a
 * capture-only search at the leaves. A transposition table, killer moves and a history table
 * persist inside one lazily made Zoeker and steer move order. Nodes are counted, and past the
 * deadline every search returns 0, which callers discard once they see gestopt. Positions already
 * met in the game are kept sorted in gezien_, and meeting one again scores as a slight loss for
 * Black.
 */
#include "opponent/moeilijk.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "opponent/waardering.h"

namespace ruitbord {

using zoek::kDame;
using zoek::kKoning;
using zoek::kLeeg;
using zoek::kPaard;
using zoek::kRand;
using zoek::kWaarde;
using zoek::kZwart;
using zoek::naar_van;
using zoek::van_van;
using zoek::waardeer;
using zoek::Zetlijst;
using zoek::Zoekbord;

namespace {
// Taking the king scores kMat less the ply, so every score within 1000 of kMat is a king-taking
// line, which is_mat and the table's ply shift recognise.
constexpr int kOneindig = 1'000'000;
constexpr int kMat = 100'000;  // taking the king, less the plies it takes
constexpr int kMatGrens = kMat - 1000;
constexpr int kMaxPly = 100;
constexpr int kMaxDiepte = 64;
// A draw by meeting a position again counts this much against the side
// that searches: it plays on rather than repeat.
constexpr int kMinachting = 40;

bool is_mat(int score) { return std::abs(score) >= kMatGrens; }

// kOnder: the search failed high, so the score is at least this; kBoven: nothing beat alfa, so it
// is at most this.
enum Grens : std::uint8_t { kExact, kOnder, kBoven };

struct Plek {
  std::uint64_t sleutel = 0;
  std::int32_t score = 0;
  // A depth of -1 marks an unused entry; any real search depth is at least 1.
  std::int16_t diepte = -1;
  Grens grens = kExact;
  zoek::Zet zet = 0;
};
// The index is the key masked by kPlekken - 1, so this must stay a power of two.
constexpr std::size_t kPlekken = std::size_t{1} << 19;
}  // namespace

struct Moeilijk::Zoeker {
  Zoekbord b;
  std::vector<Plek> tabel = std::vector<Plek>(kPlekken);
  std::array<std::array<zoek::Zet, 2>, kMaxPly + 1> killers{};
  // Indexed by from and to square, 0..88.
  std::array<std::array<int, 89>, 89> geschiedenis{};
  // The key at each ply of the current line, for repetition checks.
  std::array<std::uint64_t, kMaxPly + 2> pad{};
  const std::vector<std::uint64_t>* gezien = nullptr;
  int wortel_kant = kZwart;
  std::chrono::steady_clock::time_point einde;
  bool mag_stoppen = false;
  bool gestopt = false;
  long long knopen = 0;

  void tijd_bijhouden() {
    // The clock is read once per 1024 nodes; at depth 1 mag_stoppen is false, so that round always
    // ends.
    if ((++knopen & 1023) == 0 && mag_stoppen && std::chrono::steady_clock::now() >= einde)
      gestopt = true;
  }

  bool herhaling(int ply) const {
    const std::uint64_t k = b.sleutel();
    // Only every second earlier ply has the same side to move, so only those can repeat.
    for (int p = ply - 2; p >= 0; p -= 2)
      if (pad[static_cast<unsigned>(p)] == k) return true;
    // gezien must be set and sorted for the binary search.
    return std::binary_search(gezien->begin(), gezien->end(), k);
  }

  // One entry per index: a store always overwrites whatever was there.
  Plek& plek() { return tabel[b.sleutel() & (kPlekken - 1)]; }

  // Mate scores are stored as distance from this node: kMat-5 found at ply 3 is stored as kMat-2
  // and read back at ply 1 as kMat-3.
  static int naar_tabel(int score, int ply) {
    if (score >= kMatGrens) return score + ply;
    if (score <= -kMatGrens) return score - ply;
    return score;
  }
  static int uit_tabel(int score, int ply) {
    if (score >= kMatGrens) return score - ply;
    if (score <= -kMatGrens) return score + ply;
    return score;
  }

  // Most valuable victim first, then the least valuable attacker.
  int slagwaarde(zoek::Zet z) const {
    const int slachtoffer = std::abs(b.op(naar_van(z)));
    const int dader = std::abs(b.op(van_van(z)));
    // The victim's code times 16 outweighs the attacker's, so the bigger victim ranks first.
    return slachtoffer * 16 - dader;
  }

  // Any king capture available means the opponent's last move left its king takeable.
  bool neemt_koning(const Zetlijst& lijst) const {
    for (int i = 0; i < lijst.aantal; ++i)
      if (std::abs(b.op(naar_van(lijst.zet[static_cast<unsigned>(i)]))) == kKoning) return true;
    return false;
  }

  void orden(const Zetlijst& lijst, std::array<int, Zetlijst::kRuimte>& waarde, zoek::Zet beste,
             int ply) const {
    for (int i = 0; i < lijst.aantal; ++i) {
      const zoek::Zet z = lijst.zet[static_cast<unsigned>(i)];
      int w;
      if (z == beste)
        w = 1 << 30;
      else if (b.op(naar_van(z)) != kLeeg)
        w = (1 << 28) + slagwaarde(z);
      else if (ply <= kMaxPly && z == killers[static_cast<unsigned>(ply)][0])
        w = (1 << 27) + 1;
      else if (ply <= kMaxPly && z == killers[static_cast<unsigned>(ply)][1])
        w = 1 << 27;
      else
        w = geschiedenis[static_cast<unsigned>(van_van(z))][static_cast<unsigned>(naar_van(z))];
      waarde[static_cast<unsigned>(i)] = w;
    }
  }

  // Brings the best remaining move to place i.
  static void kies_volgende(Zetlijst& lijst, std::array<int, Zetlijst::kRuimte>& waarde, int i) {
    // One selection step per move, so a cutoff leaves the rest unsorted.
    int beste = i;
    for (int j = i + 1; j < lijst.aantal; ++j)
      if (waarde[static_cast<unsigned>(j)] > waarde[static_cast<unsigned>(beste)]) beste = j;
    std::swap(lijst.zet[static_cast<unsigned>(i)], lijst.zet[static_cast<unsigned>(beste)]);
    std::swap(waarde[static_cast<unsigned>(i)], waarde[static_cast<unsigned>(beste)]);
  }

  bool heeft_stukken() const {
    const int kant = b.aan_zet();
    for (int veld = 11; veld <= 88; ++veld) {
      // Multiplying by the side's sign makes its own pieces positive; knight to queen codes count.
      const int t = b.op(veld) * kant;
      if (t >= kPaard && t <= kDame) return true;
    }
    return false;
  }

  // Captures only, until the position is quiet.
  int rust(int alfa, int beta, int ply) {
    tijd_bijhouden();
    if (gestopt) return 0;
    Zetlijst lijst;
    b.zetten(lijst, true);
    if (neemt_koning(lijst)) return kMat - ply;
    const int staand = waardeer(b);
    // Standing pat: the side may decline every capture, so the static score is a floor.
    if (staand >= beta || ply >= kMaxPly) return staand;
    alfa = std::max(alfa, staand);
    std::array<int, Zetlijst::kRuimte> waarde;
    for (int i = 0; i < lijst.aantal; ++i)
      waarde[static_cast<unsigned>(i)] = slagwaarde(lijst.zet[static_cast<unsigned>(i)]);
    int beste = staand;
    for (int i = 0; i < lijst.aantal; ++i) {
      kies_volgende(lijst, waarde, i);
      const zoek::Zet z = lijst.zet[static_cast<unsigned>(i)];
      // A capture that cannot lift the score near alfa is left out.
      if (staand + kWaarde[static_cast<unsigned>(std::abs(b.op(naar_van(z))))] + 200 <= alfa)
        continue;
      const int geslagen = b.doe(z);
      const int score = -rust(-beta, -alfa, ply + 1);
      b.terug(z, geslagen);
      if (gestopt) return 0;
      if (score > beste) beste = score;
      if (score > alfa) alfa = score;
      if (alfa >= beta) break;
    }
    return beste;
  }

  int zoek(int diepte, int alfa, int beta, int ply, bool pas_mag) {
    if (diepte <= 0 || ply >= kMaxPly) return rust(alfa, beta, ply);
    tijd_bijhouden();
    if (gestopt) return 0;
    // From the root side's view this is -40; the other side returns +40, which negamax turns into
    // -40 for the root too.
    if (herhaling(ply)) return b.aan_zet() == wortel_kant ? -kMinachting : kMinachting;

    Plek& p = plek();
    zoek::Zet tabelzet = 0;
    if (p.sleutel == b.sleutel()) {
      tabelzet = p.zet;
      // A stored score is used only from a search at least as deep, and only where its bound
      // settles this window.
      if (p.diepte >= diepte) {
        const int s = uit_tabel(p.score, ply);
        if (p.grens == kExact || (p.grens == kOnder && s >= beta) ||
            (p.grens == kBoven && s <= alfa))
          return s;
      }
    }

    Zetlijst lijst;
    b.zetten(lijst, false);
    if (neemt_koning(lijst)) return kMat - ply;
    // No moves at all is scored as an ordinary position, not as mate.
    if (lijst.aantal == 0) return waardeer(b);

    // Passing: when even a free move for the other side keeps the score
    // above beta, this line is good enough already.
    pad[static_cast<unsigned>(ply)] = b.sleutel();
    // Passing is skipped near mate scores and without knight to queen, and only after one real
    // move, since pas_mag is false below a pass.
    if (pas_mag && diepte >= 3 && !is_mat(beta) && heeft_stukken() && waardeer(b) >= beta) {
      b.pas();
      // A window of beta-1..beta only asks whether the score stays at beta or above.
      const int score = -zoek(diepte - 3, -beta, -beta + 1, ply + 1, false);
      b.pas();
      if (gestopt) return 0;
      // Returns beta itself, not the higher score.
      if (score >= beta) return beta;
    }

    std::array<int, Zetlijst::kRuimte> waarde;
    orden(lijst, waarde, tabelzet, ply);
    const int alfa_begin = alfa;
    int beste = -kOneindig;
    zoek::Zet beste_zet = 0;
    for (int i = 0; i < lijst.aantal; ++i) {
      kies_volgende(lijst, waarde, i);
      const zoek::Zet z = lijst.zet[static_cast<unsigned>(i)];
      const int geslagen = b.doe(z);
      int score;
      // The first move gets the full window; the rest a null window, searched again in full when
      // they beat alfa.
      if (i == 0) {
        score = -zoek(diepte - 1, -beta, -alfa, ply + 1, true);
      } else {
        // Late quiet moves are looked at less deeply first.
        const int minder = (i >= 4 && diepte >= 3 && geslagen == kLeeg) ? 1 : 0;
        score = -zoek(diepte - 1 - minder, -alfa - 1, -alfa, ply + 1, true);
        if (score > alfa && (minder > 0 || score < beta))
          score = -zoek(diepte - 1, -beta, -alfa, ply + 1, true);
      }
      b.terug(z, geslagen);
      if (gestopt) return 0;
      if (score > beste) {
        beste = score;
        beste_zet = z;
      }
      if (score > alfa) alfa = score;
      if (alfa >= beta) {
        // Quiet cutoff moves become this ply's first killer and gain depth squared in history.
        if (geslagen == kLeeg && ply <= kMaxPly) {
          auto& k = killers[static_cast<unsigned>(ply)];
          if (k[0] != z) {
            k[1] = k[0];
            k[0] = z;
          }
          auto& h =
              geschiedenis[static_cast<unsigned>(van_van(z))][static_cast<unsigned>(naar_van(z))];
          h = std::min(h + diepte * diepte, 1 << 26);
        }
        break;
      }
    }

    p.sleutel = b.sleutel();
    p.score = naar_tabel(beste, ply);
    p.diepte = static_cast<std::int16_t>(diepte);
    // Decided against alfa_begin, since alfa has moved during the loop.
    p.grens = beste >= beta ? kOnder : (beste <= alfa_begin ? kBoven : kExact);
    p.zet = beste_zet;
    return beste;
  }
};

Moeilijk::Moeilijk() = default;
Moeilijk::~Moeilijk() = default;

std::optional<Zetkeuze> Moeilijk::kies(const Bord& bord) {
  using Klok = std::chrono::steady_clock;
  const auto begin = Klok::now();
  // The table is kept across moves; killers and history start empty each time.
  if (!zoeker_) zoeker_ = std::make_unique<Zoeker>();
  Zoeker& z = *zoeker_;
  z.b = Zoekbord::van_bord(bord, kZwart);
  z.einde = begin + bedenktijd_;
  z.mag_stoppen = false;
  z.gestopt = false;
  z.knopen = 0;
  z.killers = {};
  for (auto& rij : z.geschiedenis) rij.fill(0);
  verslag_ = {};

  // A new game (or an undo) brings pieces back: forget the old positions.
  int stukken = 0;
  for (int veld = 11; veld <= 88; ++veld)
    if (z.b.op(veld) != kLeeg && z.b.op(veld) != kRand) ++stukken;
  // More pieces than last time cannot follow a real move, so the old positions no longer belong to
  // this game.
  if (stukken > stukken_vorige_keer_) gezien_.clear();
  stukken_vorige_keer_ = stukken;
  z.gezien = &gezien_;

  Zetlijst wortel;
  z.b.zetten(wortel, false);
  if (wortel.aantal == 0) return std::nullopt;
  std::array<int, Zetlijst::kRuimte> waarde{};
  z.orden(wortel, waarde, 0, 0);

  zoek::Zet beste = 0;
  for (int i = 0; i < wortel.aantal; ++i) {
    Zoeker::kies_volgende(wortel, waarde, i);
    // Until a round finishes, the best-ordered root move is the answer.
    if (i == 0) beste = wortel.zet[0];
    if (std::abs(z.b.op(naar_van(wortel.zet[static_cast<unsigned>(i)]))) == kKoning) {
      beste = wortel.zet[static_cast<unsigned>(i)];
      verslag_.score = kMat;
      break;
    }
  }
  const bool koning_te_nemen = verslag_.score == kMat;
  z.pad[0] = z.b.sleutel();

  // With one legal move there is nothing to search; the loop never runs.
  for (int diepte = 1; !koning_te_nemen && wortel.aantal > 1 && diepte <= kMaxDiepte; ++diepte) {
    z.mag_stoppen = diepte > 1;  // the first round always finishes
    int alfa = -kOneindig;
    zoek::Zet ronde_beste = 0;
    int ronde_score = -kOneindig;
    int klaar = 0;
    for (int i = 0; i < wortel.aantal; ++i) {
      const zoek::Zet zet = wortel.zet[static_cast<unsigned>(i)];
      const int geslagen = z.b.doe(zet);
      int score;
      if (i == 0) {
        score = -z.zoek(diepte - 1, -kOneindig, -alfa, 1, true);
      } else {
        score = -z.zoek(diepte - 1, -alfa - 1, -alfa, 1, true);
        // A stopped search's score is not searched again; the check below throws it away.
        if (score > alfa && !z.gestopt) score = -z.zoek(diepte - 1, -kOneindig, -alfa, 1, true);
      }
      z.b.terug(zet, geslagen);
      // The move being searched when time ran out is dropped.
      if (z.gestopt) break;
      ++klaar;
      if (score > ronde_score) {
        ronde_score = score;
        ronde_beste = zet;
        alfa = score;
        // The best so far moves to the front for the next round.
        std::rotate(wortel.zet.begin(), wortel.zet.begin() + i, wortel.zet.begin() + i + 1);
      }
    }
    // A round cut short still counts once its first move (the best of the
    // round before) has been searched: anything it then preferred is better.
    if (klaar > 0) {
      beste = ronde_beste;
      verslag_.score = ronde_score;
      // A cut-short round reports the last depth fully done.
      verslag_.diepte = z.gestopt ? diepte - 1 : diepte;
    }
    if (z.gestopt) break;
    if (ronde_score >= kMatGrens) break;               // the king falls whatever White does
    // Past half the thinking time, the next deeper round is not started.
    if (Klok::now() - begin > bedenktijd_ / 2) break;  // the next round would not finish
  }
  verslag_.knopen = z.knopen;

  // Remember the position before and after this move.
  const std::uint64_t voor = z.b.sleutel();
  z.b.doe(beste);
  // The sorted insert keeps the binary search in herhaling valid; a repeated key is stored again.
  for (std::uint64_t k : {voor, z.b.sleutel()})
    gezien_.insert(std::upper_bound(gezien_.begin(), gezien_.end(), k), k);
  return ruitbord::Zetkeuze{van_van(beste), naar_van(beste)};
}

}  // namespace ruitbord
