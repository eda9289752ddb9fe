/*
 * Opens standard chess games from PGN files and builds the text for saving them back. openen reads
 * the text, lets the player pick when the file holds several entries, and replays the chosen game
 * into the standard rules. It also records in plek_ the path, offset and exact bytes of that game.
 * bestand_voor builds the full file contents for a save: in the file the game came from, it
 * replaces only the old bytes, and only if they are still in place; in any other file, it writes
 * fresh or appends. The game's new place waits in nieuwe_, and bewaard(), called after
 * bestand_voor, makes it plek_ and the saved game the new baseline.
 */
#include "game/pgnbestanden.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/standaardregels.h"
#include "records/bestand.h"

namespace ruitbord {
namespace {

// Only ASCII letters are lowered, which is enough for comparing file extensions.
std::string kleine_letters(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string vandaag() {
  // system_clock counts in UTC, so the day is the UTC date, written as a four-digit year with a
  // two-digit month and day separated by dots.
  const auto dag = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{dag};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

Partijregel regel_van(const chess::PgnGame& g) {
  return {g.tag("White"), g.tag("Black"), g.tag("Event"), g.tag("Date"), g.result};
}

// An unreadable entry still gets a row in the choice list, with its line and the reason.
Partijregel regel_van(const chess::PgnError& fout) {
  Partijregel r;
  r.leesbaar = false;
  r.regel = fout.line;
  r.reden = fout.reason;
  return r;
}

bool zelfde_bestand(const std::string& a, const std::string& b) {
  std::error_code fout;
  // equivalent fails when either path does not exist yet, so weakly canonical forms are compared
  // as a fallback.
  if (std::filesystem::equivalent(a, b, fout)) return true;
  return std::filesystem::weakly_canonical(a, fout) == std::filesystem::weakly_canonical(b, fout);
}

// A game's text as it goes into a file, without the blank line after it:
// what follows the game in the file stays as it was.
std::string_view zonder_witregels(std::string_view tekst) {
  while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == '\r')) tekst.remove_suffix(1);
  return tekst;
}

}  // namespace

bool is_pgn_naam(const std::string& pad) {
  // The test ignores case, so ".PGN" counts as well.
  return kleine_letters(std::filesystem::path(pad).extension().string()) == ".pgn";
}

bool lijkt_pgn(std::string_view tekst) {
  // Leading blanks and the bytes of a UTF-8 byte order mark are skipped before looking for a tag's
  // '['.
  const auto begin = tekst.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return begin != std::string_view::npos && tekst[begin] == '[';
}

std::string met_pgn_extensie(const std::string& pad) {
  std::filesystem::path p(pad);
  if (!p.has_filename()) return pad;
  // "partij.rb2" becomes "partij.pgn", "partij" becomes "partij.pgn", and "partij.txt" stays as it
  // is; a path with no filename is returned unchanged.
  if (kleine_letters(p.extension().string()) == ".rb2") p.replace_extension(".pgn");
  else if (!p.has_extension()) p += ".pgn";
  return p.string();
}

bool Pgnbestanden::openen(const std::string& pad, const std::string& tekst) {
  const chess::PgnRead gelezen = chess::read_pgn(tekst, kPgnGrenzen);
  // The checks run from the whole file down: too large, not PGN, no entries, then no readable
  // game.
  if (gelezen.error && gelezen.error->kind == chess::PgnError::Kind::too_large) {
    scherm_.melding({.soort = Tekstsoort::pgn_te_groot, .naam = pad, .naam2 = gelezen.error->reason});
    return false;
  }
  if (gelezen.error && gelezen.error->kind == chess::PgnError::Kind::not_pgn) {
    scherm_.melding({.soort = Tekstsoort::pgn_geen_pgn, .naam = pad});
    return false;
  }
  if (gelezen.entries.empty()) {
    scherm_.melding({.soort = Tekstsoort::pgn_leeg, .naam = pad});
    return false;
  }
  if (gelezen.games.empty()) {
    // No game can be read: the first fault says why.
    scherm_.melding({.soort = Tekstsoort::pgn_onleesbaar,
                     .naam = pad,
                     .naam2 = gelezen.error->reason,
                     .getal = gelezen.error->game,
                     .getal2 = gelezen.error->line});
    return false;
  }
  std::size_t keuze = 0;
  if (gelezen.entries.size() > 1) {
    std::vector<Partijregel> lijst;
    lijst.reserve(gelezen.entries.size());
    for (const auto& e : gelezen.entries) lijst.push_back(e.game ? regel_van(gelezen.games[*e.game]) : regel_van(*e.error));
    const auto gekozen = scherm_.kies_partij(lijst);
    // A cancelled choice, an index out of range or an unreadable entry all leave the current game
    // untouched.
    if (!gekozen || *gekozen >= gelezen.entries.size() || !gelezen.entries[*gekozen].game) return false;
    keuze = *gekozen;
  }
  const chess::PgnEntry& plaats = gelezen.entries[keuze];
  const chess::PgnGame& game = gelezen.games[*plaats.game];
  // The hook may refuse before anything has changed.
  if (voor_openen && !voor_openen(game)) return false;

  // Standard chess is put in play first, so the replayed game lands in the standard rules.
  if (kies_regels_) kies_regels_(Regelset::standaard);
  Schaakpartij partij;
  partij.begin(game.start);
  for (const chess::Move m : game.moves) partij.speel(m);
  partij.tags = game.tags;
  regels_.neem_partij(std::move(partij));
  geopend_ = game;
  // The exact bytes are kept so that a later save can check the file still holds them at that
  // offset.
  plek_ = Plek{pad, plaats.begin, tekst.substr(plaats.begin, plaats.end - plaats.begin)};
  // Any save still pending from the game that was open before is dropped.
  nieuwe_.reset();
  return true;
}

chess::PgnGame Pgnbestanden::huidige() const {
  const Schaakpartij& p = regels_.partij();
  chess::PgnGame game;
  game.tags = p.tags;
  game.start = p.beginstand();
  game.moves = p.zetten();
  if (p.uitslag()) game.result = p.uitslag()->pgn();
  else if (geopend_ && geopend_->moves == game.moves && geopend_->start == game.start) game.result = geopend_->result;
  return game;
}

std::string Pgnbestanden::tekst() const {
  chess::PgnGame game = huidige();
  // A tag is added only when absent, so a game's own Date stays as it was.
  const auto zet_tag = [&game](const std::string& naam, const std::string& waarde) {
    for (auto& [n, w] : game.tags)
      if (n == naam) return;
    game.tags.emplace_back(naam, waarde);
  };
  zet_tag("Date", vandaag());
  return chess::write_pgn(game);
}

std::optional<std::string> Pgnbestanden::bestand_voor(const std::string& pad, bool toevoegen) {
  nieuwe_.reset();
  const bool eigen_bestand = plek_ && zelfde_bestand(pad, plek_->pad);
  std::optional<std::string> nu;
  if (eigen_bestand || toevoegen) {
    // One byte beyond the limit is read, so that a file that is too big can be recognised.
    nu = lees_bestand(pad, kPgnGrenzen.max_bytes + 1);
    if (nu && nu->size() > kPgnGrenzen.max_bytes) {
      scherm_.melding({.soort = Tekstsoort::pgn_te_groot,
                       .naam = pad,
                       .naam2 = chess::read_pgn(*nu, kPgnGrenzen).error->reason});
      return std::nullopt;
    }
  }
  if (eigen_bestand && nu) {
    const Plek& oud = *plek_;
    // When the old bytes are no longer at their offset, the file changed after opening, and
    // nothing is written.
    if (oud.begin + oud.bytes.size() > nu->size() || nu->compare(oud.begin, oud.bytes.size(), oud.bytes) != 0) {
      scherm_.melding({.soort = Tekstsoort::pgn_veranderd, .naam = pad});
      return std::nullopt;
    }
    // A game the player left as it was keeps its bytes, comments and all.
    const chess::PgnGame game = huidige();
    const bool onveranderd =
        geopend_ && game.tags == geopend_->tags && game.start == geopend_->start && game.moves == geopend_->moves;
    // The comments and variations of a changed game are not kept yet: its
    // text is not written over with less than it held.
    if (!onveranderd && geopend_ && geopend_->passed_over) {
      scherm_.melding({.soort = Tekstsoort::pgn_zou_verliezen, .naam = pad});
      return std::nullopt;
    }
    // An unchanged game is written back byte for byte, and a changed game is written as fresh
    // text.
    const std::string partij = onveranderd ? oud.bytes : std::string(zonder_witregels(tekst()));
    std::string inhoud = nu->substr(0, oud.begin) + partij + nu->substr(oud.begin + oud.bytes.size());
    // The spliced contents always end with a line end when the game's text was rewritten.
    if (!onveranderd && inhoud.back() != '\n') inhoud += '\n';
    nieuwe_ = Plek{pad, oud.begin, partij};
    return inhoud;
  }
  const std::string partij = tekst();
  std::string inhoud;
  if (toevoegen && nu && !nu->empty()) {
    // After the file's games, with one blank line between.
    inhoud = *nu;
    while (inhoud.size() < 2 || inhoud.compare(inhoud.size() - 2, 2, "\n\n") != 0) inhoud += '\n';
  }
  // The offset recorded is where the new game starts in the written contents.
  nieuwe_ = Plek{pad, inhoud.size(), std::string(zonder_witregels(partij))};
  return inhoud + partij;
}

void Pgnbestanden::bewaard() {
  if (!nieuwe_) return;
  // A game written back as it was keeps the text the moves leave out.
  const bool overgeslagen = geopend_ && geopend_->passed_over && plek_ && plek_->bytes == nieuwe_->bytes;
  plek_ = std::move(nieuwe_);
  nieuwe_.reset();
  // What the file now holds is the game as it stands.
  geopend_ = huidige();
  geopend_->passed_over = overgeslagen;
}

}  // namespace ruitbord
