// Save, Save As and Open: the dialogs, the title, damaged files and saves
// that fail.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/hulp.h"
#include "support/kindproces.h"
#include "records/recent.h"
#include "records/spelbestand_io.h"

namespace ruitbord::test {
namespace {

namespace fs = std::filesystem;

struct Bestanden : ::testing::Test {
  TestPartij t;
  Spelbestanden& b = t.partij.bestanden;
  Recorder& scherm = t.scherm;

  std::string pad(const std::string& naam) const { return (t.map.pad() / naam).string(); }
  void saveas(const std::string& pad_) {
    scherm.opslaan_antwoorden.push_back(pad_);
    b.saveas();
  }
  void open(const std::string& pad_) {
    scherm.openen_antwoorden.push_back(pad_);
    b.open();
  }
  std::vector<std::string> bestanden() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(t.map.pad())) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

// Everything of the game that a failed open must leave alone.
struct Momentopname {
  Bord bord;
  std::string beurt;
  std::array<int, kAantalTellers> tellers;
  std::vector<std::string> lijst1, lijst2;
  std::optional<Tekst> titel;
  std::array<std::optional<Plaatje>, kBordSlots> plaatjes;
  std::array<int, 4> getallen;
  std::array<bool, 4> gezet;
  std::array<int, 3> rokade;
  int piepjes;

  explicit Momentopname(const TestPartij& t)
      : bord(t.s.bord()), beurt(t.s.beurt().tekst()), tellers(t.scherm.tellers), lijst1(t.scherm.lijst1),
        lijst2(t.scherm.lijst2), titel(t.scherm.titel_tekst), plaatjes(t.scherm.plaatjes),
        getallen{t.s.fout(), t.s.naar(), t.s.van(), t.s.klik()},
        gezet{t.s.fout().gezet(), t.s.naar().gezet(), t.s.van().gezet(), t.s.klik().gezet()},
        rokade(t.s.rokade()), piepjes(t.scherm.piepjes) {}
  bool operator==(const Momentopname&) const = default;
};

// Straight after start-up nothing has been clicked: klik and fout are 0,
// van and naar are not set yet.
TEST_F(Bestanden, AGameSavedBeforeTheFirstClick) {
  t.partij.opstelling.opstelling();
  saveas(pad("begin.rb2"));
  const std::string bestand = lees(pad("begin.rb2"));
  EXPECT_EQ(bestand.substr(0, bestand.find("torenw1")), "wit\r\n 0 \r\n\r\n\r\n 0 \r\n\r\n");
}

// The side to move is a colour in memory and a text in the file: whatever
// the first line names, Open and Save give the file back byte for byte,
// and a line that names neither side leaves no side to move.
TEST_F(Bestanden, TheSideToMoveComesBackAsTheFileNamedIt) {
  struct Geval {
    const char* regel;
    std::optional<Kleur> kant;
  };
  const Geval gevallen[] = {{"wit", Kleur::wit},  {"zwart", Kleur::zwart}, {"", std::nullopt},
                            {"WIT", std::nullopt}, {"Zwart", std::nullopt}, {"blauw", std::nullopt}};
  const std::string begin = testdata("start.rb2");
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string("\"") + g.regel + "\"");
    const std::string bestand = g.regel + begin.substr(begin.find("\r\n"));
    schrijf(pad("kant.rb2"), bestand);
    open(pad("kant.rb2"));
    EXPECT_EQ(t.s.beurt().kleur(), g.kant);
    saveas(pad("terug.rb2"));
    EXPECT_EQ(lees(pad("terug.rb2")), bestand);
  }
}

TEST_F(Bestanden, SaveAsWritesTheFileAndNamesTheWindow) {
  t.partij.opstelling.nieuw_spel();
  saveas(pad("start.rb2"));
  EXPECT_EQ(lees(pad("start.rb2")), testdata("start.rb2"));
  EXPECT_EQ(scherm.titel_tekst, test::venstertitel("start.rb2"));
  EXPECT_EQ(t.s.bestandsnaam(), "start.rb2");
  EXPECT_EQ(t.partij.bestanden.bestandsmap(), t.map.str());
}

TEST_F(Bestanden, SaveAfterSaveAsRewritesTheSameFileWithoutDialog) {
  speel_middenspel(t);
  saveas(pad("partij.rb2"));
  t.zet(13, 14);
  scherm.titel(test::venstertitel("iets anders"));
  b.save();
  EXPECT_EQ(scherm.opslaan_dialogen, 1);
  EXPECT_EQ(lees(pad("partij.rb2")), schrijf_spelbestand(stand_van(t.s)));
  EXPECT_EQ(scherm.titel_tekst, test::venstertitel("iets anders"));
}

