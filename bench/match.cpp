// Match harness for the Hard level (a program, not a test). Hard plays
// Black against a White that is one of the other levels turned round: the
// board is mirrored by rows (square col*10+row <-> col*10+(9-row)) with the
// colours swapped, the level picks Black's move on that mirrored game
// through its own plaatsstuk, and the move is mirrored back and played as
// White's on the real game.
//
// Each game starts from a random position 2 to 6 moves deep (a move is one
// White and one Black ply; random allowed moves from the starting position,
// never a king capture, all positions different). A game ends when a king
// is taken; after 300 moves (300 of White and 300 of Black) without that
// it is a draw.
//
//   match [--games N] [--only medium|easy] [--ms BUDGET] [--seed S] [--game K]
//
// --game K plays only the K-th game of the N.
//
// Prints one line per game, the win/draw/loss table and the time per Hard
// move (median, p90, p99, max).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/partij.h"
#include "stil_scherm.h"
#include "opponent/toegestaan.h"

namespace ruitbord {
namespace {

constexpr int kZettenPerPartij = 300;  // moves of each side before a draw

int spiegel(int veld) { return kolom(veld) * 10 + (9 - rij(veld)); }

// The same piece in the other colour: the one colour letter swapped.
std::string andere_kleur(std::string code) {
  for (char& c : code) {
    if (c == 'w' || c == 'z') {
      c = c == 'w' ? 'z' : 'w';
      break;
    }
  }
  return code;
}

bool is_koning(const std::string& code) {
  return bevat(code, "koning") && !bevat(code, "koningin");
}

enum class Uitslag { winst, remise, verlies };  // for Black (Hard)

struct Partijverloop {
  Uitslag uitslag = Uitslag::remise;
  int zetten = 0;  // Black moves played
  Bord einde;      // the board of a drawn game at the end
};

constexpr std::pair<const char*, char> kLetters[] = {
    {"koningin", 'q'}, {"koning", 'k'}, {"pion", 'p'},
    {"paard", 'n'},    {"loper", 'b'},  {"toren", 'r'},
};

// One letter per piece (upper case White, lower case Black), row 1 at the
// top as on the screen.
void toon(const Bord& bord) {
  for (int r = 1; r <= 8; ++r) {
    std::printf("    %d ", r);
    for (int k = 1; k <= 8; ++k) {
      const std::string& code = bord[k * 10 + r];
      char c = '.';
      // Queens before kings: "koning" is part of "koningin".
      for (const auto& [woord, letter] : kLetters)
        if (bevat(code, woord)) {
          c = letter;
          break;
        }
      if (bevat(code, "w")) c = static_cast<char>(c - 'a' + 'A');
      std::printf("%c", c);
    }
    std::printf("\n");
  }
  std::printf("      ABCDEFGH\n");
}

class Match {
 public:
  Match(std::string map, Niveau wit_niveau, std::chrono::milliseconds budget)
      : map_(std::move(map)), wit_niveau_(wit_niveau), budget_(budget) {}

  // One game from the given position, White to move.
  Partijverloop speel(const Bord& begin, std::uint32_t zaad) {
    Partij echt(scherm_, map_, geen_post());
    Partij wit(scherm_, map_, geen_post());
    echt.spel.zet_spelers(1);
    wit.spel.zet_spelers(1);
    echt.niveaus.zet_niveau(Niveau::Hard);
    wit.niveaus.zet_niveau(wit_niveau_);
    echt.niveaus.moeilijk().zet_bedenktijd(budget_);
    wit.niveaus.makkelijk().zaai(zaad);
    echt.spel.stel_op(begin);

    Partijverloop verloop;
    for (int zet = 0; zet < kZettenPerPartij; ++zet) {
      if (const auto einde = witte_zet(echt, wit)) {
        verloop.uitslag = *einde;
        return verloop;
      }
      ++verloop.zetten;
      if (zwarte_zet(echt)) {
        verloop.uitslag = Uitslag::winst;
        return verloop;
      }
    }
    verloop.einde = echt.spel.bord();
    return verloop;
  }

