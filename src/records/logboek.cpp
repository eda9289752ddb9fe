/*
 * One write routine serves all log lines; its first failure ends logging and is reported once.
 */
#include "records/logboek.h"

#include <fstream>

#include "records/demo_bestand.h"

namespace ruitbord {

std::string getalregel(int n) {
  // The sign goes apart from the magnitude; negating as long long keeps the smallest int in range.
  return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long long>(n) : n) + " ";
}

// Opens, writes and closes at once; no handle stays open between moves.
void Logboek::schrijf(const std::string& tekst, bool toevoegen) {
  if (kapot_) return;
  // Binary mode keeps the CR LF of each line as it is.
  std::ofstream uit(pad_, std::ios::binary | (toevoegen ? std::ios::app : std::ios::trunc));
  if (uit) uit << tekst;
  if (uit) uit.close();
  if (!uit) kapot_ = true;
}

std::optional<std::string> Logboek::melding() {
  if (!kapot_ || gemeld_) return std::nullopt;
  gemeld_ = true;
  return pad_;
}

void Logboek::leegmaken() { schrijf("", false); }

void Logboek::zet_toevoegen(int van, int naar) {
  schrijf(getalregel(van) + "\r\n" + getalregel(naar) + "\r\n", true);
}

void Logboek::rokade_toevoegen() { schrijf(getalregel(kRokadeTeken) + "\r\n", true); }

}  // namespace ruitbord
