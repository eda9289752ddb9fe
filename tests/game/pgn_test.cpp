// Games of standard chess in files: PGN opened and saved as a player does,
// a position pasted as FEN, and the demo of the game on the board.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "game/pgnbestanden.h"
#include "game/schaakvelden.h"
#include "support/recorder.h"
#include "support/schaakhulp.h"

namespace ruitbord {
namespace {

using test::S;

std::string lees(const std::filesystem::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void schrijf(const std::filesystem::path& pad, const std::string& tekst) {
  std::ofstream(pad, std::ios::binary) << tekst;
}

const std::string kGames = std::string(RUITBORD_CHESS_DATA) + "/games.pgn";

struct Bestanden : test::TestPartij {
  std::string fen() const { return chess::write_fen(partij.standaardregels.partij().stand()); }
  std::string pad(const char* naam) const { return (map.pad() / naam).string(); }
};

// A file of several games from other programs, with comments, variations
// and NAGs: the player picks one, it stands on the board at its end, and
// Save As writes it back so that it opens again the same.
TEST(Pgn, OpenPickSaveAndOpenAgain) {
  Bestanden t;
  t.scherm.partijkeuzes = {0};
  t.partij.bestanden.openen(kGames);
  ASSERT_EQ(t.scherm.partijlijsten.size(), 1u);
  const auto& lijst = t.scherm.partijlijsten[0];
  ASSERT_EQ(lijst.size(), 3u);
  EXPECT_EQ(lijst[0].wit, "Jansen, Piet");
  EXPECT_EQ(lijst[0].zwart, "de Vries, Anna");
  EXPECT_EQ(lijst[0].evenement, "Club championship");
  EXPECT_EQ(lijst[0].datum, "2023.04.01");
  EXPECT_EQ(lijst[0].uitslag, "1-0");
  EXPECT_EQ(lijst[1].uitslag, "0-1");

  EXPECT_EQ(t.partij.regelset(), Regelset::standaard);
  EXPECT_EQ(t.scherm.titel_tekst, test::venstertitel("games.pgn"));
  EXPECT_EQ(t.partij.standaardregels.partij().gespeeld(), 50u);
  EXPECT_EQ(t.scherm.lijst1.front(), "1. e4");
  EXPECT_EQ(t.scherm.lijst1[14], "15. O-O");
  EXPECT_EQ(t.scherm.lijst1.back(), "25. a3");
  EXPECT_EQ(t.scherm.lijst2.back(), "Nd5");
  const std::string eind = t.fen();
  EXPECT_FALSE(t.partij.bestanden.onbewaard());

  t.scherm.opslaan_antwoorden = {t.pad("copy")};
  t.partij.bestanden.saveas();
  const std::string geschreven = lees(t.pad("copy.pgn"));
  EXPECT_EQ(geschreven.rfind("[Event \"Club championship\"]\n[Site \"Utrecht NED\"]\n[Date \"2023.04.01\"]\n", 0), 0u);
  EXPECT_NE(geschreven.find("[ECO \"C50\"]"), std::string::npos);
  EXPECT_NE(geschreven.find("15. O-O Rb6"), std::string::npos);
  EXPECT_NE(geschreven.find(" 1-0\n"), std::string::npos);
  std::istringstream regels(geschreven);
  for (std::string r; std::getline(regels, r);) EXPECT_LE(r.size(), 80u) << r;

  Bestanden weer;
  weer.partij.bestanden.openen(t.pad("copy.pgn"));
  EXPECT_TRUE(weer.scherm.partijlijsten.empty());  // one game: no list
  EXPECT_EQ(weer.fen(), eind);
  EXPECT_EQ(weer.scherm.lijst1, t.scherm.lijst1);
  EXPECT_EQ(weer.scherm.lijst2, t.scherm.lijst2);
}

TEST(Pgn, AGameFromASetUpPositionAndAMate) {
  struct Geval {
    std::size_t keuze;
    const char* fen;
    std::optional<Tekst> einde;
  };
  const Geval gevallen[] = {
      {1, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Tekst{.soort = S::schaakmat, .kleur = Kleur::zwart}},
      {2, "4k3/8/8/8/1q6/3K4/8/8 w - - 0 54", std::nullopt},
  };
  for (const Geval& g : gevallen) {
    Bestanden t;
    t.scherm.partijkeuzes = {g.keuze};
    t.partij.bestanden.openen(kGames);
    EXPECT_EQ(t.fen(), g.fen);
    EXPECT_EQ(t.partij.standaardregels.uit(), g.einde.has_value());
    // An opened game that ended shows no box: it is not played here.
    EXPECT_TRUE(t.scherm.meldingen.empty());
  }
  // The study starts from its FEN: saved, it keeps SetUp and FEN.
  Bestanden t;
  t.scherm.partijkeuzes = {2};
  t.partij.bestanden.openen(kGames);
  EXPECT_EQ(t.scherm.lijst1.front(), "50. ...");
  EXPECT_EQ(t.scherm.lijst2.front(), "b1=Q+");
  t.scherm.opslaan_antwoorden = {t.pad("study.pgn")};
  t.partij.bestanden.saveas();
  EXPECT_NE(lees(t.pad("study.pgn")).find("[FEN \"8/4P1k1/8/8/8/8/1p6/4K3 b - - 0 50\"]"), std::string::npos);
}

// A file that cannot be read, or a Cancel, leaves the game on the board
// as it was.
TEST(Pgn, WhatCannotBeOpenedChangesNothing) {
  struct Geval {
    const char* naam;
    std::string inhoud;
    std::optional<Tekst> melding;
    std::deque<std::optional<std::size_t>> keuzes = {};
  };
  const std::vector<Geval> gevallen = {
      // One game, and it cannot be read (a file of several lists it: see
      // ABadGameIsListedAndTheOthersOpen).
      {"illegal move",
       "[Event \"B\"]\n\n1. d4 d5\n2. Ke3 *\n",
       Tekst{.soort = S::pgn_onleesbaar, .naam2 = "", .getal = 1, .getal2 = 4}},
      {"every game bad",
       "[Event \"A\"]\n\n1. e4 e5 2. Nf4 Nc6\n\n[Event \"B\"]\n\n1. d4 d5\n2. Ke3 *\n",
       Tekst{.soort = S::pgn_onleesbaar, .naam2 = "", .getal = 1, .getal2 = 3}},
      {"not pgn", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\x03\0>\0 [Event", 21), Tekst{.soort = S::pgn_geen_pgn}},
      {"too many games", [] {
         std::string s;
         for (std::size_t i = 0; i <= kPgnGrenzen.max_games; ++i) s += "* ";
         return s;
       }(), Tekst{.soort = S::pgn_te_groot, .naam2 = "it holds more than 100000 games"}},
      {"no game", "% nothing here\n", Tekst{.soort = S::pgn_leeg}},
      {"cancelled", "[Event \"A\"]\n\n1. e4 *\n\n[Event \"B\"]\n\n1. d4 *\n", std::nullopt, {std::nullopt}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bestanden t;
    t.partij.speel_volgens(Regelset::standaard);
    t.partij.invoer.klik(bordveld(chess::make_square(4, 1)));
    t.partij.invoer.klik(bordveld(chess::make_square(4, 3)));
    const std::string voor = t.fen();
    const auto lijst = t.scherm.lijst1;
    const std::string pad = t.pad("in.pgn");
    schrijf(pad, g.inhoud);
    t.scherm.partijkeuzes = g.keuzes;
    t.partij.bestanden.openen(pad);
    EXPECT_EQ(t.fen(), voor);
    EXPECT_EQ(t.scherm.lijst1, lijst);
    if (g.melding) {
      ASSERT_EQ(t.scherm.meldingen.size(), 1u);
      const Tekst& m = t.scherm.meldingen[0];
      EXPECT_EQ(m.soort, g.melding->soort);
      EXPECT_EQ(m.naam, pad);
      EXPECT_EQ(m.getal, g.melding->getal);
      EXPECT_EQ(m.getal2, g.melding->getal2);
      if (m.soort == S::pgn_onleesbaar) {
        EXPECT_FALSE(m.naam2.empty());
      }
      if (m.soort == S::pgn_te_groot) {
        EXPECT_EQ(m.naam2, g.melding->naam2);
      }
    } else {
      EXPECT_TRUE(t.scherm.meldingen.empty());
    }
  }
}

// A file of several games, some of which cannot be read: each is listed
// with its fault and line, cannot be chosen, and the others open.
TEST(Pgn, ABadGameIsListedAndTheOthersOpen) {
  const std::string inhoud =
      "[Event \"A\"]\n\n1. e4 e5 2. Nf3 Nc6\n\n[Event \"B\"]\n\n1. d4 d5\n2. Ke3 *\n\n[Event \"C\"]\n\n1. c4 *\n";
  for (const std::optional<std::size_t> keuze : {std::optional<std::size_t>{1}, std::optional<std::size_t>{2}}) {
    Bestanden t;
    t.partij.speel_volgens(Regelset::standaard);
    const std::string pad = t.pad("in.pgn");
    schrijf(pad, inhoud);
    t.scherm.partijkeuzes = {keuze};
    t.partij.bestanden.openen(pad);
    ASSERT_EQ(t.scherm.partijlijsten.size(), 1u);
    const auto& lijst = t.scherm.partijlijsten[0];
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_TRUE(lijst[0].leesbaar);
    EXPECT_EQ(lijst[0].evenement, "A");
    EXPECT_FALSE(lijst[1].leesbaar);
    EXPECT_EQ(lijst[1].regel, 8);
    EXPECT_EQ(lijst[1].reden, "illegal or unknown move 'Ke3'");
    EXPECT_TRUE(lijst[2].leesbaar);
    EXPECT_EQ(lijst[2].evenement, "C");
    EXPECT_TRUE(t.scherm.meldingen.empty());
    // The bad game does not open; the one after it does.
    EXPECT_EQ(t.partij.standaardregels.partij().gespeeld(), *keuze == 1 ? 0u : 1u);
  }
}

// Save puts a game back into its place in the file of many games it came
// from: every other byte of the file stays, comments, variations and all.
// (The game itself has none: those of a changed game are not kept yet.)
TEST(Pgn, SaveKeepsTheOtherGamesOfTheFile) {
  const std::string voor = "{ A collection }\n\n[Event \"A\"]\n\n1. e4 {best} e5 (1... c5 2. Nf3) 2. Nf3 $1 1-0\n\n";
  const std::string oud = "[Event \"B\"]\n[White \"Wit\"]\n\n1. d4 d5\n2. c4 *";
  const std::string na = "\n\n[Event \"C\"]\n\n1. c4 (1. g3) c5 1/2-1/2\n";
  Bestanden t;
  const std::string pad = t.pad("games.pgn");
  schrijf(pad, voor + oud + na);

  // Opened and saved unchanged: the file stays byte for byte.
  t.scherm.partijkeuzes = {1};
  t.partij.bestanden.openen(pad);
  ASSERT_EQ(t.partij.standaardregels.partij().gespeeld(), 3u);
  t.partij.bestanden.save();
  EXPECT_EQ(lees(pad), voor + oud + na);
  EXPECT_TRUE(t.scherm.meldingen.empty());

  // A move more: the game is written in its place, the rest stays.
  t.partij.invoer.klik(bordveld(chess::make_square(4, 6)));
  t.partij.invoer.klik(bordveld(chess::make_square(4, 5)));
  ASSERT_EQ(t.partij.standaardregels.partij().gespeeld(), 4u);
  t.partij.bestanden.save();
  const std::string nu = lees(pad);
  ASSERT_GE(nu.size(), voor.size() + na.size());
  EXPECT_EQ(nu.substr(0, voor.size()), voor);
  EXPECT_EQ(nu.substr(nu.size() - na.size()), na);
  const std::string partij = nu.substr(voor.size(), nu.size() - voor.size() - na.size());
  EXPECT_EQ(partij.rfind("[Event \"B\"]\n", 0), 0u) << partij;
  EXPECT_NE(partij.find("[White \"Wit\"]"), std::string::npos) << partij;
  EXPECT_NE(partij.find("1. d4 d5 2. c4 e6 *"), std::string::npos) << partij;
  const chess::PgnRead gelezen = chess::read_pgn(nu);
  ASSERT_FALSE(gelezen.error);
  ASSERT_EQ(gelezen.games.size(), 3u);
  EXPECT_EQ(gelezen.games[1].moves.size(), 4u);
  EXPECT_TRUE(t.scherm.meldingen.empty());

  // Again, now from its new place: still one game B, the others the same.
  t.partij.invoer.klik(bordveld(chess::make_square(1, 0)));
  t.partij.invoer.klik(bordveld(chess::make_square(2, 2)));
  t.partij.bestanden.save();
  const std::string weer = lees(pad);
  EXPECT_EQ(weer.substr(0, voor.size()), voor);
  EXPECT_EQ(weer.substr(weer.size() - na.size()), na);
  EXPECT_NE(weer.find("1. d4 d5 2. c4 e6 3. Nc3 *"), std::string::npos) << weer;
  EXPECT_EQ(chess::read_pgn(weer).games.size(), 3u);
}

// A Save that could not take the game back: the file holds what it held,
// the player was told why (`soort`) and named another file, which holds the
// game as it stands on the board.
chess::PgnGame bewaard_onder_andere_naam(Bestanden& t, const std::string& pad, const std::string& inhoud, S soort) {
  t.scherm.opslaan_antwoorden = {t.pad("other")};
  t.partij.bestanden.save();
  EXPECT_EQ(lees(pad), inhoud);
  EXPECT_EQ(t.scherm.meldingen.size(), 1u);
  if (!t.scherm.meldingen.empty()) {
    EXPECT_EQ(t.scherm.meldingen[0].soort, soort);
    EXPECT_EQ(t.scherm.meldingen[0].naam, pad);
  }
  const chess::PgnRead gered = chess::read_pgn(lees(t.pad("other.pgn")));
  EXPECT_EQ(gered.games.size(), 1u);
  return gered.games.empty() ? chess::PgnGame{} : gered.games[0];
}

// A file that changed since the game was opened is not written over: the
// player is told, and names another file.
TEST(Pgn, SaveAsksAnotherNameWhenTheFileChanged) {
  const std::string inhoud = "[Event \"A\"]\n\n1. e4 e5 1-0\n\n[Event \"B\"]\n\n1. d4 d5 *\n";
  Bestanden t;
  const std::string pad = t.pad("games.pgn");
  schrijf(pad, inhoud);
  t.scherm.partijkeuzes = {1};
  t.partij.bestanden.openen(pad);
  // Another program wrote a move into the game before it; and then cut
  // the file short.
  const std::string anders = "[Event \"A\"]\n\n1. e4 e5 2. Nf3 1-0\n\n[Event \"B\"]\n\n1. d4 d5 *\n";
  const std::string korter = "[Event \"A\"]\n\n1. e4 e5 1-0\n";
  schrijf(pad, korter);
  t.scherm.opslaan_antwoorden = {""};
  t.partij.bestanden.save();
  EXPECT_EQ(lees(pad), korter);
  ASSERT_EQ(t.scherm.meldingen.size(), 1u);
  EXPECT_EQ(t.scherm.meldingen[0].soort, S::pgn_veranderd);
  t.scherm.meldingen.clear();
  schrijf(pad, anders);
  t.partij.invoer.klik(bordveld(chess::make_square(2, 1)));
  t.partij.invoer.klik(bordveld(chess::make_square(2, 3)));
  EXPECT_EQ(bewaard_onder_andere_naam(t, pad, anders, S::pgn_veranderd).moves.size(), 3u);
  EXPECT_EQ(t.scherm.titel_tekst, test::venstertitel("other.pgn"));
}

// A changed game whose text had comments, variations or a null move is not
// written over with its main line alone: the player names another file.
TEST(Pgn, SaveKeepsTheCommentsAndVariationsOfAChangedGame) {
  for (const std::string partij : {"1. e4 {the best} e5 *", "1. e4 (1. d4 d5) e5 *", "1. e4 $1 e5 *",
                                   "1. e4 e5 ; a line\n*", "1. e4 e5 2. -- Nc6 *"}) {
    SCOPED_TRACE(partij);
    const std::string inhoud = "[Event \"A\"]\n\n" + partij + "\n\n[Event \"B\"]\n\n1. d4 d5 *\n";
    Bestanden t;
    const std::string pad = t.pad("games.pgn");
    schrijf(pad, inhoud);
    t.scherm.partijkeuzes = {0};
    t.partij.bestanden.openen(pad);
    // Unchanged, the game keeps its bytes.
    t.partij.bestanden.save();
    EXPECT_EQ(lees(pad), inhoud);
    EXPECT_TRUE(t.scherm.meldingen.empty());
    t.partij.invoer.klik(bordveld(chess::make_square(6, 0)));
    t.partij.invoer.klik(bordveld(chess::make_square(5, 2)));
    const chess::PgnGame gered = bewaard_onder_andere_naam(t, pad, inhoud, S::pgn_zou_verliezen);
    ASSERT_FALSE(gered.moves.empty());
    EXPECT_EQ(gered.moves.back(), chess::Move(chess::make_square(6, 0), chess::make_square(5, 2)));
  }
}

// Save As to a PGN file that exists adds the game after its games; to a
// new file it writes the game alone.
TEST(Pgn, SaveAsToAnExistingFileAddsTheGame) {
  Bestanden t;
  t.scherm.partijkeuzes = {1};
  t.partij.bestanden.openen(kGames);
  const std::string bestaand = "[Event \"Mine\"]\n\n1. e4 {mine} e5 *\n";
  schrijf(t.pad("mine.pgn"), bestaand);
  t.scherm.opslaan_antwoorden = {t.pad("mine.pgn")};
  t.partij.bestanden.saveas();
  const std::string nu = lees(t.pad("mine.pgn"));
  EXPECT_EQ(nu.substr(0, bestaand.size() + 1), bestaand + "\n");
  const chess::PgnRead gelezen = chess::read_pgn(nu);
  ASSERT_EQ(gelezen.games.size(), 2u);
  EXPECT_EQ(gelezen.games[1].tag("Event"), "Casual");
  EXPECT_EQ(gelezen.games[1].moves.size(), 4u);
  // Saved again, the game stays in its new place: the file keeps two games.
  t.partij.bestanden.save();
  EXPECT_EQ(lees(t.pad("mine.pgn")), nu);
}

TEST(Pgn, EachFileBringsItsRules) {
  Bestanden t;
  t.partij.bestanden.openen(kGames);
  EXPECT_EQ(t.partij.regelset(), Regelset::standaard);
  // Save in standard chess writes PGN, also when given Ruitbord's name.
  t.scherm.opslaan_antwoorden = {t.pad("game.rb2")};
  t.partij.bestanden.saveas();
  EXPECT_TRUE(std::filesystem::exists(t.pad("game.pgn")));
  EXPECT_FALSE(std::filesystem::exists(t.pad("game.rb2")));

  // A game file of Ruitbord's own puts its rules back.
  Bestanden r;
  r.partij.opstelling.nieuw();
  r.scherm.opslaan_antwoorden = {r.pad("eigen")};
  r.partij.bestanden.saveas();
  t.partij.bestanden.openen(r.pad("eigen.rb2"));
  EXPECT_EQ(t.partij.regelset(), Regelset::ruitbord);
  EXPECT_EQ(t.scherm.regelset_getoond, Regelset::ruitbord);
  EXPECT_TRUE(t.partij.ruitbordregels.is_beginbord(t.s.bord()));
}

// What leaving a game of standard chess would lose: moves, or a result,
// that no file holds. A game that came back to the starting position (a
// draw by repetition) has moves all the same.
TEST(Pgn, UnsavedMovesAreTheGamesNotTheBoards) {
  Bestanden t;
  t.partij.speel_volgens(Regelset::standaard);
  EXPECT_FALSE(t.partij.bestanden.onbewaard());
  test::klik_zet(t.partij, "e2e4");
  EXPECT_TRUE(t.partij.bestanden.onbewaard());
  t.scherm.opslaan_antwoorden = {t.pad("eerste")};
  t.partij.bestanden.saveas();
  EXPECT_FALSE(t.partij.bestanden.onbewaard());
  t.partij.opstelling.nieuw_spel();
  EXPECT_FALSE(t.partij.bestanden.onbewaard());  // nothing played yet
  for (int i = 0; i < 2; ++i)
    for (const char* zet : {"g1f3", "g8f6", "f3g1", "f6g8"}) test::klik_zet(t.partij, zet);
  ASSERT_TRUE(t.partij.standaardregels.uit());
  EXPECT_EQ(t.partij.standaardregels.partij().uitslag()->einde, Einde::herhaling);
  EXPECT_TRUE(t.partij.bestanden.onbewaard());
  t.scherm.opslaan_antwoorden = {t.pad("tweede")};
  t.partij.bestanden.save();
  EXPECT_FALSE(t.partij.bestanden.onbewaard());
  // The same moves again lose nothing; a result alone is not saved.
  t.partij.bestanden.openen(t.pad("eerste.pgn"));
  EXPECT_FALSE(t.partij.bestanden.onbewaard());
  t.partij.ongedaan.maak_ongedaan();
  test::klik_zet(t.partij, "e2e4");
  EXPECT_FALSE(t.partij.bestanden.onbewaard());
  t.scherm.antwoorden = {true};
  t.partij.remise_aanbieden();
  ASSERT_TRUE(t.partij.standaardregels.uit());
  EXPECT_TRUE(t.partij.bestanden.onbewaard());
}

TEST(Fen, PastedPositionsAreTakenOrRefusedWithTheReason) {
  struct Geval {
    const char* tekst;
    const char* genomen;  // the position taken, as FEN; nullptr: refused
  };
  const Geval gevallen[] = {
      {"  r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20\n", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20"},
      {"8/8/8/8/8/8/8/K6k w - -", "8/8/8/8/8/8/8/K6k w - - 0 1"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1", nullptr},
      {"8/8/8/8/8/8/8/K7 w - - 0 1", nullptr},
      {"k7/8/8/8/8/8/8/K6R b - - 0 1 extra words", nullptr},
      {"", nullptr},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    Bestanden t;
    t.partij.speel_volgens(Regelset::standaard);
    EXPECT_EQ(t.partij.neem_fen(g.tekst), g.genomen != nullptr);
    if (g.genomen) {
      EXPECT_EQ(t.fen(), g.genomen);
      EXPECT_TRUE(t.scherm.meldingen.empty());
    } else {
      EXPECT_EQ(t.fen(), std::string(chess::kStartFen));
      ASSERT_EQ(t.scherm.meldingen.size(), 1u);
      EXPECT_EQ(t.scherm.meldingen[0].soort, S::fen_ongeldig);
      EXPECT_FALSE(t.scherm.meldingen[0].naam.empty());
    }
  }
  // Copy gives back what was pasted, and pasting starts standard chess.
  Bestanden t;
  ASSERT_TRUE(t.partij.neem_fen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20"));
  EXPECT_EQ(t.partij.regelset(), Regelset::standaard);
  EXPECT_EQ(t.partij.fen(), "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20");
  EXPECT_EQ(t.s.beurt(), Kleur::zwart);
}

TEST(Demo, ReplaysTheGameOnTheBoard) {
  Bestanden t;
  t.scherm.partijkeuzes = {1};
  t.partij.bestanden.openen(kGames);
  t.scherm.snelheden = {500};
  t.partij.demo.starten();
  EXPECT_TRUE(t.partij.demo.speelt());
  EXPECT_EQ(t.fen(), std::string(chess::kStartFen));
  EXPECT_TRUE(t.scherm.lijst1.empty());
  for (int i = 0; i < 4; ++i) t.partij.demo.speel_volgende_zet();
  EXPECT_EQ(t.scherm.lijst2.back(), "Qh4#");
  EXPECT_EQ(t.scherm.laatste_melding(), (Tekst{.soort = S::schaakmat, .kleur = Kleur::zwart}));
  t.partij.demo.speel_volgende_zet();
  EXPECT_FALSE(t.partij.demo.speelt());

  // With no game on the board there is nothing to replay.
  Bestanden leeg;
  leeg.partij.speel_volgens(Regelset::standaard);
  leeg.partij.demo.starten();
  EXPECT_FALSE(leeg.partij.demo.speelt());
  EXPECT_EQ(leeg.scherm.laatste_bericht(), Tekst{S::geen_demopartij});
}

}  // namespace
}  // namespace ruitbord