  std::vector<double> tijden;  // milliseconds per Hard move
  std::vector<int> dieptes;
  int geweigerd = 0;  // White moves the real game refused (should stay 0)

 private:
  // White's move through the mirrored game; the result when it took a king
  // (single-player placing does not stop a side taking its own pieces).
  std::optional<Uitslag> witte_zet(Partij& echt, Partij& wit) {
    Spel& w = wit.spel;
    Bord gespiegeld;
    for (int veld = 11; veld <= 88; ++veld)
      if (is_veld(veld)) gespiegeld.zet(spiegel(veld), andere_kleur(echt.spel.bord()[veld]));
    w.stel_op(gespiegeld);
    const Bord voor = w.bord();
    w.geef_beurt(Kleur::zwart);
    w.wis_fout();
    w.klik_klaar();
    const int meldingen = scherm_.meldingen;
    wit.niveaus.opponent();
    // The winner's box tells that White's move took a king.
    if (scherm_.meldingen == meldingen && w.bord() == voor) return std::nullopt;  // no move

    Spel& s = echt.spel;
    s.geef_beurt(Kleur::wit);
    s.neem_zet(spiegel(w.van()), spiegel(w.naar()));
    s.wis_fout();
    const bool zwarte_koning = is_zwart(s.bord()[s.naar()]);
    const Zetuitslag uitslag = echt.plaatsen.plaatsstuk();
    if (s.fout() == 1) ++geweigerd;
    s.wis_fout();
    if (uitslag != Zetuitslag::partij_uit) return std::nullopt;
    return zwarte_koning ? Uitslag::verlies : Uitslag::winst;
  }

  // Hard's move; true when it took the king.
  bool zwarte_zet(Partij& echt) {
    Spel& s = echt.spel;
    s.geef_beurt(Kleur::zwart);
    const int meldingen = scherm_.meldingen;
    const auto begin = std::chrono::steady_clock::now();
    echt.niveaus.opponent();
    const auto einde = std::chrono::steady_clock::now();
    tijden.push_back(std::chrono::duration<double, std::milli>(einde - begin).count());
    dieptes.push_back(echt.niveaus.moeilijk().verslag().diepte);
    return scherm_.meldingen > meldingen;  // the winner's box
  }

