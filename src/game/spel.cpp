/*
 * Converts a game file's text for the side to move into a Beurt and back, and copies a game file
 * that has been read into the game state.
 */
#include "game/spel.h"

#include <algorithm>
#include <cctype>

#include "records/spelbestand_io.h"

namespace ruitbord {

// Only the exact words "wit" and "zwart" become a colour. Any other text leaves no side to move
// but keeps the text, so Save writes back what Open read.
Beurt Beurt::uit_tekst(std::string_view tekst) {
  if (tekst == "wit") return Kleur::wit;
  if (tekst == "zwart") return Kleur::zwart;
  Beurt b;
  b.kleur_.reset();
  b.tekst_ = std::string(tekst);
  return b;
}

std::string Beurt::tekst() const {
  if (!kleur_) return tekst_;
  return *kleur_ == Kleur::wit ? "wit" : "zwart";
}

std::optional<Kleur> Beurt::zetlijst() const {
  if (kleur_) return kleur_;
  std::string kant = tekst_;
  // The check works on an upper-cased copy, so "wit", "Wit" and "WIT" all send moves to White's
  // list. Any other text sends them to no list.
  for (auto& c : kant) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (kant == "ZWART") return Kleur::zwart;
  if (kant == "WIT") return Kleur::wit;
  return std::nullopt;
}

void Spel::zet_teller(int index, int waarde) {
  if (index < 0 || index >= kAantalTellers) return;
  const auto i = static_cast<unsigned>(index);
  // A value outside the counter's range is pulled back into it: a negative value is stored as 0.
  st_.tellers[i] = std::clamp(waarde, 0, kTellerMax[i]);
}

void Spel::neem_bestand(const Spelstand& stand) {
  st_.beurt = Beurt::uit_tekst(stand.beurt);
  fout_ = stand.fout;
  naar_ = stand.naar;
  van_ = stand.van;
  klik_ = stand.klik;
  reserve1_ = stand.reserve1.gezet() ? std::to_string(stand.reserve1) : "";
  // The file's 64 square lines go to the board's squares in the order that veld_van_regel maps
  // them.
  for (int i = 0; i < 64; ++i) st_.bord.zet(veld_van_regel(i), stand.velden[static_cast<unsigned>(i)]);
  reserve2_ = stand.reserve2;
  for (int t = 0; t < kAantalTellers; ++t) zet_teller(t, stand.tellers[static_cast<unsigned>(t)]);
}

}  // namespace ruitbord
