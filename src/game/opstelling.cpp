/*
 * Sets up a new game: New asks the other side first, then the board is blanked and the rules'
 * starting position is drawn.
 */
#include "game/opstelling.h"

#include "game/spelregels.h"

namespace ruitbord {

void Opstelling::nieuw_spel() {
  if (wacht_ && wacht_->aanbieden(Aanbod::nieuw)) return;
  nieuw();
}

void Opstelling::nieuw() {
  s.noem_bestand("");
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld)) scherm_.plaatje(veld, leeg_plaatje(veld));
  s.leeg_bord();
  opstelling();
}

void Opstelling::opstelling() {
  scherm_.zetlijsten_leeg();
  regels_.beginstand(s);
  for (int t = 0; t < kAantalTellers; ++t) scherm_.teller(t, s.tellers()[static_cast<unsigned>(t)]);
  // The squares the starting position fills; the others keep what they
  // show.
  Spel begin;
  // A fresh Spel with the same starting position marks the squares it fills; only those get a new
  // picture.
  regels_.beginstand(begin);
  for (int veld = 11; veld <= 88; ++veld)
    if (!begin.bord().leeg(veld)) scherm_.plaatje(veld, *plaatje_voor(s.bord()[veld], veld));
}

}  // namespace ruitbord
