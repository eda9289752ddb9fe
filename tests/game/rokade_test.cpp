// Castling: the four ways to start it, what each adds, and every castle that
// must do nothing at all.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/recorder.h"

namespace ruitbord {
namespace {

enum class Pad { roc, kasteel, toolbar, dubbelklik };
const char* naam(Pad p) {
  switch (p) {
    case Pad::roc: return "roc";
    case Pad::kasteel: return "kasteel";
    case Pad::toolbar: return "toolbar";
    case Pad::dubbelklik: return "double-click";
  }
  return "";
}

// A new game in the starting position.
struct NieuwePartij : test::TestPartij {
  NieuwePartij() { partij.opstelling.nieuw_spel(); }
  void vrij(std::initializer_list<int> velden) {
    for (int v : velden) s.zet_veld(v, "");
  }
  // Runs a castle path; the double-click goes to square dubbel.
  void doe(Pad p, int dubbel) {
    switch (p) {
      case Pad::roc: partij.rokade.rokeer(); break;
      case Pad::kasteel: partij.rokade.rokeer(); break;
      case Pad::toolbar: partij.rokade.rokeer(Rokade::Zetlijst::overslaan); break;
      case Pad::dubbelklik: partij.rokade.rokeer_met_koning(dubbel); break;
    }
  }
  std::string logboek() const { return test::lees(map.pad() / "recent.dat"); }
};

// Everything a castle that does not happen must leave alone.
struct Stand {
  Bord bord;
  std::string beurt;
  int klik;
  std::array<int, 3> rokade;
  std::vector<std::string> lijst1, lijst2;
  std::vector<Tekst> berichten;
  std::array<std::optional<Plaatje>, kBordSlots> plaatjes;

