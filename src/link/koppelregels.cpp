#include "link/koppelregels.h"

#include <array>

#include "board/board.h"

namespace ruitbord {

namespace {

struct Woord {
  Berichtsoort soort;
  std::string_view tekst;
};
constexpr std::array<Woord, 13> kWoorden = {{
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
}};

constexpr std::array<std::string_view, 4> kRedenen = {"CODE", "VERSION", "BUSY", "POSITION"};
constexpr std::size_t kNaamMax = 16;
constexpr std::size_t kGetalMax = 9;  // digits of a number

std::string_view woord_van(Berichtsoort soort) {
  for (const auto& w : kWoorden)
    if (w.soort == soort) return w.tekst;
  return "";
}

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
  if (w.empty() || w.size() > kGetalMax || (w.size() > 1 && w.front() == '0')) return std::nullopt;
  int n = 0;
  for (char c : w) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<std::uint64_t> standcode(std::string_view w) {
  if (w.size() != 16) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : w) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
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

std::optional<Voorstel> voorstel(std::string_view w) {
  if (w == "NEW") return Voorstel::nieuw;
  if (w == "UNDO") return Voorstel::ongedaan;
  return std::nullopt;
}

// The words of a line split at single blanks; nothing when a word is empty
// (two blanks, a blank at either end) or a byte is not plain printable text.
std::optional<std::vector<std::string_view>> woorden(std::string_view regel) {
  for (char c : regel) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7e) return std::nullopt;
  }
  std::vector<std::string_view> uit;
  std::size_t begin = 0;
  while (true) {
    const std::size_t blank = regel.find(' ', begin);
    const std::string_view w = regel.substr(begin, blank == std::string_view::npos ? regel.npos : blank - begin);
    if (w.empty()) return std::nullopt;
    uit.push_back(w);
    if (blank == std::string_view::npos) break;
    begin = blank + 1;
  }
  return uit;
}

// The fields after the first word; false when they do not fit the message.
bool lees_velden(Bericht& b, const std::vector<std::string_view>& w) {
  const std::size_t n = w.size();
  switch (b.soort) {
    case Berichtsoort::hallo: {
      // A program of another version may say more after its version: only
      // the version is read, so that the answer can name the difference.
      if (n < 3 || !naam_goed(w[1])) return false;
      const auto versie = getal(w[2]);
      if (!versie) return false;
      b.naam = std::string(w[1]);
      b.versie = *versie;
      if (b.versie != kKoppelVersie) return true;
      if (n != 6 || !geldige_code(w[3])) return false;
      const auto nr = getal(w[4]);
      const auto sc = standcode(w[5]);
      if (!nr || !sc) return false;
      b.code = std::string(w[3]);
      b.zetnummer = *nr;
      b.standcode = *sc;
      return true;
    }
    case Berichtsoort::welkom: {
      if (n != 4) return false;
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
    case Berichtsoort::poging: {
      if (n != 3) return false;
      const auto van = getal(w[1]);
      const auto naar = getal(w[2]);
      if (!van || !naar || !is_veld(*naar)) return false;
      const bool rokade = b.soort == Berichtsoort::zet && *van == kRokadeZet;
      if (!rokade && !is_veld(*van)) return false;
      b.van = *van;
      b.naar = *naar;
      return true;
    }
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
      const auto v = voorstel(w[1]);
      const auto nr = getal(w[2]);
      if (!v || !nr) return false;
      b.voorstel = *v;
      b.zetnummer = *nr;
      return true;
    }
    case Berichtsoort::ping:
    case Berichtsoort::doei:
      return n == 1;
    case Berichtsoort::veld: {
      if (n != 4) return false;
      if (w[1] == "UNDO") b.vorig = true;
      else if (w[1] != "NOW") return false;
      const auto v = getal(w[2]);
      if (!v || !is_veld(*v) || !overdraagbare_code(w[3])) return false;
      b.naar = *v;
      b.stukcode = std::string(w[3]);
      return true;
    }
    case Berichtsoort::stand: {
      if (n != 5 + kAantalTellers) return false;
      if (w[1] == "WHITE") b.zijde = Kleur::wit;
      else if (w[1] == "BLACK") b.zijde = Kleur::zwart;
      else return false;
      for (std::size_t i = 0; i < 2; ++i) {
        const auto vlag = getal(w[2 + i]);
        if (!vlag || *vlag > 1) return false;
        b.rokade[i] = *vlag;
      }
      if (w[4] != "-" && !overdraagbare_code(w[4])) return false;
      b.stukcode = w[4] == "-" ? "" : std::string(w[4]);
      for (std::size_t t = 0; t < kAantalTellers; ++t) {
        const auto waarde = getal(w[5 + t]);
        if (!waarde || *waarde > kTellerMax[t]) return false;
        b.tellers[t] = *waarde;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

bool geldige_code(std::string_view code) {
  if (code.size() < 4 || code.size() > 12) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  return true;
}

bool overdraagbare_code(std::string_view code) {
  if (code.empty() || code.size() > 12) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string schrijf_bericht(const Bericht& b) {
  std::string r(woord_van(b.soort));
  const auto nr = [&b] { return std::to_string(b.zetnummer); };
  const auto vs = [&b] { return std::string(b.voorstel == Voorstel::nieuw ? "NEW" : "UNDO"); };
  switch (b.soort) {
    case Berichtsoort::hallo:
      r += " " + b.naam + " " + std::to_string(b.versie);
      if (b.versie == kKoppelVersie) r += " " + b.code + " " + nr() + " " + hex(b.standcode);
      break;
    case Berichtsoort::welkom:
      r += std::string(b.zijde == Kleur::wit ? " WHITE " : " BLACK ") + nr() + " " + hex(b.standcode);
      break;
    case Berichtsoort::geweigerd:
      r += " " + std::string(kRedenen[static_cast<std::size_t>(b.reden)]);
      break;
    case Berichtsoort::zet:
    case Berichtsoort::poging:
      r += " " + std::to_string(b.van) + " " + std::to_string(b.naar);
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
      break;
    case Berichtsoort::veld:
      r += std::string(b.vorig ? " UNDO " : " NOW ") + std::to_string(b.naar) + " " + b.stukcode;
      break;
    case Berichtsoort::stand:
      r += std::string(b.zijde == Kleur::wit ? " WHITE " : " BLACK ") + std::to_string(b.rokade[0]) + " " +
           std::to_string(b.rokade[1]) + " " + (b.stukcode.empty() ? "-" : b.stukcode);
      for (int t : b.tellers) r += " " + std::to_string(t);
      break;
  }
  return r + "\n";
}

std::variant<Bericht, Leesfout> lees_bericht(std::string_view regel) {
  const auto w = woorden(regel);
  if (!w) return Leesfout::misvormd;
  Bericht b;
  bool bekend = false;
  for (const auto& k : kWoorden)
    if (k.tekst == (*w)[0]) {
      b.soort = k.soort;
      bekend = true;
    }
  if (!bekend) return Leesfout::onbekend;
  if (!lees_velden(b, *w)) return Leesfout::misvormd;
  return b;
}

std::vector<Koppellezer::Gelezen> Koppellezer::lees(std::string_view bytes) {
  std::vector<Gelezen> uit;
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
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
    std::string_view regel = rest_;
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    uit.push_back(lees_bericht(regel));
    rest_.clear();
  }
  return uit;
}

}  // namespace ruitbord
