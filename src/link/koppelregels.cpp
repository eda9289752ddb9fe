/*
 * Turns link messages into text lines and back. schrijf_bericht writes the keyword from kWoorden
 * and then the message's fields. lees_bericht splits a line into words, looks up a keyword the
 * given version allows, and lets lees_velden check and store the fields. Koppellezer cuts a byte
 * stream into lines and passes each one to lees_bericht. The small tables map each message, rule
 * set, promotion piece, result and refusal reason to its word, and both directions read them, so
 * changing a word changes reading and writing alike.
 */
#include "link/koppelregels.h"

#include <array>

#include "board/board.h"

namespace ruitbord {

namespace {

// lees_bericht accepts a keyword only when versie is at most the link's version, so RESIGN read
// under version 1 is onbekend.
struct Woord {
  Berichtsoort soort;
  std::string_view tekst;
  int versie = kEersteVersie;  // the first version that has it
};
constexpr std::array<Woord, 18> kWoorden = {{
    {Berichtsoort::hallo, "HELLO"},
    {Berichtsoort::welkom, "WELCOME"},
    {Berichtsoort::geweigerd, "REFUSED"},
    {Berichtsoort::zet, "MOVE"},
    {Berichtsoort::poging, "TRIED"},
    {Berichtsoort::controle, "CHECK"},
    {Berichtsoort::aanbod, "OFFER"},
    {Berichtsoort::akkoord, "ACCEPT"},
    {Berichtsoort::afgewezen, "DECLINE"},
    {Berichtsoort::ping, "PING"},
    {Berichtsoort::doei, "BYE"},
    {Berichtsoort::veld, "SQUARE"},
    {Berichtsoort::stand, "STATE"},
    {Berichtsoort::opgeven, "RESIGN", 2},
    {Berichtsoort::bord, "BOARD", 2},
    {Berichtsoort::begin, "START", 2},
    {Berichtsoort::gespeeld, "PLAYED", 2},
    {Berichtsoort::einde, "RESULT", 2},
}};

struct Naam {
  Spelsoort soort;
  std::string_view tekst;
};
// spelsoort() refuses any rule name not listed here.
constexpr std::array<Naam, 2> kSpelsoorten = {{{Spelsoort::ruitbord, "RUITBORD"}, {Spelsoort::standaard, "STANDARD"}}};

struct Stukletter {
  Soort soort;
  char letter;
};
// promotie() and promotieletter() both scan this one table, so reading and writing use the same
// letters.
constexpr std::array<Stukletter, 4> kPromoties = {
    {{Soort::koningin, 'Q'}, {Soort::toren, 'R'}, {Soort::loper, 'B'}, {Soort::paard, 'N'}}};

// RESULT is read only as one of these exact texts.
constexpr std::array<std::string_view, 3> kUitslagen = {"1-0", "0-1", "1/2-1/2"};

// The index is the Weigerreden value: lees_velden casts i to it and schrijf_bericht indexes with
// it, so the order must match code, versie, bezet, stand.
constexpr std::array<std::string_view, 4> kRedenen = {"CODE", "VERSION", "BUSY", "POSITION"};
constexpr std::size_t kNaamMax = 16;
// Nine digits keep getal's n * 10 + digit below 1000000000, within int.
constexpr std::size_t kGetalMax = 9;  // digits of a number

// Each of the 18 Berichtsoort values has an entry, so the empty result is reached only for a value
// outside the enum.
std::string_view woord_van(Berichtsoort soort) {
  for (const auto& w : kWoorden)
    if (w.soort == soort) return w.tekst;
  return "";
}

// Always 16 lower-case digits with leading zeros, the one form the standcode reader takes back;
// 255 gives "00000000000000ff".
std::string hex(std::uint64_t n) {
  static constexpr char kCijfers[] = "0123456789abcdef";
  std::string uit(16, '0');
  for (int i = 15; i >= 0; --i) {
    uit[static_cast<std::size_t>(i)] = kCijfers[n & 0xf];
    n >>= 4;
  }
  return uit;
}

// --- Reading the words of a line -----------------------------------------

std::optional<int> getal(std::string_view w) {
  // Each number has one spelling: "0" passes, "07", "-1", "" and ten-digit numbers fail.
  if (w.empty() || w.size() > kGetalMax || (w.size() > 1 && w.front() == '0')) return std::nullopt;
  int n = 0;
  for (char c : w) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Exactly 16 digits from 0-9 and a-f; upper-case hex fails, as hex() never writes it.
std::optional<std::uint64_t> standcode(std::string_view w) {
  if (w.size() != 16) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : w) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
    // Four bits per digit, so 16 digits fill the 64 bits exactly without overflow.
    n = (n << 4) | static_cast<std::uint64_t>(d);
  }
  return n;
}

bool naam_goed(std::string_view w) {
  if (w.empty() || w.size() > kNaamMax) return false;
  for (char c : w) {
    const bool goed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
    if (!goed) return false;
  }
  return true;
}

// DRAW exists only from version 2; under version 1, "OFFER DRAW 5" is misvormd.
std::optional<Voorstel> voorstel(std::string_view w, int versie) {
  if (w == "NEW") return Voorstel::nieuw;
  if (w == "UNDO") return Voorstel::ongedaan;
  if (w == "DRAW" && versie >= 2) return Voorstel::remise;
  return std::nullopt;
}

// The switch covers each Voorstel; the empty result is reached only for a value outside the enum.
std::string_view voorstel_woord(Voorstel v) {
  switch (v) {
    case Voorstel::nieuw: return "NEW";
    case Voorstel::ongedaan: return "UNDO";
    case Voorstel::remise: return "DRAW";
  }
  return "";
}

std::optional<Spelsoort> spelsoort(std::string_view w) {
  for (const auto& n : kSpelsoorten)
    if (n.tekst == w) return n.soort;
  return std::nullopt;
}

std::string_view spelsoort_woord(Spelsoort s) {
  for (const auto& n : kSpelsoorten)
    if (n.soort == s) return n.tekst;
  return "";
}

// A single upper-case letter; "q" or "QQ" fails.
std::optional<Soort> promotie(std::string_view w) {
  if (w.size() != 1) return std::nullopt;
  for (const auto& p : kPromoties)
    if (p.letter == w[0]) return p.soort;
  return std::nullopt;
}

// '?' for a Soort that has no promotion letter.
char promotieletter(Soort s) {
  for (const auto& p : kPromoties)
    if (p.soort == s) return p.letter;
  return '?';
}

// The first field of a FEN: eight ranks of eight squares, pieces as
// letters, runs of empty squares as digits. Whether the position can be
// played is the game's to judge.
bool plaatsing_goed(std::string_view w) {
  // 71 is 64 squares plus 7 slashes, the longest placement, with no digits at all.
  if (w.empty() || w.size() > 71) return false;
  // rijen starts at 1 because the first rank has no slash before it.
  int rijen = 1, velden = 0;
  for (char c : w) {
    if (c == '/') {
      // Each slash must close a rank of exactly eight squares: "4P3" counts 4 + 1 + 3.
      if (velden != 8) return false;
      ++rijen;
      velden = 0;
    } else if (c >= '1' && c <= '8') {
      velden += c - '0';
    } else if (std::string_view("pnbrqkPNBRQK").find(c) != std::string_view::npos) {
      ++velden;
    } else {
      return false;
    }
    // Checked after every character, so "4P4" fails as soon as its count reaches 9.
    if (velden > 8) return false;
  }
  // The last rank has no slash after it, so its eight squares and the rank count are checked here.
  return rijen == 8 && velden == 8;
}

// The other five fields of a FEN: the side to move, the castling rights
// (KQkq in that order, or "-"), the en passant square, the two clocks.
bool fenrest_goed(const std::vector<std::string_view>& w) {
  if (w.size() != 5) return false;
  if (w[0] != "w" && w[0] != "b") return false;
  // Each letter must come later in "KQkq" than the one before: "Kq" passes, "qK" and "KK" fail.
  if (w[1] != "-") {
    std::size_t vanaf = 0;
    for (char c : w[1]) {
      const std::size_t plek = std::string_view("KQkq").find(c, vanaf);
      if (plek == std::string_view::npos) return false;
      vanaf = plek + 1;
    }
  }
  // A file a-h and rank 3 or 6, such as "e3"; "e4" fails.
  if (w[2] != "-" && !(w[2].size() == 2 && w[2][0] >= 'a' && w[2][0] <= 'h' && (w[2][1] == '3' || w[2][1] == '6')))
    return false;
  const auto half = getal(w[3]);
  const auto heel = getal(w[4]);
  // The halfmove clock may be 0; the fullmove number must be at least 1.
  return half && heel && *heel >= 1;
}

// MOVE and PLAYED: from, to and, from version 2, a promotion piece. The
// castle marker is MOVE's alone, and never promotes.
bool zet_velden(Bericht& b, const std::vector<std::string_view>& w, int versie) {
  const std::size_t n = w.size();
  // w[0] is the keyword: "MOVE 12 34" has three words, and a fourth, the promotion, is allowed
  // from version 2 only.
  if (n != 3 && !(n == 4 && versie >= 2)) return false;
  const auto van = getal(w[1]);
  const auto naar = getal(w[2]);
  // For PLAYED and TRIED, van must pass is_veld; only MOVE lets the castle marker kRokadeZet take
  // its place.
  if (!van || !naar || !is_veld(*naar)) return false;
  const bool rokade = b.soort == Berichtsoort::zet && *van == kRokadeZet;
  if (!rokade && !is_veld(*van)) return false;
  if (n == 4) {
    const auto stuk = promotie(w[3]);
    // A castle with a promotion word is misvormd.
    if (!stuk || rokade) return false;
    b.promotie = stuk;
  }
  b.van = *van;
  b.naar = *naar;
  return true;
}

// The words of a line split at single blanks; nothing when a word is empty
// (two blanks, a blank at either end) or a byte is not plain printable text.
std::optional<std::vector<std::string_view>> woorden(std::string_view regel) {
  // Any byte outside 0x20..0x7e, such as a tab, a CR or non-ASCII, makes the whole line misvormd.
  for (char c : regel) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7e) return std::nullopt;
  }
  std::vector<std::string_view> uit;
  std::size_t begin = 0;
  while (true) {
    const std::size_t blank = regel.find(' ', begin);
    // The word runs up to the next blank, or to the end when there is none.
    const std::string_view w = regel.substr(begin, blank == std::string_view::npos ? regel.npos : blank - begin);
    // Two blanks, a blank at either end, or an empty line all give an empty word, so the line is
    // refused.
    if (w.empty()) return std::nullopt;
    uit.push_back(w);
    if (blank == std::string_view::npos) break;
    begin = blank + 1;
  }
  return uit;
}

