/*
 * Saves and opens games in two formats, chosen by the rules in play: Ruitbord's own files built
 * from stand_van, and PGN files handled by Pgnbestanden. bewaren builds the file's text and
 * schrijven writes it. Only Save As makes the written file the game's own file. Open reads and
 * checks the whole file before it changes the game, the screen or the rules. Saving and opening
 * both record the game as it stands, so onbewaard can tell whether the game has moves that no file
 * holds.
 */
#include "game/spelbestanden.h"

#include <filesystem>

#include "game/pgnbestanden.h"
#include "game/regelkeuze.h"
#include "game/standaardregels.h"
#include "records/bestand.h"
#include "records/recent.h"

namespace ruitbord {

namespace {
// A game file is a few hundred bytes; only this much of a file is read.
constexpr std::size_t kGrootste = 1 << 20;
// A PGN file can hold a whole collection of games, up to the reader's bound.
constexpr std::size_t kGrootstePgn = kPgnGrenzen.max_bytes;

Tekst titel_voor(const std::string& naam) { return {.soort = Tekstsoort::venstertitel, .naam = naam}; }

std::string naam_van(const std::string& pad) {
  return std::filesystem::path(pad).filename().string();
}
std::string map_van(const std::string& pad) {
  return std::filesystem::path(pad).parent_path().string();
}

std::optional<Spelstand> lees(std::optional<std::string> bytes) {
  if (!bytes) return std::nullopt;
  if (bytes->size() > kGrootste) {
    // Only whole lines count: what comes after the 83rd value is not read.
    const auto einde = bytes->find_last_of("\r\n", kGrootste - 1);
    bytes->resize(einde == std::string::npos ? 0 : einde + 1);
  }
  return lees_spelbestand(*bytes);
}
}  // namespace

std::string met_extensie(const std::string& pad) {
  std::filesystem::path p(pad);
  // "spel" becomes "spel.rb2" and "spel.txt" stays as it is. A path ending in a separator has no
  // filename, so it is left unchanged.
  if (p.has_filename() && !p.has_extension()) p += ".rb2";
  return p.string();
}

Spelstand stand_van(const Spel& s) {
  Spelstand stand;
  stand.beurt = s.beurt().tekst();
  stand.fout = s.fout();
  stand.naar = s.naar();
  stand.van = s.van();
  stand.klik = s.klik();
  stand.reserve1 = getal_of_niets(s.reserve1());
  for (int i = 0; i < 64; ++i) stand.velden[static_cast<unsigned>(i)] = s.bord()[veld_van_regel(i)];
  stand.reserve2 = s.reserve2();
  stand.tellers = s.tellers();
  return stand;
}

std::string Spelbestanden::programma() const {
  // This is the program path stored with each recent document. It is the bare name when no program
  // folder is known.
  return programmamap_.empty() ? "ruitbord" : programmamap_ + "/ruitbord";
}

std::string Spelbestanden::bestandsnaam(const std::string& pad) const {
  return regels_.standaard() ? met_pgn_extensie(pad) : met_extensie(pad);
}

bool Spelbestanden::bewaren(const std::string& pad, bool gekozen, bool toevoegen) {
  std::string inhoud;
  if (regels_.standaard()) {
    auto pgn = pgn_.bestand_voor(pad, toevoegen);
    // Nothing means the PGN file cannot take the game, so nothing is written.
    if (!pgn) return false;
    inhoud = std::move(*pgn);
  } else {
    inhoud = schrijf_spelbestand(stand_van(s));
  }
  return schrijven(pad, gekozen, inhoud);
}

bool Spelbestanden::schrijven(const std::string& pad, bool gekozen, const std::string& inhoud) {
  const std::string reden = schrijf_bestand(pad, inhoud);
  // An empty reason means the file was written.
  if (!reden.empty()) {
    scherm_.melding({.soort = Tekstsoort::niet_bewaard, .naam = pad, .delen = {letterlijk(reden)}});
    return false;
  }
  if (gekozen) {
    scherm_.titel(titel_voor(naam_van(pad)));
    s.noem_bestand(naam_van(pad));
    bestandsmap_ = map_van(pad);
    spelpad_ = pad;
  }
  // The saved state is recorded only after a successful write, so a failed write leaves onbewaard
  // true.
  if (regels_.standaard()) pgn_.bewaard();
  onthoud_bewaard();
  recent_document(pad, programma());
  return true;
}

void Spelbestanden::saveas() {
  const std::string pad = scherm_.bestand_opslaan();
  if (pad.empty()) return;
  const std::string naam = bestandsnaam(pad);
  std::error_code fout;
  // The game is added to the file only when it already exists as a regular file. The error_code
  // overload returns false instead of throwing when the check fails.
  bewaren(naam, true, regels_.standaard() && std::filesystem::is_regular_file(naam, fout));
}

Spelbestanden::Schaakspel Spelbestanden::schaakspel() const {
  const Schaakpartij& p = regels_.standaardregels().partij();
  return {p.beginstand(), p.zetten(), p.uitslag()};
}

void Spelbestanden::onthoud_bewaard() {
  bewaard_ = s.bord();
  if (regels_.standaard()) bewaard_schaakspel_ = schaakspel();
  else bewaard_schaakspel_.reset();
}

bool Spelbestanden::onbewaard() const {
  if (regels_.standaard()) {
    const Schaakspel nu = schaakspel();
    // A game of standard chess with no moves and no result counts as saved, even if it was never
    // saved.
    if (nu.zetten.empty() && !nu.uitslag) return false;
    return nu != bewaard_schaakspel_;
  }
  // A Ruitbord board that matches the board last saved counts as saved. Otherwise only the
  // starting board does.
  if (bewaard_ && s.bord() == *bewaard_) return false;
  return !regels_.is_beginbord(s.bord());
}

void Spelbestanden::save() {
  // A game with no file name yet goes to Save As.
  if (s.bestandsnaam().empty()) return saveas();
  const std::string pad = bestandsmap_.empty() ? s.bestandsnaam() : bestandsmap_ + "/" + s.bestandsnaam();
  // A PGN file that cannot take the game back (the player was told why)
  // leaves the choice of another file.
  if (regels_.standaard()) {
    const auto inhoud = pgn_.bestand_voor(pad, false);
    if (!inhoud) return saveas();
    schrijven(pad, false, *inhoud);
    return;
  }
  bewaren(pad, false);
}

void Spelbestanden::open() {
  if (gekoppeld(wacht_)) {
    scherm_.bericht({Tekstsoort::niet_gekoppeld});
    return;
  }
  // The name is cleared before the dialog opens, so after a cancelled Open, Save asks for a new
  // file.
  s.noem_bestand("");
  const std::string pad = scherm_.bestand_openen();
  if (pad.empty()) {
    for (int i = 0; i < 3; ++i) scherm_.piep();
    return;
  }
  openen(pad);
}

void Spelbestanden::openen(const std::string& pad) {
  s.noem_bestand("");
  // The whole file is read and checked before the game is touched.
  auto bytes = lees_bestand(pad, kGrootstePgn + 1);
  const bool eigen = std::filesystem::path(pad).extension() == ".rb2";
  // A .rb2 file is always read in Ruitbord's format. When reading fails, bytes is empty and the
  // code ends at the damaged-file message.
  if (bytes && (is_pgn_naam(pad) || (!eigen && lijkt_pgn(*bytes)))) {
    if (!pgn_.openen(pad, *bytes)) return;
    scherm_.titel(titel_voor(naam_van(pad)));
    s.noem_bestand(naam_van(pad));
    geopend(pad);
    return;
  }
  const auto stand = lees(std::move(bytes));
  if (!stand) {
    scherm_.melding({Tekstsoort::beschadigd});
    return;
  }
  if (voor_openen) {
    Bord bord;
    for (int i = 0; i < 64; ++i) bord.zet(veld_van_regel(i), stand->velden[static_cast<unsigned>(i)]);
    // The caller sees the file's board before anything changes, and false stops the opening.
    if (!voor_openen(bord)) return;
  }

  // A Ruitbord file first puts Ruitbord's rules in play.
  if (regels_.standaard() && kies_regels_) kies_regels_(Regelset::ruitbord);
  opstelling_.nieuw();
  scherm_.titel(titel_voor(naam_van(pad)));
  s.neem_bestand(*stand);
  // Every square is cleared to its empty picture before the pieces are drawn, so no piece from the
  // previous game stays on screen.
  for (int i = 0; i < 64; ++i) {
    const int veld = veld_van_regel(i);
    scherm_.plaatje(veld, leeg_plaatje(veld));
  }
  for (int i = 0; i < 64; ++i) {
    const int veld = veld_van_regel(i);
    if (const auto p = plaatje_voor(s.bord()[veld], veld)) scherm_.plaatje(veld, *p);
  }
  scherm_.piep();
  for (int t = 0; t < kAantalTellers; ++t) scherm_.teller(t, s.tellers()[static_cast<unsigned>(t)]);
  geopend(pad);
}

void Spelbestanden::geopend(const std::string& pad) {
  bestandsmap_ = map_van(pad);
  spelpad_ = pad;
  // The opened file counts as saved until the game changes.
  onthoud_bewaard();
  recent_document(pad, programma());
  if (wacht_) wacht_->spel_geopend();
}

}  // namespace ruitbord