TEST_F(Bestanden, SaveAfterNewOrOpenShowsTheDialog) {
  const std::pair<const char*, std::function<void()>> gevallen[] = {
      {"New", [&] { t.partij.opstelling.nieuw_spel(); }},
      {"Open", [&] { open(pad("start.rb2")); }},
      {"cancelled Open", [&] { b.open(); }},
  };
  schrijf(pad("start.rb2"), testdata("start.rb2"));
  for (const auto& [naam, actie] : gevallen) {
    SCOPED_TRACE(naam);
    saveas(pad("eerder.rb2"));
    actie();
    const int dialogen = scherm.opslaan_dialogen;
    scherm.opslaan_antwoorden.push_back(pad("daarna.rb2"));
    b.save();
    EXPECT_EQ(scherm.opslaan_dialogen, dialogen + 1);
    EXPECT_EQ(t.s.bestandsnaam(), "daarna.rb2");
  }
}

TEST_F(Bestanden, CancelledSaveChangesNothing) {
  t.partij.opstelling.nieuw_spel();
  b.save();
  b.saveas();
  EXPECT_EQ(scherm.opslaan_dialogen, 2);
  EXPECT_TRUE(bestanden().empty());
  EXPECT_EQ(scherm.titel_tekst, std::nullopt);  // the first title, "Untitled", stays
  EXPECT_EQ(t.s.bestandsnaam(), "");
}

TEST_F(Bestanden, OpenRestoresTheSavedGame) {
  speel_middenspel(t);
  const Bord bord = t.s.bord();
  const auto tellers = t.s.tellers();
  schrijf(pad("midden.rb2"), testdata("middenspel.rb2"));
  t.partij.opstelling.nieuw_spel();
  t.s.rokade_kwijt(Kleur::zwart);
  t.s.rokade_kwijt(Kleur::wit);
  t.klikstand(t.s.klik(), 52);
  const int piepjes = scherm.piepjes;

  open(pad("midden.rb2"));

  EXPECT_EQ(t.s.bord(), bord);
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    EXPECT_EQ(scherm.plaatjes[veld], plaatje_voor(bord[veld], veld).value_or(leeg_plaatje(veld)))
        << veld;
  }
  EXPECT_EQ(t.s.beurt().tekst(), "wit");
  EXPECT_FALSE(t.s.van().gezet());
  EXPECT_EQ(t.s.naar(), 22);
  EXPECT_EQ(t.s.tellers(), tellers);
  EXPECT_EQ(scherm.tellers, tellers);
  EXPECT_EQ(t.s.rokade(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(scherm.lijst1.empty() && scherm.lijst2.empty());
  EXPECT_EQ(scherm.piepjes, piepjes + 1);
  EXPECT_EQ(scherm.titel_tekst, test::venstertitel("midden.rb2"));
  EXPECT_EQ(t.s.bestandsnaam(), "");
  EXPECT_TRUE(scherm.meldingen.empty());

  // Saved again, the file comes out the same.
  saveas(pad("opnieuw.rb2"));
  EXPECT_EQ(lees(pad("opnieuw.rb2")), testdata("middenspel.rb2"));
}

TEST_F(Bestanden, CancelledOpenBeepsThreeTimes) {
  speel_middenspel(t);
  saveas(pad("a.rb2"));
  const Momentopname voor(t);
  b.open();
  EXPECT_EQ(scherm.piepjes, voor.piepjes + 3);
  Momentopname na(t);
  na.piepjes = voor.piepjes;
  EXPECT_EQ(na, voor);
  EXPECT_EQ(t.s.bestandsnaam(), "");
}

TEST_F(Bestanden, DamagedFileLeavesTheGameAsItWas) {
  const std::string start = testdata("start.rb2");
  const auto met = [&](int nr, const std::string& tekst) { return met_regel(start, nr, tekst); };
  const std::pair<const char*, std::optional<std::string>> gevallen[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"ends before the 83rd value", start.substr(0, start.rfind(" 0 \r\n"))},
      {"pawn counter outside its range", met(72, " 9 ")},
      {"queen counter outside its range", met(83, " 2 ")},
      {"counter below 0", met(76, " -1 ")},
      {"counter not a number", met(82, "een")},
  };
  speel_middenspel(t);
  scherm.titel(test::venstertitel("oud.rb2"));
  const Momentopname voor(t);
  for (const auto& [naam, inhoud] : gevallen) {
    SCOPED_TRACE(naam);
    const std::string bestand = pad("kapot.rb2");
    fs::remove(bestand);
    if (inhoud) schrijf(bestand, *inhoud);
    scherm.meldingen.clear();
    open(bestand);
    EXPECT_EQ(scherm.meldingen, std::vector<Tekst>{Tekst{Tekstsoort::beschadigd}});
    EXPECT_EQ(Momentopname(t), voor);
  }
  // A folder cannot be read as a game file either.
  scherm.meldingen.clear();
  open(t.map.str());
  EXPECT_EQ(scherm.meldingen, std::vector<Tekst>{Tekst{Tekstsoort::beschadigd}});
  EXPECT_EQ(Momentopname(t), voor);
}

