#include "game/niveaus.h"

#include "game/spelregels.h"

namespace ruitbord {

void Niveaus::opponent() {
  switch (niveau_) {
    case Niveau::Medium:
      tegenstander_.opponent();
      break;
    case Niveau::Easy:
      if (auto zet = makkelijk_.kies(s.bord())) speel(zet->van, zet->naar);
      break;
    case Niveau::Hard:
      if (auto zet = moeilijk_.kies(s.bord())) speel(zet->van, zet->naar);
      break;
  }
  // A refused move of the computer never carries over to White's move.
  s.wis_fout();
}

Zetuitslag Niveaus::speel(int van, int naar) {
  s.neem_zet(van, naar);
  s.wis_fout();
  return regels_.plaats();
}

}  // namespace ruitbord
