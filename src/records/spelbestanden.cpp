/*
 * Connects Save, Save As and Open to the game file format. Saving writes the game's Spelstand in
 * one step through schrijf_bestand; opening reads and checks the whole file before new_ resets the
 * game and the file's values are put back square by square. A successful save or open also adds
 * the file to the desktop's recent list.
 */
#include "records/spelbestanden.h"

#include <filesystem>

#include "core/scherm.h"
#include "records/bestand.h"
#include "records/recent.h"
#include "records/spelbestand_io.h"

namespace ruitbord {

namespace {
// A game file is a few hundred bytes; only this much of a file is read.
constexpr std::size_t kGrootste = 1 << 20;

std::string titel_voor(const std::string& naam) { return "Ruitbord '98 - [" + naam + "]"; }

std::string naam_van(const std::string& pad) {
  return std::filesystem::path(pad).filename().string();
}
std::string map_van(const std::string& pad) {
  return std::filesystem::path(pad).parent_path().string();
}

std::optional<Spelstand> lees(const std::string& pad) {
  auto bytes = lees_bestand(pad, kGrootste + 1);
  if (!bytes) return std::nullopt;
  if (bytes->size() > kGrootste) {
    // Only whole lines count: what comes after the 83rd value is not read.
    const auto einde = bytes->find_last_of("\r\n", kGrootste - 1);
    // With no CR or LF in the first kGrootste bytes the text becomes empty and the file reads as
    // damaged.
    bytes->resize(einde == std::string::npos ? 0 : einde + 1);
  }
  return lees_spelbestand(*bytes);
}
}  // namespace

std::string Spelbestanden::programma() const {
  // Without a known program folder the bare name goes into the recent list's command.
  return s.programmamap.empty() ? "ruitbord" : s.programmamap + "/ruitbord";
}

void Spelbestanden::opslaan(const std::string& pad, bool gekozen) {
  const std::string reden = schrijf_bestand(pad, schrijf_spelbestand(stand_van(s)));
  // On failure the title, file name and recent list stay as they were.
  if (!reden.empty()) {
    s.scherm.melding("Can't save the game to " + pad + " (" + reden + ").");
    return;
  }
  if (gekozen) {
    s.scherm.titel(titel_voor(naam_van(pad)));
    s.bestandsnaam = naam_van(pad);
    s.bestandsmap = map_van(pad);
  }
  recent_document(pad, programma());
}

void Spelbestanden::saveas() {
  const std::string pad = s.scherm.bestand_opslaan();
  if (pad.empty()) return;
  opslaan(pad, true);
}

void Spelbestanden::save() {
  if (s.bestandsnaam.empty()) return saveas();
  // An empty folder leaves the bare name, which is taken relative to the working folder.
  opslaan(s.bestandsmap.empty() ? s.bestandsnaam : s.bestandsmap + "/" + s.bestandsnaam, false);
}

void Spelbestanden::open() {
  // Cleared before the dialog and not set again by Open, so a later Save goes through Save As.
  s.bestandsnaam.clear();
  const std::string pad = s.scherm.bestand_openen();
  if (pad.empty()) {
    for (int i = 0; i < 3; ++i) s.scherm.piep();
    return;
  }
  // The whole file is read and checked before the game is touched.
  const auto stand = lees(pad);
  if (!stand) {
    s.scherm.melding("Damaged file!");
    return;
  }

  k.new_();
  s.scherm.titel(titel_voor(naam_van(pad)));
  s.beurt = stand->beurt;
  s.fout = stand->fout;
  s.naar = stand->naar;
  s.van = stand->van;
  s.klik = stand->klik;
  s.reserve1 = stand->reserve1.gezet() ? std::to_string(stand->reserve1) : "";
  // All 64 squares are blanked first; a code without a picture then leaves its square looking
  // empty.
  for (int i = 0; i < 64; ++i) {
    const int veld = veld_van_regel(i);
    s.scherm.plaatje(veld, leeg_plaatje(veld));
    s.bord.zet(veld, "");
  }
  for (int i = 0; i < 64; ++i) {
    const int veld = veld_van_regel(i);
    const std::string& code = stand->velden[static_cast<unsigned>(i)];
    s.bord.zet(veld, code);
    if (const auto p = plaatje_voor(code, veld)) s.scherm.plaatje(veld, *p);
  }
  s.scherm.piep();
  s.reserve2 = stand->reserve2;
  for (int t = 0; t < kAantalTellers; ++t) s.teller_zet(t, stand->tellers[static_cast<unsigned>(t)]);
  s.bestandsmap = map_van(pad);
  recent_document(pad, programma());
}

}  // namespace ruitbord
