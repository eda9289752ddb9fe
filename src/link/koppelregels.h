#pragma once
// The lines two linked programs send each other, over a network or a serial
// cable alike (docs/link-protocol.md). Plain ASCII text, one message a line,
// at most 80 bytes with the line end.
//
// Words used here: koppeling (the link between the two computers), overkant
// (the other computer, at the other end of the link), bericht (one message),
// regel (one line), zetnummer (the number of moves since the game began),
// standcode (the digest of the position), aanbod (an offer the other side
// accepts or declines).
//
// Only these typed messages come out of the reader: nothing the other side
// sends can name a file, a path or a command.
//
// Version 1 carries Ruitbord's rules only. Version 2 adds the rules a game
// is played by (Ruitbord's or standard chess), a move's promotion piece,
// draw offers, resigning and the handing over of a game of standard chess.
// A link's lines are read in the version its greeting agreed; a greeting
// reads alike in every version.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/stukken.h"

namespace ruitbord {

constexpr std::size_t kRegelMax = 80;      // bytes of one line, its line end included
constexpr int kKoppelVersie = 2;           // the newest protocol this program speaks
constexpr int kEersteVersie = 1;           // the first, spoken as well: Ruitbord's rules only
constexpr std::string_view kProgrammaNaam = "Ruitbord";
constexpr int kRokadeZet = 100;            // MOVE 100 K: the castle with the king on K

enum class Berichtsoort {
  hallo,      // HELLO name version code zetnummer standcode [rules]: the caller's first line
  welkom,     // WELCOME white|black zetnummer standcode [rules]: the code was right
  geweigerd,  // REFUSED CODE|VERSION|BUSY|POSITION: the waiting side turns the caller away
  zet,        // MOVE from to [Q|R|B|N]
  poging,     // TRIED from to: a destination click the board refused
  controle,   // CHECK zetnummer standcode: after every change of the game
  aanbod,     // OFFER NEW|UNDO|DRAW zetnummer
  akkoord,    // ACCEPT NEW|UNDO|DRAW zetnummer
  afgewezen,  // DECLINE NEW|UNDO|DRAW zetnummer
  ping,       // PING: the line is still there
  doei,       // BYE: the other program leaves the link
  veld,       // SQUARE NOW|UNDO square code: the waiting side's game, for a caller to take over
  stand,      // STATE WHITE|BLACK flag flag captured counters...: the rest of that game
  // Version 2 only.
  opgeven,    // RESIGN: the side to move gives up
  bord,       // BOARD placement: the pieces of a game of standard chess's starting position
  begin,      // START w|b castling en-passant halfmove fullmove: the rest of that position
  gespeeld,   // PLAYED from to [Q|R|B|N]: one move of that game, in order
  einde,      // RESULT 1-0|0-1|1/2-1/2: the players ended that game (a resignation, a draw agreed)
};

enum class Voorstel { nieuw, ongedaan, remise };  // an offer of New game, of Undo, of a draw (version 2)
// The rules a game on the link is played by; version 2 names them.
enum class Spelsoort { ruitbord, standaard };
enum class Weigerreden { code, versie, bezet, stand };

struct Bericht {
  Berichtsoort soort = Berichtsoort::ping;
  std::string naam;          // hallo: the program's name
  int versie = 0;            // hallo: the protocol's version
  std::string code;          // hallo: the game code, 4 to 12 digits
  int zetnummer = 0;         // hallo, welkom, controle, aanbod, akkoord, afgewezen
  std::uint64_t standcode = 0;  // hallo, welkom, controle
  Kleur zijde = Kleur::wit;  // welkom: the side the caller plays; stand: the side to move
  Weigerreden reden = Weigerreden::code;  // geweigerd
  int van = 0, naar = 0;     // zet, poging: squares 11..88; a castle is van 100, naar the king's square
  Voorstel voorstel = Voorstel::nieuw;    // aanbod, akkoord, afgewezen
  bool vorig = false;        // veld: the undo snapshot (UNDO) rather than the board (NOW); naar is the square
  std::string stukcode;      // veld: the piece code; stand: the piece captured last ("" for none)
  std::array<int, 2> rokade{};  // stand: the castling flags, Black's then White's
  std::array<int, kAantalTellers> tellers{};  // stand: the captured-piece counters
  // hallo (version 2): the caller's rules; welkom (to a version-2 greeting):
  // the waiting side's, which both play.
  std::optional<Spelsoort> spelsoort;
  std::optional<Soort> promotie;  // zet, gespeeld: the piece a pawn becomes (version 2)
  std::string fen;           // bord: the placement; begin: the other five fields of a FEN
  std::string uitslag;       // einde: "1-0", "0-1" or "1/2-1/2"
  bool operator==(const Bericht&) const = default;
};

// Why a line is no message.
enum class Leesfout {
  te_lang,    // more than 80 bytes without a line end
  onbekend,   // the first word names no message
  misvormd,   // a message whose words do not fit it, or bytes that are no plain text
};

// The line of a message, its line end "\n" included.
std::string schrijf_bericht(const Bericht& b);

// One line without its line end (a CR before the LF is already gone), read
// as version `versie` of the protocol has it.
std::variant<Bericht, Leesfout> lees_bericht(std::string_view regel, int versie = kEersteVersie);

// A game code: 4 to 12 decimal digits.
bool geldige_code(std::string_view code);

// A piece code that a game can be handed over with: 1 to 12 lower-case
// letters and digits, as every code of the piece vocabulary is.
bool overdraagbare_code(std::string_view code);

// Cuts the bytes of a line into lines and reads each. The line end is LF; a
// CR right before it is dropped. A line that runs past 80 bytes is an error
// at once, without waiting for its end, and the reader takes nothing after
// it: there is no telling where the next line would begin.
class Koppellezer {
 public:
  using Gelezen = std::variant<Bericht, Leesfout>;
  explicit Koppellezer(int versie = kEersteVersie) : versie_(versie) {}
  // The lines still to come are read as version v has them.
  void zet_versie(int v) { versie_ = v; }
  int versie() const { return versie_; }
  // What the bytes complete, in order.
  std::vector<Gelezen> lees(std::string_view bytes);
  bool kapot() const { return kapot_; }
  // Forgets a started line and an error: for a standing line (a serial
  // cable) on which a new caller may begin.
  void opnieuw() {
    rest_.clear();
    kapot_ = false;
  }

 private:
  std::string rest_;
  bool kapot_ = false;
  int versie_;
};

}  // namespace ruitbord
