// The lines of the link: what each line reads as, and how the reader cuts
// bytes into lines.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "link/koppelregels.h"

namespace ruitbord {
namespace {

using Gelezen = std::variant<Bericht, Leesfout>;

// Builds one message of each kind with its fields near their limits, writes it, and reads the line
// back with its newline cut off, since lees_bericht takes a line without its end. The result must
// equal what was written and fit in kRegelMax.
TEST(Koppelregels, EachMessageReadsBackAsWritten) {
  std::vector<Bericht> berichten;
  Bericht b;
  b.soort = Berichtsoort::hallo;
  b.naam = "Ruitbord";
  b.versie = 1;
  b.code = "002718";
  // Nine digits, the most a move number may have on a line.
  b.zetnummer = 999999999;
  b.standcode = 0xfedcba9876543210ULL;
  berichten.push_back(b);
  // Each message starts from a default Bericht, so no field of the previous one travels along.
  b = {};
  b.soort = Berichtsoort::welkom;
  b.zijde = Kleur::zwart;
  b.zetnummer = 12;
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::geweigerd;
  b.reden = Weigerreden::stand;
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::zet;
  // Square 100 as the source is how a castle is sent; the refused-castle cases send MOVE 100 in
  // the same way.
  b.van = 100;
  b.naar = 41;
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::poging;
  b.van = 21;
  b.naar = 42;
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::akkoord;
  b.voorstel = Voorstel::ongedaan;
  b.zetnummer = 3;
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::veld;
  b.vorig = true;
  b.naar = 88;
  b.stukcode = "koninginzw12";  // the longest code that travels
  berichten.push_back(b);
  b = {};
  b.soort = Berichtsoort::stand;
  b.zijde = Kleur::zwart;
  b.rokade = {1, 0};
  b.stukcode = "koninginw";
  // The counter maxima; written out below they give 8 8 2 2 2 2 2 2 1 1, ten counters.
  b.tellers = kTellerMax;
  berichten.push_back(b);
  for (const auto& m : berichten) {
    const std::string regel = schrijf_bericht(m);
    SCOPED_TRACE(regel);
    EXPECT_LE(regel.size(), kRegelMax);
    ASSERT_EQ(regel.back(), '\n');
    const auto terug = lees_bericht(std::string_view(regel).substr(0, regel.size() - 1));
    ASSERT_TRUE(std::holds_alternative<Bericht>(terug));
    EXPECT_EQ(std::get<Bericht>(terug), m);
  }
  // The greeting writes the name, version, code, move number and the digest as sixteen lower-case
  // hex digits.
  EXPECT_EQ(schrijf_bericht(berichten[0]), "HELLO Ruitbord 1 002718 999999999 fedcba9876543210\n");
  EXPECT_EQ(schrijf_bericht(berichten[3]), "MOVE 100 41\n");
  // With vorig set, the line says UNDO where the other form says NOW.
  EXPECT_EQ(schrijf_bericht(berichten[6]), "SQUARE UNDO 88 koninginzw12\n");
  // The state writes the side, the two castling flags, the piece code and then the ten counters.
  EXPECT_EQ(schrijf_bericht(berichten[7]), "STATE BLACK 1 0 koninginw 8 8 2 2 2 2 2 2 1 1\n");
}

// Fields are parted by exactly one space with none trailing, and numbers have no sign and no
// leading zeros. Squares must lie on the board, with 100 allowed only as a MOVE's source. An
// unrecognised first word, lower-case keywords included, gives onbekend; a known keyword with bad
// fields gives misvormd.
TEST(Koppelregels, LinesThatAreNoMessage) {
  struct Geval {
    const char* regel;
    std::optional<Leesfout> fout;  // nothing: it is a message
  };
  const Geval gevallen[] = {
      {"MOVE 52 54", {}},
      {"MOVE 100 48", {}},
      {"PING", {}},
      {"HELLO Other 7 anything goes here", {}},  // another version: only the version is read
      {"HELLO Ruitbord 1 2718 0 0123456789abcdef", {}},
      {"", Leesfout::misvormd},
      {"move 52 54", Leesfout::onbekend},
      {"JUMP 52 54", Leesfout::onbekend},
      {"MOVE 52", Leesfout::misvormd},
      {"MOVE 52 54 56", Leesfout::misvormd},
      {"MOVE 52  54", Leesfout::misvormd},
      {"MOVE 52 54 ", Leesfout::misvormd},
      {"MOVE 52 59", Leesfout::misvormd},    // 59 is no square
      {"MOVE 052 54", Leesfout::misvormd},   // no leading zeros
      {"MOVE -52 54", Leesfout::misvormd},
      {"TRIED 100 41", Leesfout::misvormd},  // a refused castle is never sent
      {"MOVE 100 100", Leesfout::misvormd},
      {"MOVE 52 54\t", Leesfout::misvormd},
      {"MOVE 52 5\x01", Leesfout::misvormd},
      {"MOVE 52 5\xc3\xa9", Leesfout::misvormd},
      {"CHECK 3 0123456789ABCDEF", Leesfout::misvormd},  // lower-case hex only
      {"CHECK 3 0123456789abcde", Leesfout::misvormd},
      {"CHECK 1234567890 0123456789abcdef", Leesfout::misvormd},  // ten digits
      {"HELLO Ruitbord 1 271 0 0123456789abcdef", Leesfout::misvormd},  // a code of three digits
      {"HELLO Ruitbord 1 27a8 0 0123456789abcdef", Leesfout::misvormd},
      {"HELLO ../etc/passwd 1 2718 0 0123456789abcdef", Leesfout::misvormd},
      {"HELLO Ruitbord 1 2718 0", Leesfout::misvormd},
      {"WELCOME GREEN 0 0123456789abcdef", Leesfout::misvormd},
      {"REFUSED REASONS", Leesfout::misvormd},
      {"OFFER DRAW 3", Leesfout::misvormd},
      {"BYE now", Leesfout::misvormd},
      {"SQUARE NOW 11 torenw1", {}},
      {"STATE WHITE 0 0 - 0 0 0 0 0 0 0 0 0 0", {}},
      {"SQUARE THEN 11 torenw1", Leesfout::misvormd},
      {"SQUARE NOW 19 torenw1", Leesfout::misvormd},
      {"SQUARE NOW 11 Torenw1", Leesfout::misvormd},      // lower case only
      {"SQUARE NOW 11 toren_w1", Leesfout::misvormd},
      {"SQUARE NOW 11 koninginzwart", Leesfout::misvormd},  // 13 letters
      {"SQUARE NOW 11", Leesfout::misvormd},
      {"STATE WHITE 0 2 - 0 0 0 0 0 0 0 0 0 0", Leesfout::misvormd},  // a flag is 0 or 1
      {"STATE WHITE 0 0 - 9 0 0 0 0 0 0 0 0 0", Leesfout::misvormd},  // nine white pawns
      {"STATE WHITE 0 0 - 0 0 0 0 0 0 0 0 0", Leesfout::misvormd},    // nine counters
      {"STATE GREY 0 0 - 0 0 0 0 0 0 0 0 0 0", Leesfout::misvormd},
      {"STATE WHITE 0 0 ../x 0 0 0 0 0 0 0 0 0 0", Leesfout::misvormd},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.regel);
    const auto r = lees_bericht(g.regel);
    if (g.fout) {
      ASSERT_TRUE(std::holds_alternative<Leesfout>(r));
      EXPECT_EQ(std::get<Leesfout>(r), *g.fout);
    } else {
      EXPECT_TRUE(std::holds_alternative<Bericht>(r));
    }
  }
}

TEST(Koppelregels, ReaderCutsLinesWhereverTheBytesBreak) {
  // Three lines, the first ended by CRLF, 42 bytes in all.
  const std::string stroom = "PING\r\nMOVE 52 54\nCHECK 1 0000000000000001\n";
  // Every piece size from 1 to the whole stream is tried, so each line is cut at every byte. The
  // reader must keep partial lines between calls and still give the same three messages.
  for (std::size_t stap = 1; stap <= stroom.size(); ++stap) {
    Koppellezer lezer;
    std::vector<Gelezen> alles;
    for (std::size_t i = 0; i < stroom.size(); i += stap)
      for (auto& g : lezer.lees(std::string_view(stroom).substr(i, stap))) alles.push_back(g);
    ASSERT_EQ(alles.size(), 3u) << "in pieces of " << stap;
    EXPECT_EQ(std::get<Bericht>(alles[0]).soort, Berichtsoort::ping);
    EXPECT_EQ(std::get<Bericht>(alles[1]).naar, 54);
    EXPECT_EQ(std::get<Bericht>(alles[2]).standcode, 1u);
  }
}

TEST(Koppelregels, ReaderStopsAtALineTooLong) {
  // 79 bytes and the LF make the longest line.
  const std::string lang(79, 'A');
  // The reader counts a line's bytes as they come, so a line that is too long is reported before
  // its LF arrives.
  Koppellezer lezer;
  auto r = lezer.lees(lang + "\n");
  ASSERT_EQ(r.size(), 1u);
  // A line at the limit is still read as a line, and fails only as an unknown message.
  EXPECT_EQ(std::get<Leesfout>(r[0]), Leesfout::onbekend);
  // One byte more is too long, and it is known before the line ends.
  r = lezer.lees(lang + "A");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(std::get<Leesfout>(r[0]), Leesfout::te_lang);
  // Once broken, the reader gives nothing, even for whole lines, until opnieuw resets it.
  EXPECT_TRUE(lezer.kapot());
  EXPECT_TRUE(lezer.lees("\nPING\n").empty());
  lezer.opnieuw();
  EXPECT_EQ(lezer.lees("PING\n").size(), 1u);
}

// Four to twelve digits and nothing else; leading zeros count as digits.
TEST(Koppelregels, GameCodes) {
  EXPECT_TRUE(geldige_code("2718"));
  EXPECT_TRUE(geldige_code("000000"));
  EXPECT_TRUE(geldige_code("123456789012"));
  EXPECT_FALSE(geldige_code("271"));
  EXPECT_FALSE(geldige_code("1234567890123"));
  EXPECT_FALSE(geldige_code("27a8"));
  EXPECT_FALSE(geldige_code(""));
}

// Version 2's lines: each reads back as written in version 2, and version 1
// reads none of them as that message.
TEST(Koppelregels, Version2MessagesReadBackAsWritten) {
  struct Geval {
    const char* regel;
    std::optional<Leesfout> in_versie_1;  // nothing: version 1 reads it as another message (a greeting)
  };
  // Version 2 greetings add the rules' name at the end, and version 1 reads such a line as the
  // same greeting. In version 1, new keywords read as unknown, and known keywords with a new field
  // read as malformed.
  const Geval gevallen[] = {
      {"HELLO Ruitbord 2 002718 12 fedcba9876543210 STANDARD", {}},
      {"HELLO Ruitbord 2 002718 0 fedcba9876543210 RUITBORD", {}},
      {"WELCOME BLACK 3 0123456789abcdef STANDARD", Leesfout::misvormd},
      {"MOVE 72 81 N", Leesfout::misvormd},
      {"MOVE 43 41 Q", Leesfout::misvormd},
      {"PLAYED 72 81 R", Leesfout::onbekend},
      {"PLAYED 42 44", Leesfout::onbekend},
      {"OFFER DRAW 7", Leesfout::misvormd},
      {"ACCEPT DRAW 7", Leesfout::misvormd},
      {"DECLINE DRAW 7", Leesfout::misvormd},
      {"RESIGN", Leesfout::onbekend},
      {"BOARD rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", Leesfout::onbekend},
      // The longest placement there is: 71 bytes, and the line 78.
      {"BOARD p1p1p1p1/1p1p1p1p/p1p1p1p1/1p1p1p1p/P1P1P1P1/1P1P1P1P/P1P1P1P1/1P1P1P1P", Leesfout::onbekend},
      {"START w KQkq - 0 1", Leesfout::onbekend},
      {"START b Kq e3 99 999999999", Leesfout::onbekend},
      {"RESULT 1/2-1/2", Leesfout::onbekend},
      {"RESULT 0-1", Leesfout::onbekend},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.regel);
    // Reading in version 2 and writing again must give back the very same line, with the newline
    // added.
    const auto r = lees_bericht(g.regel, 2);
    ASSERT_TRUE(std::holds_alternative<Bericht>(r));
    const std::string geschreven = schrijf_bericht(std::get<Bericht>(r));
    EXPECT_EQ(geschreven, std::string(g.regel) + "\n");
    EXPECT_LE(geschreven.size(), kRegelMax);
    const auto v1 = lees_bericht(g.regel, 1);
    if (g.in_versie_1) {
      ASSERT_TRUE(std::holds_alternative<Leesfout>(v1));
      EXPECT_EQ(std::get<Leesfout>(v1), *g.in_versie_1);
    } else {
      // A greeting of version 2 reads alike in either.
      EXPECT_EQ(v1, r);
    }
  }
  // The promotion letter reads as the piece: N is a knight.
  const auto zet = std::get<Bericht>(lees_bericht("MOVE 72 81 N", 2));
  EXPECT_EQ(zet.promotie, Soort::paard);
  const auto hallo = std::get<Bericht>(lees_bericht("HELLO Ruitbord 2 002718 12 fedcba9876543210 STANDARD", 2));
  EXPECT_EQ(hallo.spelsoort, Spelsoort::standaard);
  EXPECT_EQ(hallo.code, "002718");
}

