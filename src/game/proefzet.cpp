#include "game/proefzet.h"

#include "game/opstelling.h"
#include "game/plaatsen.h"
#include "game/regelroutine.h"
#include "game/stil_scherm.h"

namespace ruitbord {


Proefzet proefzet(const Spel& s, int van, int naar) {
  Proefzet p{Zetuitslag::geweigerd, s};
  Spel& k = p.na;
  StilScherm niets;
  Opstelling opstelling(k, niets);
  Plaatsen plaatsen(k, niets, opstelling);
  k.van = van;
  k.naar = naar;
  k.fout = 0;
  for (int i = 1; i <= 88; ++i) k.vorig_bord.zet(i, k.bord[i]);
  if (const auto regel = klikregel(k.bord[k.van])) regelroutine(k, *regel);
  if (k.fout != 1) p.uitslag = plaatsen.plaatsstuk();
  if (k.fout == 1) {
    p.uitslag = Zetuitslag::geweigerd;
    k.klik = 0;
    k.fout = 0;
  }
  return p;
}

}  // namespace ruitbord
