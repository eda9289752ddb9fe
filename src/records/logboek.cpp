#include "records/logboek.h"

#include <fstream>

#include "core/scherm.h"

namespace ruitbord {

std::string getalregel(int n) {
  return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long long>(n) : n) + " ";
}

std::string Logboek::pad() const { return s.programmamap + "/recent.dat"; }

// Opens, writes and closes at once; no handle stays open between moves.
void Logboek::schrijf(const std::string& tekst, bool toevoegen) {
  if (kapot_) return;
  std::ofstream uit(pad(), std::ios::binary | (toevoegen ? std::ios::app : std::ios::trunc));
  if (uit) uit << tekst;
  if (uit) uit.close();
  if (!uit) kapot_ = true;
}

void Logboek::meld() {
  if (!kapot_ || gemeld_) return;
  gemeld_ = true;
  s.scherm.bericht("The move log " + pad() + " cannot be written; moves are not logged.");
}

void Logboek::leegmaken() { schrijf("", false); }

void Logboek::zet_toevoegen() {
  schrijf(getalregel(s.van) + "\r\n" + getalregel(s.naar) + "\r\n", true);
}

void Logboek::rokade_toevoegen() {
  schrijf(getalregel(100) + "\r\n", true);
  meld();
}

}  // namespace ruitbord