// In version 2, WELCOME must end in a capitalised rules name. A promotion is one capital that is
// neither K nor P, and a castle, a TRIED line or a castle's PLAYED line takes none.
TEST(Koppelregels, LinesThatAreNoMessageInVersion2) {
  struct Geval {
    const char* regel;
    std::optional<Leesfout> fout;  // nothing: it is a message
  };
  // BOARD needs eight ranks of eight squares each, with digits counting empty squares, so 44
  // passes and 9 fails. START needs w or b, castling letters in KQkq order without repeats, an
  // en-passant square on rank 3 or 6 (e3 passes; e4 and i3 fail), no leading zeros and a move
  // number from 1.
  const Geval gevallen[] = {
      {"MOVE 52 54", {}},
      {"MOVE 100 41", {}},
      {"WELCOME BLACK 0 0123456789abcdef", Leesfout::misvormd},  // version 2 names the rules
      {"WELCOME BLACK 0 0123456789abcdef CHESS", Leesfout::misvormd},
      {"WELCOME BLACK 0 0123456789abcdef standard", Leesfout::misvormd},
      {"MOVE 72 81 K", Leesfout::misvormd},   // no king
      {"MOVE 72 81 P", Leesfout::misvormd},   // no pawn
      {"MOVE 72 81 n", Leesfout::misvormd},   // capitals only
      {"MOVE 72 81 QQ", Leesfout::misvormd},
      {"MOVE 72 81 Q R", Leesfout::misvormd},
      {"MOVE 100 41 Q", Leesfout::misvormd},  // a castle never promotes
      {"TRIED 72 81 Q", Leesfout::misvormd},  // a refused click is never a promotion
      {"PLAYED 100 41", Leesfout::misvormd},  // a castle is the king's move
      {"OFFER PEACE 3", Leesfout::misvormd},
      {"RESIGN now", Leesfout::misvormd},
      {"BOARD", Leesfout::misvormd},
      {"BOARD rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP", Leesfout::misvormd},            // seven ranks
      {"BOARD rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8", Leesfout::misvormd},  // nine
      {"BOARD rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", Leesfout::misvormd},   // nine squares
      {"BOARD rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", Leesfout::misvormd},     // seven
      {"BOARD rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR", Leesfout::misvormd},
      {"BOARD rnbqkbnr/pppppppp/44/8/8/8/PPPPPPPP/RNBQKBNR", {}},  // odd, but eight squares: the game judges
      {"BOARD rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX", Leesfout::misvormd},
      {"BOARD ../etc/passwd", Leesfout::misvormd},
      {"START w KQkq - 0", Leesfout::misvormd},
      {"START x KQkq - 0 1", Leesfout::misvormd},
      {"START w QK - 0 1", Leesfout::misvormd},  // KQkq in that order
      {"START w KK - 0 1", Leesfout::misvormd},
      {"START w - e4 0 1", Leesfout::misvormd},
      {"START w - i3 0 1", Leesfout::misvormd},
      {"START w - - 0 0", Leesfout::misvormd},  // moves count from 1
      {"START w - - 01 1", Leesfout::misvormd},
      {"RESULT 2-0", Leesfout::misvormd},
      {"RESULT *", Leesfout::misvormd},
      {"HELLO Ruitbord 2 2718 0 0123456789abcdef SHOGI", {}},  // read as far as its version: another version
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.regel);
    const auto r = lees_bericht(g.regel, 2);
    if (g.fout) {
      ASSERT_TRUE(std::holds_alternative<Leesfout>(r));
      EXPECT_EQ(std::get<Leesfout>(r), *g.fout);
    } else {
      EXPECT_TRUE(std::holds_alternative<Bericht>(r));
    }
  }
  // A greeting naming unknown rules still reads as a greeting, with its spelsoort left empty.
  EXPECT_EQ(std::get<Bericht>(lees_bericht("HELLO Ruitbord 2 2718 0 0123456789abcdef SHOGI", 2)).spelsoort,
            std::nullopt);
}

// A new reader starts in version 1, where RESIGN is unknown; after zet_versie(2), the same line
// reads as a resignation.
TEST(Koppelregels, ReaderReadsTheVersionItIsSet) {
  Koppellezer lezer;
  EXPECT_EQ(std::get<Leesfout>(lezer.lees("RESIGN\n").front()), Leesfout::onbekend);
  lezer.zet_versie(2);
  EXPECT_EQ(std::get<Bericht>(lezer.lees("RESIGN\n").front()).soort, Berichtsoort::opgeven);
}

}  // namespace
}  // namespace ruitbord
