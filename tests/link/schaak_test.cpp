// Standard chess between two linked computers: the waiting side's rules
// hold for the caller, games with a promotion, a castle, a mate, a
// resignation and a draw agreed, a game handed over with its history, the
// bad lines of version 2, and programs of the link's first version.
#include <gtest/gtest.h>

#include <algorithm>

#include "beller.h"
#include "chess/san.h"
#include "game/schaakvelden.h"
#include "support/schaakhulp.h"

namespace ruitbord::test {
namespace {

const char* const kCode = "314159";

Partij& partij(Computer& c) { return c.t.partij; }

// "CHECK nr digest\n".
std::string controle(int nr, std::uint64_t code) {
  Bericht c;
  c.soort = Berichtsoort::controle;
  c.zetnummer = nr;
  c.standcode = code;
  return schrijf_bericht(c);
}
const Schaakpartij& schaak(Computer& c) { return c.t.partij.standaardregels.partij(); }

// Waits with `wacht` and calls with `bel`, over TCP on the loopback; true
// once both are linked.
bool koppel(Computer& wacht_pc, Computer& bel_pc) {
  if (wacht_pc.ka.wachten_tcp(0, kCode)) return false;
  bel_pc.ka.bellen_tcp("127.0.0.1:" + std::to_string(wacht_pc.ka.luisterpoort()), kCode);
  return wacht([&] {
    return wacht_pc.k.fase() == Koppelfase::gekoppeld && bel_pc.k.fase() == Koppelfase::gekoppeld;
  });
}

// The move a SAN names on c's board, made there as the player makes it: by
// clicks, the promotion piece chosen in its question; "Castle" is the
// Castle command.
::testing::AssertionResult speel(Computer& c, const std::string& san) {
  if (san == "Castle") {
    partij(c).rokade.rokeer();
    return ::testing::AssertionSuccess();
  }
  const auto m = chess::read_san(schaak(c).stand(), san);
  if (!m) return ::testing::AssertionFailure() << san << " is no move here";
  if (m->kind() == chess::Move::promotion) {
    const Soort stuk = m->promoted() == chess::knight ? Soort::paard
                       : m->promoted() == chess::bishop ? Soort::loper
                       : m->promoted() == chess::rook   ? Soort::toren
                                                        : Soort::koningin;
    c.scherm.promoties.push_back(stuk);
  }
  c.t.zet(bordveld(m->from()), bordveld(m->to()));
  return ::testing::AssertionSuccess();
}

// A move made at the computer whose turn it is, seen at the other: the two
// games, their move lists and boards alike.
::testing::AssertionResult over_de_lijn(Computer& a, Computer& b, const std::string& san) {
  Computer& c = a.k.eigen_kant() == a.s.beurt().kleur() ? a : b;
  Computer& ander = &c == &a ? b : a;
  const int nr = c.k.zetnummer();
  if (auto r = speel(c, san); !r) return r;
  if (c.k.zetnummer() != nr + 1) return ::testing::AssertionFailure() << san << " was not made: " << c.scherm.laatste_bericht();
  if (!wacht([&] { return ander.k.zetnummer() == nr + 1; }))
    return ::testing::AssertionFailure() << san << " did not reach the other computer: " << ander.scherm.laatste_melding();
  if (standcode(schaak(c)) != standcode(schaak(ander)) || c.s.bord() != ander.s.bord() ||
      c.scherm.lijst1 != ander.scherm.lijst1 || c.scherm.lijst2 != ander.scherm.lijst2)
    return ::testing::AssertionFailure() << "the games differ after " << san;
  return ::testing::AssertionSuccess();
}

// Each computer's rules, and the caller's game begun or not; the waiting
// side's rules hold for both, the caller is told when they are not its
// own, and asked first when its game had begun.
TEST(Schaak, TheWaitingSidesRulesHoldForTheCaller) {
  struct Geval {
    const char* naam;
    Regelset wachter, beller;
    bool beller_speelde;  // the caller's board holds a move
    bool ja;              // its answer to taking over the other game
    int versie;           // of the link; 0: no link
  };
  const Geval gevallen[] = {
      {"both Ruitbord's", Regelset::ruitbord, Regelset::ruitbord, false, false, 1},
      {"both standard", Regelset::standaard, Regelset::standaard, false, false, 2},
      {"standard waits, Ruitbord calls", Regelset::standaard, Regelset::ruitbord, false, false, 2},
      {"Ruitbord waits, standard calls", Regelset::ruitbord, Regelset::standaard, false, false, 2},
      {"standard waits, a Ruitbord game calls, taken", Regelset::standaard, Regelset::ruitbord, true, true, 2},
      {"standard waits, a Ruitbord game calls, kept", Regelset::standaard, Regelset::ruitbord, true, false, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer wit, zwart;
    partij(wit).speel_volgens(g.wachter);
    partij(zwart).speel_volgens(g.beller);
    if (g.beller_speelde) zwart.t.zet(52, 54);
    zwart.scherm.antwoorden.push_back(g.ja);
    if (g.versie == 0) {
      ASSERT_EQ(wit.ka.wachten_tcp(0, kCode), std::nullopt);
      zwart.ka.bellen_tcp("127.0.0.1:" + std::to_string(wit.ka.luisterpoort()), kCode);
      ASSERT_TRUE(wacht([&] { return zwart.k.fase() == Koppelfase::los; }));
      EXPECT_EQ(partij(zwart).regelset(), g.beller);
      EXPECT_EQ(zwart.s.bord()[54], "pionw5");
      continue;
    }
    ASSERT_TRUE(koppel(wit, zwart)) << zwart.scherm.laatste_melding();
    EXPECT_EQ(wit.k.versie(), g.versie);
    EXPECT_EQ(zwart.k.versie(), g.versie);
    EXPECT_EQ(partij(zwart).regelset(), g.wachter);
    EXPECT_EQ(partij(wit).regelset(), g.wachter);
    EXPECT_EQ(zwart.scherm.vragen.size(), g.beller_speelde ? 1u : 0u);
    if (g.wachter != g.beller) {
      EXPECT_EQ(zwart.scherm.regelset_getoond, g.wachter);
      const Tekst regels{g.wachter == Regelset::standaard ? S::regels_standaard : S::regels_ruitbord};
      EXPECT_EQ(zwart.scherm.laatste_melding(),
                (Tekst{.soort = S::regels_van_overkant, .naam = zwart.k.overkant(), .delen = {regels}}));
    } else {
      EXPECT_TRUE(zwart.scherm.meldingen.empty());
    }
    // The two play one game: d2-d4 in standard chess, Ruitbord's E2-E4.
    wit.t.zet(52, 54);
    ASSERT_TRUE(wacht([&] { return zwart.k.zetnummer() == 1; })) << zwart.scherm.laatste_melding();
    EXPECT_EQ(zwart.s.bord(), wit.s.bord());
    EXPECT_EQ(wit.k.fase(), Koppelfase::gekoppeld);
    // The rules stay while linked.
    partij(zwart).speel_volgens(g.beller == Regelset::standaard ? Regelset::ruitbord : Regelset::standaard);
    EXPECT_EQ(partij(zwart).regelset(), g.wachter);
    EXPECT_EQ(zwart.scherm.laatste_bericht(), Tekst{S::niet_gekoppeld});
  }
}

// Whole games across the link, each ended as the players end them; the
// final position stays on both boards.
TEST(Schaak, GamesAcrossTheLinkEndAlikeOnBothBoards) {
  enum class Slot { mat, zwart_geeft_op, remise };
  struct Geval {
    const char* naam;
    std::vector<std::string> zetten;
    Slot slot;
    Tekst uitslag;
  };
  const Geval gevallen[] = {
      {"fool's mate", {"f3", "e5", "g4", "Qh4#"}, Slot::mat, {.soort = S::schaakmat, .kleur = Kleur::zwart}},
      {"a castle, a knight promoted, Black resigns",
       {"e4", "d5", "exd5", "c6", "dxc6", "Nf6", "Nf3", "Qb6", "Be2", "Bd7", "Castle", "e6", "cxb7", "Bc5",
        "bxa8=N"},
       Slot::zwart_geeft_op,
       {.soort = S::opgegeven, .kleur = Kleur::wit}},
      {"a move undone, a draw declined, one agreed", {"e4", "e5", "Nf3"}, Slot::remise, {S::remise_afgesproken}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer wit, zwart;
    partij(wit).speel_volgens(Regelset::standaard);
    partij(zwart).opstelling.opstelling();
    ASSERT_TRUE(koppel(wit, zwart));
    for (const auto& san : g.zetten) ASSERT_TRUE(over_de_lijn(wit, zwart, san));
    switch (g.slot) {
      case Slot::mat:
        break;
      case Slot::zwart_geeft_op:
        // Not while it is the other side's turn; then on its own.
        partij(wit).opgeven();
        EXPECT_EQ(wit.scherm.laatste_bericht(), (Tekst{.soort = S::speelt_daar, .kleur = Kleur::zwart}));
        ASSERT_TRUE(over_de_lijn(wit, zwart, "Qxb2"));
        ASSERT_TRUE(over_de_lijn(wit, zwart, "Bxb2"));
        zwart.scherm.antwoorden.push_back(true);
        partij(zwart).opgeven();
        EXPECT_EQ(zwart.scherm.vragen.back(), (Tekst{.soort = S::vraag_opgeven, .kleur = Kleur::zwart}));
        break;
      case Slot::remise:
        wit.scherm.antwoorden.push_back(true);
        partij(zwart).ongedaan.maak_ongedaan();
        ASSERT_TRUE(wacht([&] { return zwart.scherm.laatste_bericht() == Tekst{S::akkoord}; }));
        EXPECT_EQ(schaak(zwart).notatie(), (std::vector<std::string>{"e4", "e5"}));
        EXPECT_EQ(standcode(schaak(wit)), standcode(schaak(zwart)));
        ASSERT_TRUE(over_de_lijn(wit, zwart, "Nf3"));
        // Each side offers on its own turn: the offer goes with its move.
        wit.scherm.antwoorden.push_back(false);
        partij(zwart).remise_aanbieden();
        ASSERT_TRUE(over_de_lijn(wit, zwart, "Nc6"));
        ASSERT_TRUE(wacht([&] { return zwart.scherm.laatste_bericht() == Tekst{S::remise_afgewezen}; }));
        EXPECT_EQ(wit.scherm.vragen.back(), (Tekst{.soort = S::vraag_remise, .kleur = Kleur::zwart}));
        zwart.scherm.antwoorden.push_back(true);
        partij(wit).remise_aanbieden();
        ASSERT_TRUE(speel(wit, "Bb5"));
        break;
    }
    ASSERT_TRUE(wacht([&] { return wit.scherm.laatste_melding() == g.uitslag && zwart.scherm.laatste_melding() == g.uitslag; }))
        << wit.scherm.laatste_melding() << " / " << zwart.scherm.laatste_melding();
    ASSERT_TRUE(wacht([&] { return wit.k.zetnummer() == zwart.k.zetnummer(); }));
    for (Computer* c : {&wit, &zwart}) {
      EXPECT_TRUE(partij(*c).standaardregels.uit());
      EXPECT_EQ(c->k.fase(), Koppelfase::gekoppeld);
      EXPECT_EQ(c->scherm.promotievragen, c == &wit && g.slot == Slot::zwart_geeft_op ? 1 : 0);
    }
    EXPECT_EQ(standcode(schaak(wit)), standcode(schaak(zwart)));
    EXPECT_EQ(wit.s.bord(), zwart.s.bord());
    EXPECT_EQ(schaak(zwart).notatie(), schaak(wit).notatie());
    if (g.slot == Slot::zwart_geeft_op) {
      // The knight the pawn became stands on a8 at Black's computer too.
      EXPECT_EQ(schaak(zwart).stand().piece_on(chess::make_square(0, 7)), chess::make_piece(chess::white, chess::knight));
      EXPECT_EQ(zwart.scherm.lijst1[5], "6. O-O");
      EXPECT_EQ(zwart.scherm.lijst1[7], "8. bxa8=N");
    }
    if (g.slot == Slot::mat) {
      EXPECT_EQ(schaak(wit).stand().piece_on(chess::make_square(7, 3)), chess::make_piece(chess::black, chess::queen));
    }
  }
}

// A game of standard chess begun at the waiting computer goes over with
// its moves: the caller's board counts the repetition that the next move
// makes a third time, as the waiting side's does.
TEST(Schaak, AGameHandedOverKeepsItsHistory) {
  Computer wit, zwart;
  partij(wit).speel_volgens(Regelset::standaard);
  partij(zwart).speel_volgens(Regelset::standaard);
  for (const char* san : {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"}) ASSERT_TRUE(speel(wit, san));
  zwart.scherm.antwoorden.push_back(true);
  ASSERT_TRUE(koppel(wit, zwart));
  EXPECT_EQ(zwart.scherm.vragen, (std::vector<Tekst>{{.soort = S::vraag_overnemen, .naam = zwart.k.overkant()}}));
  EXPECT_EQ(schaak(zwart).notatie(), schaak(wit).notatie());
  EXPECT_EQ(zwart.scherm.lijst1, wit.scherm.lijst1);
  EXPECT_EQ(zwart.k.eigen_kant(), Kleur::zwart);
  ASSERT_TRUE(over_de_lijn(wit, zwart, "Ng8"));
  for (Computer* c : {&wit, &zwart}) EXPECT_EQ(c->scherm.laatste_melding(), Tekst{S::remise_herhaling});
}

// What the other computer sends in version 2, checked as everything else:
// each bad line closes the link and leaves the game as it was.
TEST(Schaak, EachBadLineOfVersion2ClosesTheLink) {
  struct Geval {
    const char* naam;
    Regelset regels;
    std::string fen;                  // "": the starting position
    std::optional<std::pair<int, int>> wit;  // White's move first
    std::string bytes;
    Tekstsoort melding;
  };
  const std::string promotie = "4k3/8/8/8/8/8/1p6/4K3 w - - 0 1";  // Black's b2 pawn promotes on b1
  const Geval gevallen[] = {
      {"a promotion piece where nothing promotes", Regelset::standaard, "", {{42, 44}}, "MOVE 57 55 Q\n",
       S::regels_weigeren},
      {"a promotion without its piece", Regelset::standaard, promotie, {{41, 32}}, "MOVE 72 71\n",
       S::regels_weigeren},
      {"a pawn that becomes a king", Regelset::standaard, promotie, {{41, 32}}, "MOVE 72 71 K\n",
       S::misvormd_bericht},
      {"Ruitbord's castle in standard chess", Regelset::standaard, "", {{42, 44}}, "MOVE 100 48\n", S::rokade_niet},
      {"a refused click in standard chess", Regelset::standaard, "", {{42, 44}}, "TRIED 57 54\n",
       S::misvormd_bericht},
      {"a resignation out of turn", Regelset::standaard, "", {}, "RESIGN\n", S::buiten_beurt},
      {"an answer to no draw offer", Regelset::standaard, "", {{42, 44}}, "ACCEPT DRAW 1\n",
       S::antwoord_zonder_aanbod},
      {"a game to take over mid-game", Regelset::standaard, "", {{42, 44}}, "BOARD 4k3/8/8/8/8/8/8/4K3\n",
       S::overname_midden},
      {"a move of a game to take over mid-game", Regelset::standaard, "", {{42, 44}}, "PLAYED 57 55\n",
       S::overname_midden},
      {"the check of Ruitbord's digest", Regelset::standaard, "", {{42, 44}}, "CHECK 1 %\n", S::borden_verschillen},
      {"a draw offer in Ruitbord's rules", Regelset::ruitbord, "", {}, "OFFER DRAW 0\n", S::misvormd_bericht},
      {"a resignation in Ruitbord's rules", Regelset::ruitbord, "", {{52, 53}}, "RESIGN\n", S::misvormd_bericht},
      {"a promotion piece in Ruitbord's rules", Regelset::ruitbord, "", {{52, 53}}, "MOVE 57 56 Q\n",
       S::regels_weigeren},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Computer a;
    partij(a).speel_volgens(g.regels);
    if (!g.fen.empty()) {
      ASSERT_TRUE(partij(a).neem_fen(g.fen));
    }
    ASSERT_EQ(a.ka.wachten_tcp(0, kCode), std::nullopt);
    Beller b;
    ASSERT_TRUE(b.verbind(a.ka.luisterpoort()));
    Bericht h;
    h.soort = Berichtsoort::hallo;
    h.naam = "Ruitbord";
    h.versie = 2;
    h.code = kCode;
    h.spelsoort = g.regels == Regelset::standaard ? Spelsoort::standaard : Spelsoort::ruitbord;
    b.stuur(schrijf_bericht(h));
    // The game to take over comes first: this caller takes it as it is.
    std::string regel;
    while ((regel = b.regel()).rfind("WELCOME", 0) != 0) ASSERT_FALSE(regel.empty());
    ASSERT_EQ(a.k.fase(), Koppelfase::gekoppeld);
    if (g.wit) {
      a.t.zet(g.wit->first, g.wit->second);
      EXPECT_EQ(b.regel().rfind("MOVE", 0), 0u);
      EXPECT_EQ(b.regel().rfind("CHECK 1 ", 0), 0u);
    }
    const Spel voor = a.s;
    const std::uint64_t code = standcode(schaak(a));
    const auto lijsten = std::make_pair(a.scherm.lijst1, a.scherm.lijst2);
    std::string bytes = g.bytes;
    if (const auto plek = bytes.find('%'); plek != std::string::npos)
      bytes.replace(plek, 1, controle(0, standcode(a.s)).substr(8, 16));
    b.stuur(bytes);
    ASSERT_TRUE(wacht([&] { return a.k.fase() == Koppelfase::verbroken; }));
    EXPECT_TRUE(noemt(a.scherm.laatste_melding(), g.melding)) << a.scherm.laatste_melding();
    EXPECT_TRUE(zelfde_spel(a.s, voor));
    EXPECT_EQ(standcode(schaak(a)), code);
    EXPECT_EQ(std::make_pair(a.scherm.lijst1, a.scherm.lijst2), lijsten);
    EXPECT_TRUE(b.dicht());
  }
}

// A waiting program of the link's first version, by hand: it reads one
// greeting and answers what the test says.
class OudeWachter {
 public:
  OudeWachter() { server_.listen(QHostAddress::LocalHost, 0); }
  std::string adres() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
  // The caller's first line.
  std::string groet() {
    if (!wacht([this] { return server_.hasPendingConnections(); }, 5000)) return "";
    sock_ = server_.nextPendingConnection();
    return regel();
  }
  std::string regel() {
    wacht([this] { return sock_->canReadLine(); }, 5000);
    return sock_->canReadLine() ? sock_->readLine().toStdString() : "";
  }
  void stuur(const std::string& bytes) { sock_->write(bytes.data(), static_cast<qint64>(bytes.size())); }

 private:
  QTcpServer server_;
  QTcpSocket* sock_ = nullptr;  // the server's child
};

// Programs of the first version: a caller in Ruitbord's rules plays with a
// waiting one as always; in standard chess it is told why not; and one
// that calls a waiting side in standard chess is turned away.
TEST(Schaak, ProgramsOfTheFirstVersion) {
  {
    SCOPED_TRACE("Ruitbord's rules call a waiting side of version 1");
    Computer zwart;
    partij(zwart).opstelling.opstelling();
    OudeWachter oud;
    zwart.ka.bellen_tcp(oud.adres(), kCode);
    const std::string groet = oud.groet();
    EXPECT_EQ(groet, hallo(kCode, zwart.s));  // version 1, byte for byte
    Computer ref;  // the same game at the old program
    partij(ref).opstelling.opstelling();
    oud.stuur("WELCOME BLACK 0 " + controle(0, standcode(ref.s)).substr(8));
    ASSERT_TRUE(wacht([&] { return zwart.k.fase() == Koppelfase::gekoppeld; })) << zwart.scherm.laatste_melding();
    EXPECT_EQ(zwart.k.versie(), 1);
    ref.t.zet(52, 54);
    oud.stuur("MOVE 52 54\n" + controle(1, standcode(ref.s)));
    ASSERT_TRUE(wacht([&] { return zwart.k.zetnummer() == 1; }));
    EXPECT_TRUE(zelfde_spel(zwart.s, ref.s));
    zwart.t.zet(57, 55);
    EXPECT_EQ(oud.regel(), "MOVE 57 55\n");
  }
  {
    SCOPED_TRACE("standard chess calls a waiting side of version 1");
    Computer zwart;
    partij(zwart).speel_volgens(Regelset::standaard);
    OudeWachter oud;
    zwart.ka.bellen_tcp(oud.adres(), kCode);
    EXPECT_EQ(oud.groet().rfind("HELLO Ruitbord 2 " + std::string(kCode) + " 0 ", 0), 0u);
    oud.stuur("REFUSED VERSION\n");
    ASSERT_TRUE(wacht([&] { return zwart.k.fase() == Koppelfase::los; }));
    EXPECT_EQ(zwart.scherm.laatste_melding(), Tekst{S::weigert_schaak});
    EXPECT_EQ(partij(zwart).regelset(), Regelset::standaard);
  }
  {
    SCOPED_TRACE("a caller of version 1 calls standard chess");
    Computer wit;
    partij(wit).speel_volgens(Regelset::standaard);
    ASSERT_EQ(wit.ka.wachten_tcp(0, kCode), std::nullopt);
    Beller b;
    ASSERT_TRUE(b.verbind(wit.ka.luisterpoort()));
    Computer ref;
    partij(ref).opstelling.opstelling();
    b.stuur(hallo(kCode, ref.s));
    EXPECT_EQ(b.regel(), "REFUSED VERSION\n");
    // It goes, as a program of version 1 does; the waiting side waits on.
    b.sock.disconnectFromHost();
    ASSERT_TRUE(wacht([&] { return !wit.scherm.koppelstanden.empty() && wit.scherm.koppelstanden.back().second == Tekst{S::gast_versie}; }));
    EXPECT_EQ(wit.k.fase(), Koppelfase::wachten);
    EXPECT_EQ(wit.k.foute_codes(), 0);
  }
}

}  // namespace
}  // namespace ruitbord::test

namespace ruitbord::test {
namespace {

// A caller made by hand greets the waiting side `a` in version 2 and takes
// its game of standard chess as it comes; true once linked.
bool beller_in_schaak(Computer& a, Beller& b) {
  if (a.ka.wachten_tcp(0, kCode) || !b.verbind(a.ka.luisterpoort())) return false;
  Bericht h;
  h.soort = Berichtsoort::hallo;
  h.naam = "Ruitbord";
  h.versie = 2;
  h.code = kCode;
  h.spelsoort = Spelsoort::standaard;
  b.stuur(schrijf_bericht(h));
  std::string regel;
  while ((regel = b.regel()).rfind("WELCOME", 0) != 0)
    if (regel.empty()) return false;
  return a.k.fase() == Koppelfase::gekoppeld;
}

// While the player chooses the piece a pawn becomes, the other computer's
// lines are read and judged against the game as it stands: a move out of
// turn is bad input at once, not the answer to the move still being
// chosen.
TEST(Schaak, ALineThatComesWhileThePromotionIsChosenIsJudgedAsTheGameStands) {
  Computer wit;
  partij(wit).speel_volgens(Regelset::standaard);
  ASSERT_TRUE(partij(wit).neem_fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
  Beller b;
  ASSERT_TRUE(beller_in_schaak(wit, b));
  wit.scherm.later_promoties = true;
  wit.t.zet(veld("a7"), veld("a8"));  // its piece still to choose
  ASSERT_TRUE(wit.scherm.open_promotie);
  const Spel voor = wit.s;
  // Black's king moves, out of turn, with the check its board would give.
  b.stuur("MOVE " + std::to_string(veld("e8")) + " " + std::to_string(veld("d8")) + "\n" +
          controle(1, standcode(schaak(wit))));
  ASSERT_TRUE(wacht([&] { return wit.k.fase() == Koppelfase::verbroken; })) << wit.scherm.laatste_melding();
  EXPECT_TRUE(noemt(wit.scherm.laatste_melding(), S::buiten_beurt)) << wit.scherm.laatste_melding();
  EXPECT_TRUE(zelfde_spel(wit.s, voor));
  EXPECT_TRUE(b.dicht());
  // The choice made, the move is this board's own; the king stays on e8.
  wit.scherm.kies_promotie(Soort::toren);
  EXPECT_EQ(wit.s.bord()[veld("a8")], "torenw");
  EXPECT_EQ(wit.s.bord()[veld("e8")], "koningz");
  EXPECT_EQ(schaak(wit).notatie(), (std::vector<std::string>{"a8=R+"}));
}

// A draw offer goes as the Laws of Chess have it: with the move of the
// player who offers it, who may take it back until then, and the side it
// was made to declines it by moving. Neither player is kept from playing
// by an offer the other does not answer.
TEST(Schaak, ADrawOfferGoesWithAMoveAndLapsesWithTheOtherSidesMove) {
  Computer wit, zwart;
  partij(wit).speel_volgens(Regelset::standaard);
  partij(zwart).opstelling.opstelling();
  ASSERT_TRUE(koppel(wit, zwart));
  // White offers on its own turn, and takes the offer back before moving.
  partij(wit).remise_aanbieden();
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::remise_met_zet});
  EXPECT_TRUE(wit.k.remise_met_zet());
  partij(wit).remise_aanbieden();
  EXPECT_EQ(wit.scherm.laatste_bericht(), Tekst{S::remise_ingetrokken});
  EXPECT_FALSE(wit.k.remise_met_zet());
  ASSERT_TRUE(over_de_lijn(wit, zwart, "e4"));
  // Black offers on its own turn: the offer goes with its move.
  wit.scherm.later_antwoorden = true;
  partij(zwart).remise_aanbieden();
  ASSERT_TRUE(over_de_lijn(wit, zwart, "e5"));
  ASSERT_TRUE(wacht([&] { return static_cast<bool>(wit.scherm.open_vraag); }));
  EXPECT_TRUE(zwart.scherm.vragen.empty());
  EXPECT_EQ(wit.scherm.vragen, (std::vector<Tekst>{{.soort = S::vraag_remise, .kleur = Kleur::zwart}}));
  // White moves instead of answering: that declines it at both computers,
  // and Black plays on.
  const int ingetrokken = wit.scherm.ingetrokken;
  ASSERT_TRUE(over_de_lijn(wit, zwart, "Nf3"));
  EXPECT_EQ(wit.scherm.ingetrokken, ingetrokken + 1);
  EXPECT_FALSE(wit.scherm.open_vraag);
  EXPECT_NE(std::find(zwart.scherm.berichten.begin(), zwart.scherm.berichten.end(), Tekst{S::remise_afgewezen}),
            zwart.scherm.berichten.end());
  ASSERT_TRUE(over_de_lijn(wit, zwart, "Nc6"));
  // An offer made on the other side's turn goes at once; agreed, the game
  // ends drawn on both boards.
  ASSERT_TRUE(over_de_lijn(wit, zwart, "Bb5"));
  zwart.scherm.antwoorden.push_back(true);
  partij(wit).remise_aanbieden();
  ASSERT_TRUE(wacht([&] {
    return wit.scherm.laatste_melding() == Tekst{S::remise_afgesproken} &&
           zwart.scherm.laatste_melding() == Tekst{S::remise_afgesproken};
  }));
  EXPECT_EQ(wit.k.fase(), Koppelfase::gekoppeld);
  EXPECT_EQ(zwart.k.fase(), Koppelfase::gekoppeld);
}

}  // namespace
}  // namespace ruitbord::test
