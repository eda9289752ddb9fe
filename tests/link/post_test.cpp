// Correspondence play by e-mail: two games in two home folders send each
// other the game file through a stand-in for xdg-email, which keeps every
// message it is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/san.h"
#include "records/spelbestand_io.h"
#include "support/postkamer.h"
#include "support/recorder.h"

namespace ruitbord::test {
namespace {

namespace fs = std::filesystem;

// What a game file holds on a square.
std::string op(const fs::path& bestand, int veld) {
  const auto stand = lees_spelbestand(lees(bestand));
  if (!stand) return "(damaged)";
  return stand->velden[static_cast<unsigned>((kolom(veld) - 1) * 8 + rij(veld) - 1)];
}

// One player at home: the game, and the folder the game file is kept in.
struct Thuis {
  TestPartij t;
  Correspondentie& post = t.partij.post;
  Spel& s() { return t.s; }
  Recorder& scherm() { return t.scherm; }
  std::string bestand() const { return (t.map.pad() / "partij.rb2").string(); }
  // Opens a file from the other player, as File > Open does.
  void open(const fs::path& pad) {
    const fs::path hier = t.map.pad() / ("ontvangen-" + pad.filename().string());
    fs::copy_file(pad, hier, fs::copy_options::overwrite_existing);
    t.partij.bestanden.openen(hier.string());
  }
};

struct Post : ::testing::Test {
  Postkamer postkamer;
  Thuis wit, zwart;
  void SetUp() override {
    for (Thuis* h : {&wit, &zwart}) h->t.partij.opstelling.opstelling();
  }
};

TEST_F(Post, AGameOfAFewMovesBetweenTwoHomeFolders) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), "zwart@example.org"), std::nullopt);
  EXPECT_EQ(wit.s().spelers(), 2);

  wit.t.zet(52, 54);
  ASSERT_EQ(postkamer.berichten(), 1);
  EXPECT_EQ(postkamer.argumenten(0),
            (std::vector<std::string>{"--attach", wit.bestand(), "--subject",
                                      "Ruitbord '98: White played E2,E4", "zwart@example.org"}));
  EXPECT_EQ(wit.scherm().laatste_bericht(), Tekst{S::verstuurd});
  // The file sent, and the one kept, hold the move with Black to move.
  for (const fs::path& f : {fs::path(wit.bestand()), postkamer.bijlage(0)}) {
    EXPECT_EQ(op(f, 54), "pionw5") << f;
    EXPECT_EQ(lees_spelbestand(lees(f))->beurt, "zwart") << f;
  }
  // White waits for Black's file.
  wit.t.zet(42, 44);
  EXPECT_EQ(wit.scherm().laatste_bericht(), (Tekst{.soort = S::speelt_per_post, .kleur = Kleur::zwart}));
  EXPECT_EQ(wit.s().bord()[42], "pionw4");

  // Black opens the attachment and takes up e-mail play with its own file;
  // no address is needed.
  zwart.open(postkamer.bijlage(0));
  ASSERT_EQ(zwart.post.beginnen(zwart.bestand(), ""), std::nullopt);
  zwart.t.zet(57, 55);
  ASSERT_EQ(postkamer.berichten(), 2);
  EXPECT_EQ(postkamer.argumenten(1),
            (std::vector<std::string>{"--attach", zwart.bestand(), "--subject", "Ruitbord '98: Black played E7,E5"}));

  // They play on, each opening the other's file without a warning; a
  // castle is sent too.
  const std::vector<std::pair<int, int>> zetten = {{21, 33}, {47, 45}, {22, 23}, {87, 86}, {31, 22}, {86, 85}};
  Thuis* aan_zet = &wit;
  Thuis* ander = &zwart;
  for (const auto& [van, naar] : zetten) {
    aan_zet->open(postkamer.bijlage(postkamer.berichten() - 1));
    aan_zet->t.zet(van, naar);
    ASSERT_EQ(aan_zet->s().bord()[naar].empty(), false) << veldnaam(van) << veldnaam(naar);
    std::swap(aan_zet, ander);
  }
  wit.open(postkamer.bijlage(postkamer.berichten() - 1));
  wit.t.partij.rokade.rokeer_met_koning(41);
  ASSERT_EQ(postkamer.berichten(), 9);
  EXPECT_EQ(postkamer.argumenten(8)[3], "Ruitbord '98: White played Castle");
  EXPECT_EQ(op(postkamer.bijlage(8), 21), "koningw");

  zwart.open(postkamer.bijlage(8));
  // What was received is kept in the player's own file, under its name.
  EXPECT_EQ(zwart.scherm().titel_tekst, venstertitel("partij.rb2"));
  EXPECT_EQ(op(zwart.bestand(), 21), "koningw");
  EXPECT_TRUE(wit.scherm().meldingen.empty());
  EXPECT_TRUE(zwart.scherm().meldingen.empty());
  EXPECT_EQ(zwart.s().bord(), wit.s().bord());
  EXPECT_EQ(zwart.s().beurt().tekst(), "zwart");
}