// The fields after the first word; false when they do not fit the message.
bool lees_velden(Bericht& b, const std::vector<std::string_view>& w, int versie) {
  // n counts the keyword too.
  const std::size_t n = w.size();
  switch (b.soort) {
    case Berichtsoort::hallo: {
      // A program of another version may say more after its version: only
      // the version is read, so that the answer can name the difference.
      // Version 1's greeting is read in full or not at all. One of version
      // 2 that has the form of version 2 (the caller's rules last) is read
      // in full; any other, of any other version, is read as far as its
      // version, so that the answer can name the difference.
      if (n < 3 || !naam_goed(w[1])) return false;
      const auto v = getal(w[2]);
      if (!v) return false;
      b.naam = std::string(w[1]);
      b.versie = *v;
      // From here on only versions 1 and 2 are read in full.
      const bool tweede = b.versie == 2;
      // Any other version, for example "HELLO X 3 …", is accepted with only its name and version,
      // so the answer can refuse it as VERSION.
      if (b.versie != kEersteVersie && !tweede) return true;
      const auto nr = n >= 6 ? getal(w[4]) : std::nullopt;
      const auto sc = n >= 6 ? standcode(w[5]) : std::nullopt;
      const auto soort = n == 7 && tweede ? spelsoort(w[6]) : std::nullopt;
      // Version 1 needs exactly six words; version 2 needs seven, the last a known rule name. Both
      // need a valid code.
      const bool past = n == (tweede ? 7u : 6u) && geldige_code(w[3]) && nr && sc && (!tweede || soort);
      // A version-2 greeting of another form is still accepted, but without code, move number,
      // standcode or rules; a malformed version-1 greeting is misvormd.
      if (!past) return tweede;
      b.code = std::string(w[3]);
      b.zetnummer = *nr;
      b.standcode = *sc;
      b.spelsoort = soort;
      return true;
    }
    case Berichtsoort::welkom: {
      // Version 2 names the rules both play.
      if (n != (versie >= 2 ? 5u : 4u)) return false;
      if (n == 5) {
        b.spelsoort = spelsoort(w[4]);
        if (!b.spelsoort) return false;
      }
      if (w[1] == "WHITE") b.zijde = Kleur::wit;
      else if (w[1] == "BLACK") b.zijde = Kleur::zwart;
      else return false;
      const auto nr = getal(w[2]);
      const auto sc = standcode(w[3]);
      if (!nr || !sc) return false;
      b.zetnummer = *nr;
      b.standcode = *sc;
      return true;
    }
    case Berichtsoort::geweigerd:
      if (n != 2) return false;
      for (std::size_t i = 0; i < kRedenen.size(); ++i)
        if (w[1] == kRedenen[i]) {
          b.reden = static_cast<Weigerreden>(i);
          return true;
        }
      return false;
    case Berichtsoort::zet:
    case Berichtsoort::gespeeld:
      return zet_velden(b, w, versie);
    case Berichtsoort::poging:
      // TRIED never carries a promotion, so it must have exactly three words.
      return n == 3 && zet_velden(b, w, versie);
    case Berichtsoort::controle: {
      if (n != 3) return false;
      const auto nr = getal(w[1]);
      const auto sc = standcode(w[2]);
      if (!nr || !sc) return false;
      b.zetnummer = *nr;
      b.standcode = *sc;
      return true;
    }
    case Berichtsoort::aanbod:
    case Berichtsoort::akkoord:
    case Berichtsoort::afgewezen: {
      if (n != 3) return false;
      const auto v = voorstel(w[1], versie);
      const auto nr = getal(w[2]);
      if (!v || !nr) return false;
      b.voorstel = *v;
      b.zetnummer = *nr;
      return true;
    }
    case Berichtsoort::ping:
    case Berichtsoort::doei:
    case Berichtsoort::opgeven:
      // These messages carry nothing: any extra word makes them misvormd.
      return n == 1;
    case Berichtsoort::bord:
      // Only the placement's shape is checked here.
      if (n != 2 || !plaatsing_goed(w[1])) return false;
      b.fen = std::string(w[1]);
      return true;
    case Berichtsoort::begin: {
      // The five words after START are joined back with single blanks, for example "w KQkq - 0 1";
      // fenrest_goed makes n exactly 6.
      const std::vector<std::string_view> rest(w.begin() + 1, w.end());
      if (!fenrest_goed(rest)) return false;
      b.fen = std::string(w[1]);
      for (std::size_t i = 2; i < n; ++i) b.fen += " " + std::string(w[i]);
      return true;
    }
    case Berichtsoort::einde:
      if (n != 2) return false;
      for (std::string_view u : kUitslagen)
        if (w[1] == u) {
          b.uitslag = std::string(u);
          return true;
        }
      return false;
    case Berichtsoort::veld: {
      if (n != 4) return false;
      if (w[1] == "UNDO") b.vorig = true;
      else if (w[1] != "NOW") return false;
      const auto v = getal(w[2]);
      // The square must pass is_veld and the piece code must be handable.
      if (!v || !is_veld(*v) || !overdraagbare_code(w[3])) return false;
      b.naar = *v;
      b.stukcode = std::string(w[3]);
      return true;
    }
    case Berichtsoort::stand: {
      // The keyword, the side, two flags and the captured piece, then one word per counter.
      if (n != 5 + kAantalTellers) return false;
      if (w[1] == "WHITE") b.zijde = Kleur::wit;
      else if (w[1] == "BLACK") b.zijde = Kleur::zwart;
      else return false;
      for (std::size_t i = 0; i < 2; ++i) {
        const auto vlag = getal(w[2 + i]);
        // Each castling flag is 0 or 1.
        if (!vlag || *vlag > 1) return false;
        b.rokade[i] = *vlag;
      }
      if (w[4] != "-" && !overdraagbare_code(w[4])) return false;
      // "-" stands for no captured piece and becomes "", the reverse of what schrijf_bericht
      // writes.
      b.stukcode = w[4] == "-" ? "" : std::string(w[4]);
      for (std::size_t t = 0; t < kAantalTellers; ++t) {
        const auto waarde = getal(w[5 + t]);
        // Each counter may go up to its own kTellerMax entry.
        if (!waarde || *waarde > kTellerMax[t]) return false;
        b.tellers[t] = *waarde;
      }
      return true;
    }
  }
  // Reached only for a soort outside the switch.
  return false;
}

}  // namespace