  explicit Stand(const NieuwePartij& p)
      : bord(p.s.bord()), beurt(p.s.beurt().tekst()), klik(p.s.klik()), rokade(p.s.rokade()),
        lijst1(p.scherm.lijst1), lijst2(p.scherm.lijst2),
        berichten(p.scherm.berichten), plaatjes(p.scherm.plaatjes) {}
  bool operator==(const Stand&) const = default;
};

// ---------------------------------------------------------------------------

struct Geslaagd {
  Pad pad;
  bool zwart;
  bool lijst;      // "Castle" in the side's move list
  bool markering;  // castle marker in the move log
};

TEST(Rokade, EachPathCastlesWithItsOwnExtras) {
  const std::vector<Geslaagd> gevallen = {
      {Pad::roc, false, true, false},       {Pad::roc, true, true, false},
      {Pad::kasteel, false, true, false},   {Pad::kasteel, true, true, false},
      {Pad::toolbar, false, false, false},  {Pad::toolbar, true, false, false},
      {Pad::dubbelklik, false, true, true}, {Pad::dubbelklik, true, true, true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(naam(g.pad)) + (g.zwart ? " black" : " white"));
    NieuwePartij p;
    Spel& s = p.s;
    const int K = g.zwart ? 48 : 41;
    p.vrij({K - 10, K - 20});
    s.geef_beurt(g.zwart ? Kleur::zwart : Kleur::wit);
    p.klikstand(1, s.van());
    s.wijs(55);
    p.doe(g.pad, K);

    EXPECT_EQ(s.bord()[K - 20], g.zwart ? "koningz" : "koningw");
    EXPECT_EQ(s.bord()[K - 10], g.zwart ? "torenz1" : "torenw1");
    EXPECT_EQ(s.bord()[K], "");
    EXPECT_EQ(s.bord()[K - 30], "");
    EXPECT_EQ(s.beurt().tekst(), g.zwart ? "wit" : "zwart");
    EXPECT_EQ(p.scherm.laatste_bericht(), Tekst{Tekstsoort::rokade_gedaan});
    const auto& pl = p.scherm.plaatjes;
    if (g.zwart) {
      EXPECT_EQ(pl[38], Plaatje::torenzz);
      EXPECT_EQ(pl[28], Plaatje::koningzw);
      EXPECT_EQ(pl[48], Plaatje::leeg);
      EXPECT_EQ(pl[18], Plaatje::leegz);
    } else {
      EXPECT_EQ(pl[31], Plaatje::torenww);
      EXPECT_EQ(pl[21], Plaatje::koningwz);
      EXPECT_EQ(pl[41], Plaatje::leegz);
      EXPECT_EQ(pl[11], Plaatje::leeg);
    }
    EXPECT_EQ(s.rokade()[1], g.zwart ? 1 : 0);
    EXPECT_EQ(s.rokade()[2], g.zwart ? 0 : 1);
    EXPECT_EQ(s.klik(), 0);

    const std::vector<std::string> lijst =
        g.lijst ? std::vector<std::string>{"Castle"} : std::vector<std::string>{};
    EXPECT_EQ(g.zwart ? p.scherm.lijst2 : p.scherm.lijst1, lijst);
    EXPECT_TRUE((g.zwart ? p.scherm.lijst1 : p.scherm.lijst2).empty());
    EXPECT_EQ(p.logboek(), g.markering ? " 100 \r\n" : "");
    // The commands work on K = 48 or 41 through naar; the double-click
    // leaves it alone.
    EXPECT_EQ(s.naar(), g.pad == Pad::dubbelklik ? 55 : K);
    // No undo snapshot is taken.
    EXPECT_TRUE(s.vorig_bord() == Bord{});
  }
}

// ---------------------------------------------------------------------------

struct Weigering {
  const char* wat;
  std::function<void(NieuwePartij&)> opzet;
  Pad pad;
  int dubbel;  // square double-clicked
  int naar;    // naar afterwards (55: untouched)
};

TEST(Rokade, CastlesWhoseConditionsFailDoNothing) {
  const std::vector<Weigering> gevallen = {
      {"starting position, White", [](NieuwePartij&) {}, Pad::roc, 0, 41},
      {"starting position, Black", [](NieuwePartij& p) { p.s.geef_beurt(Kleur::zwart); }, Pad::toolbar,
       0, 48},
      {"starting position, double-click", [](NieuwePartij&) {}, Pad::dubbelklik, 41, 55},
      {"flag already set",
       [](NieuwePartij& p) {
         p.vrij({21, 31});
         p.s.rokade_kwijt(Kleur::wit);
       },
       Pad::kasteel, 0, 41},
      {"C1 occupied", [](NieuwePartij& p) { p.vrij({21}); }, Pad::roc, 0, 41},
      {"B8 occupied",
       [](NieuwePartij& p) {
         p.vrij({38});
         p.s.geef_beurt(Kleur::zwart);
       },
       Pad::roc, 0, 48},
      {"White's king while Black is to move",
       [](NieuwePartij& p) {
         p.vrij({21, 31, 28, 38});
         p.s.geef_beurt(Kleur::zwart);
       },
       Pad::dubbelklik, 41, 55},
      {"Black's king while White is to move", [](NieuwePartij& p) { p.vrij({21, 31, 28, 38}); },
       Pad::dubbelklik, 48, 55},
      {"a rook is no king",
       [](NieuwePartij& p) {
         p.vrij({21, 31});
         p.s.zet_veld(41, "torenw2");
       },
       Pad::dubbelklik, 41, 55},
      {"a queen is no king", [](NieuwePartij& p) { p.vrij({31, 41}); }, Pad::dubbelklik, 51, 55},
      {"an empty square", [](NieuwePartij& p) { p.vrij({21, 31}); }, Pad::dubbelklik, 44, 55},
      {"neither side to move",
       [](NieuwePartij& p) {
         p.vrij({21, 31});
         p.s.geef_beurt(Beurt::uit_tekst(""));
       },
       Pad::roc, 0, 55},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    NieuwePartij p;
    g.opzet(p);
    p.klikstand(1, p.s.van());
    p.s.wijs(55);
    const Stand voor(p);
    p.doe(g.pad, g.dubbel);
    EXPECT_TRUE(Stand(p) == voor);
    EXPECT_EQ(p.s.naar(), g.naar);
    EXPECT_EQ(p.logboek(), "");
  }
}

TEST(Rokade, OneSidePerCommandAndOneCastlePerSide) {
  NieuwePartij p;
  Spel& s = p.s;
  p.vrij({21, 31, 28, 38});
  s.geef_beurt(Kleur::zwart);
  p.partij.rokade.rokeer(Rokade::Zetlijst::overslaan);
  EXPECT_EQ(s.bord()[28], "koningz");
  EXPECT_EQ(s.bord()[41], "koningw");  // White is not castled by the same command
  EXPECT_EQ(s.beurt().tekst(), "wit");
  EXPECT_TRUE(p.scherm.lijst2.empty());

  p.partij.rokade.rokeer();
  EXPECT_EQ(s.bord()[21], "koningw");
  EXPECT_EQ(s.beurt().tekst(), "zwart");

  // Both kings and rooks back home: neither side castles a second time.
  for (Pad pad : {Pad::roc, Pad::toolbar, Pad::dubbelklik}) {
    for (const char* kant : {"wit", "zwart"}) {
      SCOPED_TRACE(std::string(naam(pad)) + " " + kant);
      s.zet_veld(41, "koningw");
      s.zet_veld(11, "torenw1");
      s.zet_veld(48, "koningz");
      s.zet_veld(18, "torenz1");
      p.vrij({21, 31, 28, 38});
      s.geef_beurt(Beurt::uit_tekst(kant));
      const Stand voor(p);
      p.doe(pad, s.beurt().tekst() == "wit" ? 41 : 48);
      EXPECT_TRUE(Stand(p) == voor);
    }
  }
}

// A move attempt from the king's or the A rook's square costs the right,
// even when the move is then refused; the H rook's moves do not.
TEST(Rokade, MovesFromTheCastlingSquaresCostTheRight) {
  struct Geval {
    std::vector<int> vrij;
    int van, naar;
    bool rokeert;
  };
  const std::vector<Geval> gevallen = {
      {{}, 41, 42, false},      // refused: Tekst{Tekstsoort::helaas}, own pawn
      {{}, 11, 12, false},      // refused the same way
      {{42}, 41, 42, false},    // the king moved
      {{82}, 81, 83, true},     // the H rook moved
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.van) + " to " + std::to_string(g.naar));
    NieuwePartij p;
    for (int v : g.vrij) p.s.zet_veld(v, "");
    p.zet(g.van, g.naar);
    p.s.geef_beurt(Kleur::wit);
    p.vrij({21, 31});
    p.partij.rokade.rokeer();
    EXPECT_EQ(p.s.bord()[21] == "koningw", g.rokeert);
  }
}

