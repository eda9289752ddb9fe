// The readers of outside bytes on their own, in memory: the game-file
// reader, the demo-file reader and the reader of the link's lines. Fast
// enough for a million inputs in a few minutes.
#include <variant>

#include "board/board.h"
#include "controle.h"
#include "records/demo_bestand.h"
#include "link/koppelregels.h"
#include "records/logboek.h"
#include "records/spelbestand_io.h"

namespace ruitbord::fuzz {

namespace {

using Gelezen = std::variant<Bericht, Leesfout>;

// Feeds the bytes to a single Koppellezer in consecutive pieces of `stuk` bytes and collects every
// result in order. Because the reader is kept across pieces, a line split over two pieces must
// still come out whole. For example, 10 bytes with `stuk` 3 go in as pieces of 3, 3, 3 and 1
// bytes. Empty input gives no piece and no result.
std::vector<Gelezen> lees_in_stukken(std::string_view bytes, std::size_t stuk, int versie) {
  Koppellezer lezer(versie);
  std::vector<Gelezen> uit;
  for (std::size_t i = 0; i < bytes.size(); i += stuk)
    for (auto& g : lezer.lees(bytes.substr(i, stuk))) uit.push_back(std::move(g));
  return uit;
}

// What only the second version of the link says.
bool tweede_versie(const Bericht& b) {
  // The five listed kinds always count as second-version, and a greeting never does. Any other
  // kind counts only when it carries a promotion, a game kind or a draw offer.
  switch (b.soort) {
    case Berichtsoort::opgeven:
    case Berichtsoort::bord:
    case Berichtsoort::begin:
    case Berichtsoort::gespeeld:
    case Berichtsoort::einde:
      return true;
    case Berichtsoort::hallo:
      return false;
    default:
      return b.promotie || b.spelsoort || b.voorstel == Voorstel::remise;
  }
}

}  // namespace

// Writes each entry as CRLF-ended lines through getalregel: first `van`, then `naar`. When `van`
// is the castle mark, only one line is written. The demo reader must accept this form of what it
// read.
std::string als_logboek(const std::vector<DemoZet>& zetten) {
  std::string uit;
  for (const auto& z : zetten) {
    uit += getalregel(z.van) + "\r\n";
    if (z.van != kRokadeTeken) uit += getalregel(z.naar) + "\r\n";
  }
  return uit;
}

// Only input that the reader accepts is checked. The input need not match its written form, but
// that written form must read again and write out byte for byte the same.
void controleer_spelbestand_lezen(std::string_view bytes) {
  const auto stand = lees_spelbestand(bytes);
  if (!stand) return;
  const std::string geschreven = schrijf_spelbestand(*stand);
  const auto weer = lees_spelbestand(geschreven);
  eis(weer.has_value(), "a game file that was read writes a file that reads again");
  eis(schrijf_spelbestand(*weer) == geschreven, "a game file read, written and read again stays alike");
  std::size_t regels = 0;
  // Counts the '\n' bytes, so the check requires the last line to end in '\n' as well.
  for (char c : geschreven) regels += c == '\n';
  eis(regels == static_cast<std::size_t>(kSpelbestandRegels), "a game file is written in 83 lines");
}

// Only accepted demos are checked. The round trip compares `van` and `naar` of each entry and
// nothing else.
void controleer_demobestand_lezen(std::string_view bytes) {
  const auto zetten = lees_demobestand(bytes);
  if (!zetten) return;
  eis(!zetten->empty() && zetten->size() <= static_cast<std::size_t>(kDemoPlaatsen),
      "a demo holds 1 to 1000 entries");
  const auto weer = lees_demobestand(als_logboek(*zetten));
  eis(weer.has_value() && weer->size() == zetten->size(), "the entries written as a move log read again");
  for (std::size_t i = 0; i < zetten->size(); ++i)
    eis((*weer)[i].van == (*zetten)[i].van && (*weer)[i].naar == (*zetten)[i].naar,
        "the entries written as a move log read again alike");
}

void controleer_koppelregels(std::string_view bytes) {
  // Each input is checked once for each link version, with a fresh reader for each.
  for (const int versie : {kEersteVersie, kKoppelVersie}) {
    // A piece size of size + 1 is never 0 and takes in all the bytes as a single piece.
    const auto heel = lees_in_stukken(bytes, bytes.size() + 1, versie);
    // The same lines whatever pieces the line delivers them in.
    const std::size_t stuk = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 7 + 1;
    // The piece size comes from the first byte and lies in 1..7. For example, a first byte of 65
    // gives 65 % 7 + 1 = 3.
    const auto gestukt = lees_in_stukken(bytes, stuk, versie);
    eis(heel.size() == gestukt.size(), "the reader finds the same lines in any pieces");
    for (std::size_t i = 0; i < heel.size(); ++i) {
      eis(heel[i] == gestukt[i], "the reader reads the same lines in any pieces");
      if (const auto* f = std::get_if<Leesfout>(&heel[i])) {
        // After a line that is too long, the reader must yield nothing more, so that error can
        // only be the last result.
        if (*f == Leesfout::te_lang) eis(i + 1 == heel.size(), "nothing is read after a line too long");
        continue;
      }
      const Bericht& b = std::get<Bericht>(heel[i]);
      // The written message must end in its only '\n'. It is read back without that '\n', under
      // the same version that read it.
      const std::string regel = schrijf_bericht(b);
      eis(regel.size() <= kRegelMax && regel.find('\n') == regel.size() - 1,
          "a message is written as one line of at most 80 bytes");
      const auto terug = lees_bericht(std::string_view(regel).substr(0, regel.size() - 1), versie);
      eis(std::holds_alternative<Bericht>(terug) && std::get<Bericht>(terug) == b,
          "a message read, written and read again stays alike");
      // A reader of a version below 2 must never yield a message that tweede_versie marks.
      eis(versie >= 2 || !tweede_versie(b), "the first version reads none of the second's messages");
      if (b.soort == Berichtsoort::hallo && (b.versie == kEersteVersie || b.spelsoort))
        eis(geldige_code(b.code), "a greeting carries a game code of digits");
      // Every move kind needs a square as its target. Its source must be a square as well, except
      // that a `zet` may use kRokadeZet instead.
      if (b.soort == Berichtsoort::zet || b.soort == Berichtsoort::poging || b.soort == Berichtsoort::gespeeld)
        eis(is_veld(b.naar) && (is_veld(b.van) || (b.soort == Berichtsoort::zet && b.van == kRokadeZet)),
            "a move names squares, or the castle marker and a square");
      if (b.promotie)
        eis(b.van != kRokadeZet && b.soort != Berichtsoort::poging && b.promotie != Soort::pion &&
                b.promotie != Soort::koning,
            "a promotion piece goes with a move of squares, and is a queen, rook, bishop or knight");
    }
  }
}

}  // namespace ruitbord::fuzz
