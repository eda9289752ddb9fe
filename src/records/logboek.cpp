#include "records/logboek.h"

#include <fstream>

#include "core/scherm.h"

namespace ruitbord {

std::string getalregel(int n) {
  return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long long>(n) : n) + " ";
}

std::string Logboek::pad() const { return s.programmamap + "/recent.dat"; }

bool Logboek::schrijf(const std::string& tekst, bool toevoegen) {
  if (gemeld_) return false;  // after one failure the game goes on without the log
  std::ofstream uit(pad(), std::ios::binary | (toevoegen ? std::ios::app : std::ios::trunc));
  if (uit) uit << tekst;
  if (uit) uit.close();
  if (uit) return true;
  // The game goes on without the log; say so once, in the message panel.
  if (!gemeld_) {
    gemeld_ = true;
    s.scherm.bericht("The move log " + pad() + " cannot be written; moves are not logged.");
  }
  return false;
}

void Logboek::leegmaken() { schrijf("", false); }

void Logboek::zet_toevoegen() {
  schrijf(getalregel(s.van) + "\r\n" + getalregel(s.naar) + "\r\n", true);
}

void Logboek::rokade_toevoegen() { schrijf(getalregel(100) + "\r\n", true); }

}  // namespace ruitbord
