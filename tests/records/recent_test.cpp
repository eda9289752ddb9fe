// The desktop's list of recently used files.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <map>
#include <string>

#include "hulp.h"
#include "records/recent.h"

namespace ruitbord::test {
namespace {

// Builds an entry for this program with a fixed exec string. The time is passed through as given,
// and the tests also use "T" and "U", which the expectations show are written back unchanged.
RecentBestand bestand(const std::string& href, const std::string& tijd) {
  RecentBestand b;
  b.href = href;
  b.exec = "'ruitbord %u'";
  b.tijd = tijd;
  return b;
}

// Every entry of a list by its address, each written out as the names,
// attributes and texts it holds, so that two lists can be compared entry by
// entry whatever their layout.
std::map<std::string, std::string> inhoud(const std::string& xml) {
  // Reads the raw bytes of the list, so a list whose bytes or structure it cannot parse shows up
  // in `hasError`.
  QXmlStreamReader r(QByteArray::fromStdString(xml));
  std::map<std::string, std::string> uit;
  // Points into the map entry of the bookmark being read and is null outside one, so elements
  // outside bookmarks are ignored.
  std::string* huidig = nullptr;
  // The root element is depth 1, so bookmarks directly under it are at depth 2.
  int diepte = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      ++diepte;
      // `uit[...]` creates an empty entry for a new address; a second bookmark with the same
      // address would be appended to the first one's entry.
      if (diepte == 2 && r.name() == QLatin1String("bookmark"))
        huidig = &uit[r.attributes().value(QLatin1String("href")).toString().toStdString()];
      if (!huidig) continue;
      *huidig += "<" + r.namespaceUri().toString().toStdString() + " " + r.name().toString().toStdString();
      for (const auto& a : r.attributes())
        *huidig += " " + a.qualifiedName().toString().toStdString() + "=" + a.value().toString().toStdString();
    } else if (r.isEndElement()) {
      // The closing mark keeps the nesting visible, so moving a child under another parent changes
      // the text.
      if (huidig) *huidig += ">";
      // Falling back to depth 1 means the bookmark has closed, and collecting stops until the next
      // one.
      if (--diepte == 1) huidig = nullptr;
    } else if (huidig && r.isCharacters() && !r.isWhitespace()) {
      *huidig += r.text().toString().toStdString();
    }
  }
  // A parse error fails the calling test, but whatever was gathered before it is still returned.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return uit;
}

// A list written elsewhere. It has an XML comment, a title with an entity, groups, a private flag,
// and a metadata block of a foreign owner with its own namespace. The second bookmark already
// carries this program's application entry with count 1.
const char* const kAndereLijst = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- written by another program -->
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/a/report.odt" added="2024-01-02T10:00:00.000000Z" modified="2024-01-02T10:00:00.000000Z" visited="2024-01-02T10:00:00.000000Z">
    <title>Report &amp; notes</title>
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/vnd.oasis.opendocument.text"/>
        <bookmark:groups><bookmark:group>Work</bookmark:group></bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="LibreOffice" exec="&apos;soffice %u&apos;" modified="2024-01-02T10:00:00.000000Z" count="3"/>
        </bookmark:applications>
        <bookmark:private/>
      </metadata>
      <metadata owner="http://example.org/other"><x:y xmlns:x="urn:x" z="1">kept</x:y></metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/a/b%20c.png" added="2024-01-03T10:00:00Z" modified="2024-01-03T10:00:00Z" visited="2024-01-03T10:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/png"/>
        <bookmark:applications>
          <bookmark:application name="Ruitbord" exec="&apos;ruitbord %u&apos;" modified="2024-01-03T10:00:00Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// Both an empty and a blank old list count as no list. The result holds only the new entry, with
// the game's MIME type, this program's application at count 1 and the given time as `added`.
TEST(Recent, NewListHoldsTheFile) {
  for (const char* leeg : {"", "  \n"}) {
    const auto nieuw = recent_bijwerken(leeg, bestand("file:///tmp/a.rb2", "2024-05-01T12:00:00.000Z"));
    ASSERT_TRUE(nieuw);
    const auto lijst = inhoud(*nieuw);
    ASSERT_EQ(lijst.size(), 1u);
    const std::string& a = lijst.begin()->second;
    EXPECT_EQ(lijst.begin()->first, "file:///tmp/a.rb2");
    EXPECT_NE(a.find("type=application/x-ruitbord-game"), std::string::npos) << a;
    EXPECT_NE(a.find("name=Ruitbord exec='ruitbord %u' modified=2024-05-01T12:00:00.000Z count=1"),
              std::string::npos) << a;
    EXPECT_NE(a.find("added=2024-05-01T12:00:00.000Z"), std::string::npos) << a;
  }
}

