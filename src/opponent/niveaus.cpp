/*
 * Sends Black's turn to its level: Medium runs the scanning opponent, while Easy and Hard each
 * pick a move that speel places through van, naar and plaatsstuk.
 */
#include "opponent/niveaus.h"

namespace ruitbord {

void Niveaus::opponent() {
  switch (s.niveau) {
    case Niveau::Medium:
      t.opponent();
      return;
    case Niveau::Easy:
      if (auto zet = easy.kies()) speel(*zet);
      break;
    case Niveau::Hard:
      if (auto zet = hard.kies(s.bord)) speel(*zet);
      break;
  }
  s.fout = 0;
}

void Niveaus::speel(const Zetkeuze& zet) {
  s.van = zet.van;
  s.naar = zet.naar;
  s.fout = 0;
  k.plaatsstuk();
}

}  // namespace ruitbord