TEST_F(Bestanden, FromSquareThatIsNoSquareIsRefusedOnTheNextClick) {
  for (const char* van : {"", " 0 ", " 95 ", " -7 ", " 100 ", " 999999999 "}) {
    SCOPED_TRACE(van);
    // Line 4 is van, line 5 klik: a piece was chosen.
    schrijf(pad("van.rb2"), met_regel(met_regel(testdata("start.rb2"), 4, van), 5, " 1 "));
    open(pad("van.rb2"));
    ASSERT_EQ(t.s.klik(), 1);
    const Bord bord = t.s.bord();
    t.klik(54);
    EXPECT_EQ(t.s.bord(), bord);
    EXPECT_EQ(scherm.laatste_bericht(), Tekst{Tekstsoort::kan_niet});
  }
}

TEST_F(Bestanden, SaveOverAnExistingFileReplacesItWhole) {
  t.partij.opstelling.nieuw_spel();
  schrijf(pad("partij.rb2"), std::string(5000, 'x'));
  saveas(pad("partij.rb2"));
  EXPECT_EQ(lees(pad("partij.rb2")), testdata("start.rb2"));
  EXPECT_EQ(bestanden(), std::vector<std::string>{"partij.rb2"});
}

// A save that fails tells which file, and leaves the earlier file, the
// file name and the title as they were.
struct MisluktOpslaan : Bestanden {
  void controleer(const std::string& doel, const std::vector<std::string>& bestanden_voor) {
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, Tekstsoort::niet_bewaard);
    EXPECT_NE(scherm.meldingen[0].naam.find(doel), std::string::npos) << scherm.meldingen[0].naam;
    EXPECT_EQ(t.s.bestandsnaam(), "oud.rb2");
    EXPECT_EQ(scherm.titel_tekst, test::venstertitel("oud.rb2"));
    EXPECT_EQ(bestanden(), bestanden_voor);
  }
  void SetUp() override {
    t.partij.opstelling.nieuw_spel();
    saveas(pad("oud.rb2"));
  }
};

TEST_F(MisluktOpslaan, IntoAFolderThatDoesNotExist) {
  const std::string doel = pad("geen/map/nieuw.rb2");
  saveas(doel);
  controleer(doel, {"oud.rb2"});
}

// In a folder where no new file may be made, a file that may be written is
// written in place; one that may not, or a new one, fails as any save does.
TEST_F(MisluktOpslaan, IntoAFolderThatMayNotBeWritten) {
  struct Geval {
    const char* naam;
    std::optional<fs::perms> bestand;  // the file's permissions; none: no file yet
    bool gelukt;
  };
  const Geval gevallen[] = {
      {"schrijfbaar.rb2", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write,
       true},
      {"alleen-lezen.rb2", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       false},
      {"nieuw.rb2", std::nullopt, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const fs::path map = t.map.pad() / "dicht";
    fs::remove_all(map);
    fs::create_directory(map);
    const fs::path doel = map / g.naam;
    if (g.bestand) {
      schrijf(doel, "eerder");
      fs::permissions(doel, *g.bestand);
    }
    fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // 0: saved, the title names the file; 1: one box that names it, the
    // title as it was; 2: anything else.
    const auto uitkomst = als_gewone_gebruiker([&] {
      saveas(doel.string());
      if (scherm.meldingen.empty())
        return scherm.titel_tekst == test::venstertitel(g.naam) ? 0 : 2;
      const bool genoemd = scherm.meldingen[0].soort == Tekstsoort::niet_bewaard &&
                           scherm.meldingen[0].naam.find(doel.string()) != std::string::npos;
      return scherm.meldingen.size() == 1 && genoemd && scherm.titel_tekst == test::venstertitel("oud.rb2")
                 ? 1
                 : 2;
    });
    ASSERT_TRUE(uitkomst) << "no child process as an ordinary user";
    EXPECT_EQ(*uitkomst, g.gelukt ? 0 : 1);
    fs::permissions(map, fs::perms::owner_all);
    if (g.bestand) {
      EXPECT_EQ(lees(doel), g.gelukt ? testdata("start.rb2") : "eerder");
    }
    const auto in_map = std::distance(fs::directory_iterator(map), fs::directory_iterator());
    EXPECT_EQ(in_map, g.bestand ? 1 : 0);
  }
}

TEST_F(MisluktOpslaan, OverAnExistingFileWhenTheDiskIsFull) {
  // A limit on the file size stands in for a full disk; it stops root too.
  schrijf(pad("oud.rb2"), "eerder");
  struct rlimit oud {};
  ::getrlimit(RLIMIT_FSIZE, &oud);
  const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit klein = oud;
  klein.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  b.save();
  ::setrlimit(RLIMIT_FSIZE, &oud);
  std::signal(SIGXFSZ, signaal);
  controleer(pad("oud.rb2"), {"oud.rb2"});
  EXPECT_EQ(lees(pad("oud.rb2")), "eerder");
}

TEST_F(Bestanden, SavedAndOpenedFilesGoIntoTheRecentList) {
  t.partij.opstelling.nieuw_spel();
  saveas(pad("recent één.rb2"));
  schrijf(pad("start.rb2"), testdata("start.rb2"));
  open(pad("start.rb2"));
  const std::string lijst = lees(recent_lijst_pad());
  EXPECT_NE(lijst.find("recent%20%C3%A9%C3%A9n.rb2\""), std::string::npos) << lijst;
  EXPECT_NE(lijst.find(t.map.str() + "/start.rb2\""), std::string::npos) << lijst;
}

}  // namespace
}  // namespace ruitbord::test

