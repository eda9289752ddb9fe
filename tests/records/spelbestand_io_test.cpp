// The game file format: the writer byte for byte, the reader's value rules
// and the files it rejects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hulp.h"
#include "records/spelbestand_io.h"
#include "records/waarden.h"

namespace ruitbord::test {
namespace {

// Expects every line, the last included, to end in CR LF, as the start file and the writer's
// output do.
std::vector<std::string> regels(const std::string& bestand) {
  std::vector<std::string> uit;
  for (std::size_t i = 0; i < bestand.size();) {
    const auto einde = bestand.find("\r\n", i);
    uit.push_back(bestand.substr(i, einde - i));
    i = einde + 2;
  }
  return uit;
}

// Puts CR LF after every line, the last included, matching the writer.
std::string samen(const std::vector<std::string>& r) {
  std::string uit;
  for (const auto& regel : r) uit += regel + "\r\n";
  return uit;
}

// The start file with line `nr` replaced.
std::string met_regel(int nr, const std::string& tekst) {
  return test::met_regel(testdata("start.rb2"), nr, tekst);
}

// The writer must reproduce the stored file exactly, line ends included.
TEST(Spelbestand, WritesStartPositionByteForByte) {
  TestPartij t;
  t.partij.opstelling.nieuw_spel();
  EXPECT_EQ(schrijf_spelbestand(stand_van(t.s)), testdata("start.rb2"));
}

TEST(Spelbestand, WritesMidGameWithCapturesAndUnsetVanByteForByte) {
  TestPartij t;
  speel_middenspel(t);
  EXPECT_EQ(schrijf_spelbestand(stand_van(t.s)), testdata("middenspel.rb2"));
}

// A round trip must give back the same bytes. In the midgame file `van` is unset, `naar` is 22,
// the target of the refused rook move, and counter 9 is 1.
TEST(Spelbestand, ReadsBackWhatItWrote) {
  for (const char* naam : {"start.rb2", "middenspel.rb2"}) {
    const auto stand = lees_spelbestand(testdata(naam));
    ASSERT_TRUE(stand) << naam;
    EXPECT_EQ(schrijf_spelbestand(*stand), testdata(naam)) << naam;
  }
  const auto stand = lees_spelbestand(testdata("middenspel.rb2"));
  EXPECT_FALSE(stand->van.gezet());
  EXPECT_EQ(stand->naar, 22);
  EXPECT_EQ(stand->velden[36], "pionz6");  // E5, where it took White's queen
  EXPECT_EQ(stand->tellers[9], 1);
}

// A file text, and the checks to run on what the reader makes of it.
struct Leesgeval {
  const char* naam;
  std::string bestand;
  std::function<void(const Spelstand&)> controle;
};

TEST(Spelbestand, ReaderValueRules) {
  const std::string start = testdata("start.rb2");
  const auto r = regels(start);
  std::vector<std::string> komma(r.begin(), r.end());
  komma[0] = "zwart, 1 ,, 7";  // lines 1 to 4 in one line
  komma.erase(komma.begin() + 1, komma.begin() + 4);
  std::string lf;
  // The same lines ended by LF alone.
  for (const auto& regel : r) lf += regel + "\n";

  const std::vector<Leesgeval> gevallen = {
      {"blanks around a value are dropped", met_regel(1, "  zwart \t"),
       [](const Spelstand& s) { EXPECT_EQ(s.beurt, "zwart"); }},
      {"a comma ends a value, the rest of the line is the next", samen(komma),
       [](const Spelstand& s) {
         EXPECT_EQ(s.beurt, "zwart");
         EXPECT_EQ(s.fout, 1);
         EXPECT_FALSE(s.naar.gezet());
         EXPECT_EQ(s.van, 7);
         EXPECT_EQ(s.velden[0], "torenw1");
       }},
      {"a comma inside a square line splits it", met_regel(7, "torenw1,x"),
       [](const Spelstand& s) {
         EXPECT_EQ(s.velden[0], "torenw1");
         EXPECT_EQ(s.velden[1], "x");
         EXPECT_EQ(s.velden[2], "pionw1");
       }},
      {"line feeds alone end lines too", lf,
       [](const Spelstand& s) { EXPECT_EQ(s.velden[63], "torenz2"); }},
      {"a last line without its line end counts", start.substr(0, start.size() - 2),
       [](const Spelstand& s) { EXPECT_EQ(s.tellers[9], 0); }},
      {"lines after the 83rd are not read", start + "rubbish\r\n,,,\r\n",
       [](const Spelstand& s) { EXPECT_EQ(s.beurt, "wit"); }},
      {"lines 80 and 81 may hold anything", met_regel(80, "rubbish"),
       [](const Spelstand& s) { EXPECT_EQ(s.tellers[8], 0); }},
      {"counters 8 and 9 come from lines 82 and 83", samen([&] {
         auto v = r;
         v[79] = " 0 ";
         v[80] = " 0 ";
         v[81] = " 1 ";
         v[82] = " 1 ";
         return v;
       }()),
       [](const Spelstand& s) {
         EXPECT_EQ(s.tellers[8], 1);
         EXPECT_EQ(s.tellers[9], 1);
       }},
      {"an empty counter line is 0", met_regel(72, ""),
       [](const Spelstand& s) { EXPECT_EQ(s.tellers[0], 0); }},
      {"a number in lines 2 to 5", met_regel(4, " -3 "),
       [](const Spelstand& s) { EXPECT_EQ(s.van, -3); }},
      {"text in line 2 is read as unset", met_regel(2, "abc"),
       [](const Spelstand& s) { EXPECT_FALSE(s.fout.gezet()); }},
      {"a fraction in line 5 is read as unset", met_regel(5, "1.5"),
       [](const Spelstand& s) { EXPECT_FALSE(s.klik.gezet()); }},
      {"a number too large in line 3 is read as unset", met_regel(3, "12345678901"),
       [](const Spelstand& s) { EXPECT_FALSE(s.naar.gezet()); }},
      {"line 6 holds a number or nothing", met_regel(6, "tekst"),
       [](const Spelstand& s) { EXPECT_FALSE(s.reserve1.gezet()); }},
      {"any text on a square and in line 71 is kept", met_regel(71, "iets"),
       [](const Spelstand& s) {
         EXPECT_EQ(s.reserve2, "iets");
         EXPECT_EQ(regels(schrijf_spelbestand(s))[70], "iets");
       }},
      {"line 71 holds a number like line 6", met_regel(71, "+07"),
       [](const Spelstand& s) {
         EXPECT_EQ(s.reserve2, "7");
         // "+07" is stored as "7" and written like the other numbers, with a blank on each side.
         EXPECT_EQ(regels(schrijf_spelbestand(s))[70], " 7 ");
       }},
  };
  // The trace names the case in any failure, and the first file that cannot be read stops the
  // test.
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto stand = lees_spelbestand(g.bestand);
    ASSERT_TRUE(stand);
    g.controle(*stand);
  }
}

TEST(Spelbestand, RejectsDamagedFiles) {
  const std::string start = testdata("start.rb2");
  const std::pair<const char*, std::string> gevallen[] = {
      {"empty", ""},
      {"82 lines", start.substr(0, start.rfind(" 0 \r\n"))},
      {"only empty lines", std::string(20, '\n')},
      {"pawn counter 9", met_regel(72, " 9 ")},
      {"knight counter 3", met_regel(74, " 3 ")},
      {"queen counter 2 on line 82", met_regel(82, " 2 ")},
      {"counter below 0", met_regel(73, " -1 ")},
      {"counter not a number", met_regel(83, "x")},
      {"counter a fraction", met_regel(79, "1.5")},
      {"counter too large for a number", met_regel(72, "99999999999")},
  };
  for (const auto& [naam, bestand] : gevallen) EXPECT_FALSE(lees_spelbestand(bestand)) << naam;
}

// CR, LF and CR LF each end a value. A trailing comma adds an empty last value, but a trailing
// line end does not. Blanks and tabs are trimmed at both ends, while inner ones stay.
TEST(Waarden, SplitsAtLineEndsAndCommas) {
  const std::pair<std::string, std::vector<std::string_view>> gevallen[] = {
      {"", {}},
      {" 52 \r\n 54 \r\n", {"52", "54"}},
      {"a,b\r\nc", {"a", "b", "c"}},
      {"a,\r\n", {"a", ""}},
      {"a,", {"a", ""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\nc", {"a", "b", "c"}},
      {" \t x y \t ", {"x y"}},
  };
  for (const auto& [tekst, verwacht] : gevallen)
    EXPECT_EQ(lees_waarden(tekst, 100), verwacht) << tekst;
  // The second argument caps how many values are returned.
  EXPECT_EQ(lees_waarden("1\r\n2\r\n3\r\n", 2).size(), 2u);
}

// A sign and leading zeros are allowed. 999999999 is accepted but 1234567890 is not, although it
// would fit in a 32-bit int; an empty string, a lone sign, a fraction, an inner blank and letters
// give nothing.
TEST(Waarden, WholeNumbers) {
  const std::pair<const char*, std::optional<int>> gevallen[] = {
      {"52", 52}, {"-3", -3}, {"+7", 7}, {"007", 7}, {"0", 0}, {"999999999", 999999999},
      {"", std::nullopt}, {"-", std::nullopt}, {"1.5", std::nullopt}, {"5 2", std::nullopt},
      {"x", std::nullopt}, {"1234567890", std::nullopt},
  };
  for (const auto& [tekst, verwacht] : gevallen) EXPECT_EQ(heel_getal(tekst), verwacht) << tekst;
}

}  // namespace
}  // namespace ruitbord::test