// Unlike getal, leading zeros count, so "0012" is a valid game code.
bool geldige_code(std::string_view code) {
  if (code.size() < 4 || code.size() > 12) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  return true;
}

// Only lower-case letters and digits, so a handed-over code never contains a blank or a control
// byte.
bool overdraagbare_code(std::string_view code) {
  if (code.empty() || code.size() > 12) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Each message's fields are written in the order lees_velden reads them back.
std::string schrijf_bericht(const Bericht& b) {
  std::string r(woord_van(b.soort));
  const auto nr = [&b] { return std::to_string(b.zetnummer); };
  const auto vs = [&b] { return std::string(voorstel_woord(b.voorstel)); };
  const auto stuk = [&b] { return b.promotie ? std::string(" ") + promotieletter(*b.promotie) : std::string(); };
  switch (b.soort) {
    case Berichtsoort::hallo:
      r += " " + b.naam + " " + std::to_string(b.versie);
      // A greeting of version 2 in full names its rules; one that was read
      // as far as its version only, has none.
      if (b.versie == kEersteVersie || b.spelsoort) r += " " + b.code + " " + nr() + " " + hex(b.standcode);
      if (b.spelsoort) r += " " + std::string(spelsoort_woord(*b.spelsoort));
      break;
    case Berichtsoort::welkom:
      r += std::string(b.zijde == Kleur::wit ? " WHITE " : " BLACK ") + nr() + " " + hex(b.standcode);
      if (b.spelsoort) r += " " + std::string(spelsoort_woord(*b.spelsoort));
      break;
    case Berichtsoort::geweigerd:
      // reden indexes kRedenen by its enum value.
      r += " " + std::string(kRedenen[static_cast<std::size_t>(b.reden)]);
      break;
    case Berichtsoort::zet:
    case Berichtsoort::poging:
    case Berichtsoort::gespeeld:
      // The promotion letter is added only when one is set, as in "MOVE 12 18 Q".
      r += " " + std::to_string(b.van) + " " + std::to_string(b.naar) + stuk();
      break;
    case Berichtsoort::controle:
      r += " " + nr() + " " + hex(b.standcode);
      break;
    case Berichtsoort::aanbod:
    case Berichtsoort::akkoord:
    case Berichtsoort::afgewezen:
      r += " " + vs() + " " + nr();
      break;
    case Berichtsoort::ping:
    case Berichtsoort::doei:
    case Berichtsoort::opgeven:
      break;
    case Berichtsoort::bord:
    case Berichtsoort::begin:
      r += " " + b.fen;
      break;
    case Berichtsoort::einde:
      r += " " + b.uitslag;
      break;
    case Berichtsoort::veld:
      r += std::string(b.vorig ? " UNDO " : " NOW ") + std::to_string(b.naar) + " " + b.stukcode;
      break;
    case Berichtsoort::stand:
      // The flags are written rokade[0] first, the order STATE reads them back.
      r += std::string(b.zijde == Kleur::wit ? " WHITE " : " BLACK ") + std::to_string(b.rokade[0]) + " " +
           std::to_string(b.rokade[1]) + " " + (b.stukcode.empty() ? "-" : b.stukcode);
      for (int t : b.tellers) r += " " + std::to_string(t);
      break;
  }
  // Every line ends with a single LF.
  return r + "\n";
}

std::variant<Bericht, Leesfout> lees_bericht(std::string_view regel, int versie) {
  const auto w = woorden(regel);
  if (!w) return Leesfout::misvormd;
  Bericht b;
  bool bekend = false;
  for (const auto& k : kWoorden)
    if (k.tekst == (*w)[0] && k.versie <= versie) {
      b.soort = k.soort;
      bekend = true;
    }
  // Fields are checked only once the keyword is known, so a wrong keyword is onbekend, never
  // misvormd.
  if (!bekend) return Leesfout::onbekend;
  if (!lees_velden(b, *w, versie)) return Leesfout::misvormd;
  return b;
}

std::vector<Koppellezer::Gelezen> Koppellezer::lees(std::string_view bytes) {
  std::vector<Gelezen> uit;
  // Once kapot_ is set, every later call returns nothing until opnieuw().
  while (!kapot_ && !bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const std::size_t deel = lf == std::string_view::npos ? bytes.size() : lf;
    // The line so far with what comes now and its LF, still to come or
    // not, may not pass 80.
    if (rest_.size() + deel + 1 > kRegelMax) {
      kapot_ = true;
      rest_.clear();
      uit.emplace_back(Leesfout::te_lang);
      break;
    }
    rest_.append(bytes.substr(0, deel));
    // With no LF yet, the part waits in rest_ for the next call.
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
    std::string_view regel = rest_;
    // The dropped CR still counted against the 80 bytes; a CR anywhere else makes woorden refuse
    // the line.
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    // Each line is read in the version current now, so zet_versie affects only lines completed by
    // later calls.
    uit.push_back(lees_bericht(regel, versie_));
    rest_.clear();
  }
  return uit;
}

}  // namespace ruitbord