// After a game file the king may stand anywhere with the flags cleared.
// A king on column A, B or C would castle off the board: refused.
TEST(Rokade, CastlesOffTheBoardAreRefused) {
  for (int S : {11, 21, 31, 15, 25, 35, 18, 28, 38}) {
    for (bool zwart : {false, true}) {
      SCOPED_TRACE(std::to_string(S) + (zwart ? " black" : " white"));
      NieuwePartij p;
      p.s.leeg_bord();
      p.s.zet_veld(S, zwart ? "koningz" : "koningw");
      p.s.geef_beurt(Beurt::uit_tekst(zwart ? "zwart" : "wit"));
      p.klikstand(1, p.s.van());
      const Stand voor(p);
      p.doe(Pad::dubbelklik, S);
      EXPECT_TRUE(Stand(p) == voor);
      EXPECT_EQ(p.logboek(), "");
    }
  }
  // Numbers that are not squares at all.
  for (int S : {-30, 0, 10, 19, 40, 89, 95, 1000}) {
    NieuwePartij p;
    const Stand voor(p);
    p.doe(Pad::dubbelklik, S);
    EXPECT_TRUE(Stand(p) == voor) << S;
  }
}

// The squares show the codes that moved. With no rook on K-30 the
// commands still castle the king, and K-10 shows an empty square.
TEST(Rokade, PicturesFollowTheCodesMoved) {
  {
    NieuwePartij p;
    p.vrij({21, 31, 11});
    p.partij.rokade.rokeer();
    EXPECT_EQ(p.s.bord()[21], "koningw");
    EXPECT_EQ(p.s.bord()[31], "");
    EXPECT_EQ(p.scherm.plaatjes[21], Plaatje::koningwz);
    EXPECT_EQ(p.scherm.plaatjes[31], Plaatje::leeg);
    EXPECT_EQ(p.scherm.plaatjes[11], Plaatje::leeg);
    EXPECT_EQ(p.s.beurt().tekst(), "zwart");
  }
  {
    // A king on E1 after a game file: K = 51.
    NieuwePartij p;
    p.s.leeg_bord();
    p.s.zet_veld(51, "koningw");
    p.s.zet_veld(21, "torenw2");
    p.doe(Pad::dubbelklik, 51);
    EXPECT_EQ(p.s.bord()[31], "koningw");
    EXPECT_EQ(p.s.bord()[41], "torenw2");
    const std::map<int, Plaatje> verwacht = {
        {31, Plaatje::Koningww}, {41, Plaatje::torenwz}, {51, Plaatje::leeg}, {21, Plaatje::leegz}};
    for (const auto& [veld, plaatje] : verwacht)
      EXPECT_EQ(p.scherm.plaatjes[veld], plaatje) << veld;
  }
}

}  // namespace
}  // namespace ruitbord