TEST_F(Post, AFileThatDoesNotFollowFromTheOneSentOpensWithAWarning) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), ""), std::nullopt);
  wit.t.zet(52, 54);
  ASSERT_EQ(postkamer.berichten(), 1);

  // Black answers with two moves in one file.
  zwart.open(postkamer.bijlage(0));
  ASSERT_EQ(zwart.post.beginnen(zwart.bestand(), ""), std::nullopt);
  zwart.t.zet(57, 55);
  zwart.post.stoppen();
  zwart.t.zet(55, 55);  // refused: Black's turn is over
  zwart.s().geef_beurt(Kleur::zwart);
  zwart.t.zet(47, 45);
  zwart.t.partij.bestanden.bewaren(zwart.bestand(), false);

  wit.open(zwart.bestand());
  ASSERT_EQ(wit.scherm().meldingen.size(), 1u);
  EXPECT_EQ(wit.scherm().laatste_melding(), (Tekst{.soort = S::volgt_niet, .kleur = Kleur::zwart}));
  // The user decides: the file is on the board, and White's own file still
  // holds the game as it was sent.
  EXPECT_EQ(wit.s().bord()[45], "pionz4");
  EXPECT_EQ(op(wit.bestand(), 47), "pionz4");
}

// The mail tells the other player what was played and what to do with
// the attachment.
TEST_F(Post, TheMailNamesTheMoveAndSaysToOpenTheAttachmentWithRuitbord) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), "zwart@example.org"), std::nullopt);
  wit.t.zet(52, 54);
  ASSERT_EQ(postkamer.berichten(), 1);
  const std::string tekst = postkamer.tekst(0);
  EXPECT_EQ(tekst.rfind("White played E2,E4.\n\n", 0), 0u) << tekst;
  for (const char* deel : {"Open the attached file partij.rb2 with Ruitbord", "File > Open", "\"Via e-mail\""})
    EXPECT_NE(tekst.find(deel), std::string::npos) << deel << " in " << tekst;

  zwart.open(postkamer.bijlage(0));
  ASSERT_EQ(zwart.post.beginnen(zwart.bestand(), ""), std::nullopt);
  zwart.t.zet(57, 55);
  ASSERT_EQ(postkamer.berichten(), 2);
  EXPECT_EQ(postkamer.tekst(1).rfind("Black played E7,E5.\n\n", 0), 0u) << postkamer.tekst(1);
}

// With a way to ask, a file that does not follow stays off the board until
// the player takes it anyway.
TEST_F(Post, AFileThatDoesNotFollowGoesOnTheBoardOnlyWhenThePlayerTakesIt) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), ""), std::nullopt);
  wit.t.zet(52, 54);
  zwart.open(postkamer.bijlage(0));
  ASSERT_EQ(zwart.post.beginnen(zwart.bestand(), ""), std::nullopt);
  zwart.t.zet(57, 55);
  zwart.post.stoppen();
  zwart.s().geef_beurt(Kleur::zwart);
  zwart.t.zet(47, 45);  // a second Black move in the same file
  zwart.t.partij.bestanden.bewaren(zwart.bestand(), false);

  struct Geval {
    bool nemen;
    const char* op45;       // what square 45 shows afterwards
    const char* beurt;
  };
  for (const Geval& g : {Geval{false, "", "zwart"}, Geval{true, "pionz4", "wit"}}) {
    SCOPED_TRACE(g.nemen ? "taken" : "kept");
    std::vector<Tekst> vragen;
    wit.post.overnemen = [&](const Tekst& tekst) {
      vragen.push_back(tekst);
      // Asked before anything of the file reaches the board.
      EXPECT_EQ(wit.s().bord()[45], "");
      EXPECT_EQ(wit.s().bord()[55], "");
      return g.nemen;
    };
    const auto titel = wit.scherm().titel_tekst;
    wit.open(zwart.bestand());
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0], (Tekst{.soort = S::volgt_niet, .kleur = Kleur::zwart}));
    EXPECT_TRUE(wit.scherm().meldingen.empty());
    EXPECT_EQ(wit.s().bord()[45], g.op45);
    EXPECT_EQ(wit.s().beurt().tekst(), g.beurt);
    if (!g.nemen) {
      EXPECT_EQ(wit.scherm().titel_tekst, titel);
      EXPECT_EQ(wit.s().bord()[54], "pionw5");
      wit.t.zet(42, 44);  // still Black's turn: refused
      EXPECT_EQ(wit.s().bord()[42], "pionw4");
    }
    // White's own file still holds the game as it was sent.
    EXPECT_EQ(op(wit.bestand(), 47), "pionz4");
  }
  // A file that follows is taken without a question.
  std::vector<Tekst> vragen;
  wit.post.overnemen = [&](const Tekst& tekst) {
    vragen.push_back(tekst);
    return false;
  };
  EXPECT_EQ(postkamer.berichten(), 2);
  wit.open(postkamer.bijlage(1));
  EXPECT_TRUE(vragen.empty());
  EXPECT_EQ(wit.s().bord()[55], "pionz5");
}