// The two foreign entries must come through equal under `inhoud`. The XML comment must also
// survive, which `inhoud` itself never sees.
TEST(Recent, OtherEntriesAreKept) {
  const auto nieuw = recent_bijwerken(kAndereLijst, bestand("file:///tmp/a.rb2", "T"));
  ASSERT_TRUE(nieuw);
  auto oud = inhoud(kAndereLijst);
  auto na = inhoud(*nieuw);
  ASSERT_EQ(na.size(), 3u);
  EXPECT_EQ(na.count("file:///tmp/a.rb2"), 1u);
  na.erase("file:///tmp/a.rb2");
  EXPECT_EQ(na, oud);
  EXPECT_NE(nieuw->find("<!-- written by another program -->"), std::string::npos);
}

// For an address already listed, `added` keeps its old value, `modified` and `visited` take the
// new time, and this program's count rises from 1 to 2. The other bookmark stays as it was.
TEST(Recent, TheSameFileAgainIsBroughtUpToDate) {
  const std::string href = "file:///home/a/b%20c.png";
  const auto nieuw = recent_bijwerken(kAndereLijst, bestand(href, "2024-06-01T00:00:00Z"));
  ASSERT_TRUE(nieuw);
  const auto na = inhoud(*nieuw);
  ASSERT_EQ(na.size(), 2u);
  const std::string& a = na.at(href);
  EXPECT_NE(a.find("added=2024-01-03T10:00:00Z modified=2024-06-01T00:00:00Z visited=2024-06-01T00:00:00Z"),
            std::string::npos) << a;
  EXPECT_NE(a.find("name=Ruitbord exec='ruitbord %u' modified=2024-06-01T00:00:00Z count=2"),
            std::string::npos) << a;
  EXPECT_EQ(na.at("file:///home/a/report.odt"), inhoud(kAndereLijst).at("file:///home/a/report.odt"));

  // An entry of another program for the same file gets ours beside it.
  const auto tweede = recent_bijwerken(*nieuw, bestand("file:///home/a/report.odt", "U"));
  ASSERT_TRUE(tweede);
  // The other program's application stays, and this program's is added beside it with count 1.
  const std::string b = inhoud(*tweede).at("file:///home/a/report.odt");
  EXPECT_NE(b.find("name=LibreOffice"), std::string::npos) << b;
  EXPECT_NE(b.find("name=Ruitbord exec='ruitbord %u' modified=U count=1"), std::string::npos) << b;
}

// Each of these must give an empty result: not XML, a wrong root, unclosed elements, a prefix with
// no namespace declared, two roots, and bytes the reader cannot decode.
TEST(Recent, AListThatCannotBeReadIsRefused) {
  const char* const gevallen[] = {
      "not xml at all",
      "<html><body/></html>",
      "<xbel version=\"1.0\"><bookmark href=\"file:///a\">",
      "<xbel><bookmark:applications/></xbel>",
      "<xbel/><xbel/>",
      "\xff\xfe<\x00x\x00",
  };
  for (const char* oud : gevallen)
    EXPECT_FALSE(recent_bijwerken(oud, bestand("file:///tmp/a.rb2", "T"))) << oud;
}

// The list lies in a subfolder that does not exist yet, so `recent_toevoegen` must create the
// folders on the way.
struct RecentBestandTest : ::testing::Test {
  TijdelijkeMap map;
  std::string lijst = (map.pad() / "sub" / "recently-used.xbel").string();
};

// Afterwards the subfolder holds exactly one entry, so any file used while writing is gone.
TEST_F(RecentBestandTest, AddsToAMissingList) {
  EXPECT_TRUE(recent_toevoegen(lijst, bestand("file:///tmp/a.rb2", "T")));
  EXPECT_EQ(inhoud(lees(lijst)).count("file:///tmp/a.rb2"), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad() / "sub"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(RecentBestandTest, KeepsTheOtherEntriesOfAList) {
  std::filesystem::create_directories(map.pad() / "sub");
  schrijf(lijst, kAndereLijst);
  EXPECT_TRUE(recent_toevoegen(lijst, bestand("file:///tmp/a.rb2", "T")));
  auto na = inhoud(lees(lijst));
  EXPECT_EQ(na.erase("file:///tmp/a.rb2"), 1u);
  EXPECT_EQ(na, inhoud(kAndereLijst));
}

// The first 700 characters leave the document's elements unclosed. The call must fail and leave
// the file byte for byte as it was.
TEST_F(RecentBestandTest, LeavesAnUnreadableListAlone) {
  std::filesystem::create_directories(map.pad() / "sub");
  const std::string kapot = std::string(kAndereLijst).substr(0, 700);
  schrijf(lijst, kapot);
  EXPECT_FALSE(recent_toevoegen(lijst, bestand("file:///tmp/a.rb2", "T")));
  EXPECT_EQ(lees(lijst), kapot);
}

}  // namespace
}  // namespace ruitbord::test
