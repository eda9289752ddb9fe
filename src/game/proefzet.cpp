/*
 * Runs the click handler's steps on a copy of the game, with a silent screen and an Opstelling and
 * Plaatsen bound to that copy, so the const game passed in is never touched.
 */
#include "game/proefzet.h"

#include "game/opstelling.h"
#include "game/plaatsen.h"
#include "game/regelroutine.h"
#include "game/stil_scherm.h"

namespace ruitbord {


Proefzet proefzet(const Spelregels& regels, const Spel& s, int van, int naar) {
  Proefzet p{Zetuitslag::geweigerd, s};
  Spel& k = p.na;
  StilScherm niets;
  Opstelling opstelling(k, niets, regels);
  Plaatsen plaatsen(k, niets, opstelling);
  k.neem_zet(van, naar);
  k.wis_fout();
  k.bewaar_vorig_bord();
  if (const auto regel = klikregel(k.bord()[k.van()])) regelroutine(k, *regel);
  if (k.fout() != 1) p.uitslag = plaatsen.plaatsstuk();
  // A refusal from the rule routine or from plaatsstuk ends here, and both report it the same way.
  if (k.fout() == 1) {
    p.uitslag = Zetuitslag::geweigerd;
    k.klik_klaar();
    k.wis_fout();
  }
  return p;
}

}  // namespace ruitbord