TEST_F(Post, WithoutAWorkingMailProgramTheFileIsKeptAndItsPathShown) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), ""), std::nullopt);
  postkamer.mislukt(3);
  wit.t.zet(52, 54);
  ASSERT_EQ(wit.scherm().meldingen.size(), 1u);
  EXPECT_EQ(wit.scherm().laatste_melding(),
            (Tekst{.soort = S::mail_mislukt, .naam = wit.bestand(), .delen = {{.soort = S::mail_faalde, .getal = 3}}}));
  EXPECT_EQ(op(wit.bestand(), 54), "pionw5");

  // Without xdg-email at all, the same.
  const std::string pad = std::getenv("PATH");
  setenv("PATH", "/nonexistent", 1);
  zwart.open(wit.bestand());
  ASSERT_EQ(zwart.post.beginnen(zwart.bestand(), ""), std::nullopt);
  zwart.t.zet(57, 55);
  setenv("PATH", pad.c_str(), 1);
  EXPECT_EQ(zwart.scherm().laatste_melding(),
            (Tekst{.soort = S::mail_mislukt, .naam = zwart.bestand(), .delen = {{S::mail_ontbreekt}}}));
  EXPECT_EQ(op(zwart.bestand(), 55), "pionz5");
}

TEST_F(Post, AnUndoGivesTheTurnBackAndTheComputerNeverPlaysASide) {
  ASSERT_EQ(wit.post.beginnen(wit.bestand(), ""), std::nullopt);
  wit.t.partij.spelmodus.kies(1, Spelmodus::Vinkjes::verzetten);
  EXPECT_EQ(wit.scherm().laatste_bericht(), Tekst{S::niet_per_post});
  EXPECT_EQ(wit.s().spelers(), 2);

  wit.t.zet(52, 54);
  wit.t.partij.ongedaan.maak_ongedaan();
  wit.t.zet(52, 53);
  EXPECT_EQ(wit.s().bord()[53], "pionw5");
  ASSERT_EQ(postkamer.berichten(), 2);
  EXPECT_EQ(postkamer.argumenten(1)[3], "Ruitbord '98: White played E2,E3");

  // Back to one computer: the board takes both sides again.
  wit.post.stoppen();
  wit.t.zet(57, 55);
  EXPECT_EQ(wit.s().bord()[55], "pionz5");
  EXPECT_EQ(postkamer.berichten(), 2);
}

TEST(PostAdres, OnlyAPlainAddressGoesToTheMailProgram) {
  for (const char* goed : {"zwart@example.org", "a.b+c@d.example"})
    EXPECT_TRUE(Correspondentie::geldig_adres(goed)) << goed;
  for (const char* fout : {"", "zwart", "@example.org", "zwart@", "a@b@c", "-x@example.org",
                           "--utf8@example.org", "a b@example.org", "a@example.org;rm", "<a@example.org>",
                           "a@example.org\n"})
    EXPECT_FALSE(Correspondentie::geldig_adres(fout)) << fout;

  TestPartij t;
  EXPECT_EQ(t.partij.post.beginnen((t.map.pad() / "p.rb2").string(), "--help@example.org"),
            (Tekst{.soort = S::geen_adres, .naam = "--help@example.org"}));
  EXPECT_FALSE(t.partij.post.actief());
  EXPECT_FALSE(fs::exists(t.map.pad() / "p.rb2"));
}

// A game of standard chess from `start`, its moves given in SAN.
chess::PgnGame pgn_partij(const chess::Position& start, const std::vector<std::string>& zetten) {
  chess::PgnGame g;
  g.start = start;
  chess::Position p = start;
  for (const auto& san : zetten) {
    const auto m = chess::read_san(p, san);
    if (!m) ADD_FAILURE() << san;
    if (!m) return g;
    g.moves.push_back(*m);
    p.play(*m);
  }
  return g;
}