namespace ruitbord::test {
namespace {

// A name typed without an extension is saved with ".rb2", so that the Open
// dialog, which lists "*.rb2", shows it; any extension given stays.
TEST_F(Bestanden, SaveAndSaveAsAddTheExtensionToANameWithoutOne) {
  struct Geval {
    const char* getypt;
    const char* bestand;  // the file written, and the title's name
    bool via_save;
  };
  for (const Geval& g : {Geval{"g1", "g1.rb2", false}, Geval{"g2", "g2.rb2", true},
                         Geval{"g3.rb2", "g3.rb2", false}, Geval{"g4.txt", "g4.txt", false},
                         Geval{"a.b/g5", "g5.rb2", false}}) {
    SCOPED_TRACE(g.getypt);
    t.partij.opstelling.nieuw_spel();
    fs::create_directories(t.map.pad() / "a.b");
    const std::string getypt = pad(g.getypt);
    const std::string bestand = (fs::path(getypt).parent_path() / g.bestand).string();
    scherm.opslaan_antwoorden.push_back(getypt);
    if (g.via_save) b.save();
    else b.saveas();
    ASSERT_TRUE(lees_spelbestand(lees(bestand)));
    EXPECT_EQ(lees_spelbestand(lees(bestand))->velden[4 * 8 + 1], "pionw5");  // E2: the start
    EXPECT_FALSE(fs::exists(getypt) && getypt != bestand);
    EXPECT_EQ(scherm.titel_tekst, test::venstertitel(g.bestand));
    EXPECT_EQ(b.spelpad(), bestand);
    // Save writes the same file again.
    t.zet(52, 54);
    b.save();
    EXPECT_EQ(lees_spelbestand(lees(bestand))->velden[4 * 8 + 3], "pionw5");
  }
  EXPECT_EQ(met_extensie("/a/b"), "/a/b.rb2");
  EXPECT_EQ(met_extensie("/a/b.pgn"), "/a/b.pgn");
}

// What closing the window would lose: moves that no game file holds.
TEST_F(Bestanden, UnsavedMovesAreThoseNoFileHolds) {
  t.partij.opstelling.nieuw_spel();
  EXPECT_FALSE(b.onbewaard());  // the starting position loses nothing
  t.klik(52);
  EXPECT_FALSE(b.onbewaard());  // a chosen piece is no move
  t.klik(54);
  EXPECT_TRUE(b.onbewaard());
  saveas(pad("partij.rb2"));
  EXPECT_FALSE(b.onbewaard());
  t.zet(57, 55);
  EXPECT_TRUE(b.onbewaard());
  t.partij.ongedaan.maak_ongedaan();  // back to the board that was saved
  EXPECT_FALSE(b.onbewaard());
  t.zet(57, 55);
  b.save();
  EXPECT_FALSE(b.onbewaard());
  t.partij.opstelling.nieuw_spel();
  EXPECT_FALSE(b.onbewaard());
  t.zet(52, 54);
  EXPECT_TRUE(b.onbewaard());
  open(pad("partij.rb2"));
  EXPECT_FALSE(b.onbewaard());
  EXPECT_EQ(b.spelpad(), pad("partij.rb2"));
}

}  // namespace
}  // namespace ruitbord::test