  StilScherm scherm_;
  std::string map_;
  Niveau wit_niveau_;
  std::chrono::milliseconds budget_;
};

// Random allowed moves from the starting position, 2 to 6 moves deep, each
// position different from the ones before.
std::vector<Bord> beginstellingen(int aantal, std::uint32_t zaad, const std::string& map) {
  StilScherm scherm;
  Partij p(scherm, map, geen_post());
  Spel& s = p.spel;
  std::mt19937 toeval(zaad);
  std::vector<Bord> stellingen;
  std::set<std::string> gezien;
  while (static_cast<int>(stellingen.size()) < aantal) {
    p.opstelling.nieuw_spel();
    const int plies = 2 * (2 + static_cast<int>(stellingen.size()) % 5);
    bool gelukt = true;
    for (int i = 0; i < plies && gelukt; ++i) {
      const Kleur kleur = s.beurt().tekst() == "wit" ? Kleur::wit : Kleur::zwart;
      std::vector<Zetkeuze> zetten = toegestane_zetten(s.bord(), kleur);
      std::erase_if(zetten, [&](const Zetkeuze& z) { return is_koning(s.bord()[z.naar]); });
      if (zetten.empty()) {
        gelukt = false;
        break;
      }
      const Zetkeuze z = zetten[toeval() % zetten.size()];
      s.neem_zet(z.van, z.naar);
      s.wis_fout();
      p.plaatsen.plaatsstuk();
      s.geef_beurt(Beurt::uit_tekst(s.beurt().tekst() == "wit" ? "zwart" : "wit"));
    }
    std::string sleutel;
    for (int veld = 11; veld <= 88; ++veld) sleutel += s.bord()[veld] + "|";
    if (gelukt && gezien.insert(sleutel).second) stellingen.push_back(s.bord());
  }
  return stellingen;
}

double percentiel(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void verslag(const char* naam, const Match& m, int winst, int remise, int verlies) {
  std::printf("\n%-28s  wins %3d  draws %3d  losses %3d\n", naam, winst, remise, verlies);
  std::printf(
      "Hard move time over %zu moves: median %.1f ms, p90 %.1f ms, p99 %.1f ms, "
      "max %.1f ms, over 300 ms: %ld\n",
      m.tijden.size(), percentiel(m.tijden, 0.5), percentiel(m.tijden, 0.9),
      percentiel(m.tijden, 0.99), percentiel(m.tijden, 1.0),
      static_cast<long>(
          std::count_if(m.tijden.begin(), m.tijden.end(), [](double t) { return t > 300; })));
  std::vector<double> d(m.dieptes.begin(), m.dieptes.end());
  std::printf("Search depth: median %.0f, p10 %.0f, p90 %.0f; White moves refused: %d\n",
              percentiel(d, 0.5), percentiel(d, 0.1), percentiel(d, 0.9), m.geweigerd);
  std::fflush(stdout);
}

int draai(Niveau wit, const char* naam, const std::vector<Bord>& stellingen,
          std::chrono::milliseconds budget, const std::string& map, int enige) {
  Match m(map, wit, budget);
  int winst = 0, remise = 0, verlies = 0;
  for (std::size_t i = 0; i < stellingen.size(); ++i) {
    if (enige > 0 && static_cast<int>(i) + 1 != enige) continue;
    const auto begin = std::chrono::steady_clock::now();
    const Partijverloop v = m.speel(stellingen[i], 1000 + static_cast<std::uint32_t>(i));
    const char* tekst = v.uitslag == Uitslag::winst    ? "win"
                        : v.uitslag == Uitslag::remise ? "draw"
                                                       : "loss";
    (v.uitslag == Uitslag::winst ? winst : v.uitslag == Uitslag::remise ? remise : verlies)++;
    std::printf("%s game %3zu: %-4s after %3d moves (%.0f s)\n", naam, i + 1, tekst, v.zetten,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (v.uitslag == Uitslag::remise) toon(v.einde);
    std::fflush(stdout);
  }
  verslag(naam, m, winst, remise, verlies);
  return winst;
}

}  // namespace
}  // namespace ruitbord

int main(int argc, char** argv) {
  using namespace ruitbord;
  int partijen = 100;
  std::string alleen;
  int ms = 200;
  int enige = 0;
  std::uint32_t zaad = 20240611;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string optie = argv[i];
    if (optie == "--games")
      partijen = std::atoi(argv[i + 1]);
    else if (optie == "--only")
      alleen = argv[i + 1];
    else if (optie == "--ms")
      ms = std::atoi(argv[i + 1]);
    else if (optie == "--seed")
      zaad = static_cast<std::uint32_t>(std::atoll(argv[i + 1]));
    else if (optie == "--game")
      enige = std::atoi(argv[i + 1]);
  }
  const auto map =
      std::filesystem::temp_directory_path() / ("ruitbord-match-" + std::to_string(::getpid()));
  std::filesystem::create_directories(map);

  const std::vector<Bord> stellingen = beginstellingen(partijen, zaad, map.string());
  std::printf("%d starting positions (seed %u), Hard budget %d ms\n", partijen, zaad, ms);
  const std::chrono::milliseconds budget(ms);
  if (alleen.empty() || alleen == "medium")
    draai(Niveau::Medium, "Hard vs mirrored Medium", stellingen, budget, map.string(), enige);
  if (alleen.empty() || alleen == "easy")
    draai(Niveau::Easy, "Hard vs mirrored Easy", stellingen, budget, map.string(), enige);
  std::filesystem::remove_all(map);
  return 0;
}