// Opens a PGN file from the other player as File > Open does.
void open_pgn(Thuis& h, const fs::path& pad) {
  const fs::path hier = h.t.map.pad() / "ontvangen.pgn";
  fs::copy_file(pad, hier, fs::copy_options::overwrite_existing);
  h.t.partij.bestanden.openen(hier.string());
}

// In standard chess the game goes as a PGN file, which any chess program
// reads, and the mail names the move in SAN.
TEST_F(Post, StandardChessIsMailedAsAPgnFile) {
  for (Thuis* h : {&wit, &zwart}) h->t.partij.speel_volgens(Regelset::standaard);
  ASSERT_EQ(wit.post.beginnen((wit.t.map.pad() / "partij").string(), "zwart@example.org"), std::nullopt);
  const std::string bestand = (wit.t.map.pad() / "partij.pgn").string();
  EXPECT_EQ(wit.post.bestand(), bestand);

  wit.t.zet(42, 44);
  ASSERT_EQ(postkamer.berichten(), 1);
  EXPECT_EQ(postkamer.argumenten(0), (std::vector<std::string>{"--attach", bestand, "--subject",
                                                               "Ruitbord '98: White played e4", "zwart@example.org"}));
  EXPECT_NE(postkamer.tekst(0).find("Open the attached file partij.pgn with any chess program"), std::string::npos)
      << postkamer.tekst(0);
  const chess::PgnRead gelezen = chess::read_pgn(lees(postkamer.bijlage(0)));
  ASSERT_FALSE(gelezen.error);
  ASSERT_EQ(gelezen.games.size(), 1u);
  EXPECT_EQ(gelezen.games[0].moves, pgn_partij(chess::Position::start(), {"e4"}).moves);

  // Black answers in its own PGN file; White opens it without a warning.
  open_pgn(zwart, postkamer.bijlage(0));
  ASSERT_EQ(zwart.post.beginnen((zwart.t.map.pad() / "partij").string(), ""), std::nullopt);
  zwart.t.zet(47, 45);
  ASSERT_EQ(postkamer.berichten(), 2);
  EXPECT_EQ(postkamer.argumenten(1)[3], "Ruitbord '98: Black played e5");
  open_pgn(wit, postkamer.bijlage(1));
  EXPECT_TRUE(wit.scherm().meldingen.empty());
  EXPECT_EQ(wit.t.partij.standaardregels.partij().notatie(), (std::vector<std::string>{"e4", "e5"}));
  // White's own file keeps what came.
  EXPECT_EQ(chess::read_pgn(lees(bestand)).games.at(0).moves.size(), 2u);
  wit.t.zet(21, 33);
  EXPECT_EQ(postkamer.argumenten(2)[3], "Ruitbord '98: White played Nf3");
}

// A PGN game received follows from the one sent when it is that game, from
// the same start, with one move of the other side more; any other is
// taken only when the player takes it anyway.
TEST(PostPgn, AReceivedGameFollowsWithOneMoreMoveOfTheOtherSide) {
  const chess::Position na_e4 = chess::read_fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1").position.value();
  struct Geval {
    const char* naam;
    chess::PgnGame ontvangen;
    bool volgt;
  };
  const Geval gevallen[] = {
      {"one move of Black more", pgn_partij(chess::Position::start(), {"e4", "e5"}), true},
      {"two moves more", pgn_partij(chess::Position::start(), {"e4", "e5", "Nf3"}), false},
      {"no move more", pgn_partij(chess::Position::start(), {"e4"}), false},
      {"other moves", pgn_partij(chess::Position::start(), {"d4", "d5"}), false},
      {"the same position from another start", pgn_partij(na_e4, {"e5"}), false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Postkamer postkamer;
    Thuis wit;
    wit.t.partij.speel_volgens(Regelset::standaard);
    ASSERT_EQ(wit.post.beginnen((wit.t.map.pad() / "partij").string(), ""), std::nullopt);
    wit.t.zet(42, 44);
    ASSERT_EQ(postkamer.berichten(), 1);
    std::vector<Tekst> vragen;
    wit.post.overnemen = [&](const Tekst& tekst) {
      vragen.push_back(tekst);
      return false;
    };
    const fs::path pad = wit.t.map.pad() / "antwoord.pgn";
    std::ofstream(pad) << chess::write_pgn(g.ontvangen);
    open_pgn(wit, pad);
    const std::vector<Tekst> waarschuwing{{.soort = S::volgt_niet, .kleur = Kleur::zwart}};
    EXPECT_EQ(vragen, g.volgt ? std::vector<Tekst>{} : waarschuwing);
    EXPECT_EQ(wit.t.partij.standaardregels.partij().zetten(),
              g.volgt ? g.ontvangen.moves : pgn_partij(chess::Position::start(), {"e4"}).moves);
  }
}

}  // namespace
}  // namespace ruitbord::test
