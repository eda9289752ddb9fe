#include "shell/bordtoetsen.h"

#include <QMenu>

#include "shell/bordstand.h"
#include "shell/mainwindow.h"
#include "shell/tegel.h"

namespace ruitbord {

Bordtoetsen::Bordtoetsen(MainWindow& w) : w_(w) {
  for (int veld = 11; veld <= 88; ++veld) {
    if (Tegel* t = w_.tegel(veld)) {
      connect(t, &Tegel::pijl, this, &Bordtoetsen::pijl);
      connect(t, &Tegel::menutoets, this, &Bordtoetsen::menutoets);
      connect(t, &Tegel::toets, this, [this] { toon_focusrand(true); });
      connect(t, &Tegel::ingedrukt, this, [this] { toon_focusrand(false); });
    }
  }
  // Only the focus square takes the focus, so Tab leaves the board at once.
  Tegel* begin = w_.tegel(focusveld_);
  begin->setFocusPolicy(Qt::TabFocus);
  begin->setFocus(Qt::OtherFocusReason);
}

void Bordtoetsen::zet_focus(int veld) {
  Tegel* nieuw = w_.tegel(veld);
  if (!nieuw) return;
  Tegel* oud = w_.tegel(focusveld_);
  focusveld_ = veld;
  nieuw->setFocusPolicy(Qt::TabFocus);
  nieuw->setFocus(Qt::OtherFocusReason);
  if (oud != nieuw) {
    oud->setFocusPolicy(Qt::NoFocus);
    oud->zet_focusrand(false);
  }
  nieuw->zet_focusrand(focusrand_);
  w_.partij_.invoer.wijs_aan(veld);
}

void Bordtoetsen::toon_focusrand(bool aan) {
  focusrand_ = aan;
  w_.tegel(focusveld_)->zet_focusrand(aan);
}

// The focus stops at the edge of the board. An arrow goes the way it points
// on the screen, however the board lies.
void Bordtoetsen::pijl(int veld, int dkol, int drij) {
  if (w_.bord_gedraaid()) {
    dkol = -dkol;
    drij = -drij;
  }
  const int kol = kolom(veld) + dkol, r = rij(veld) + drij;
  if (kol < 1 || kol > 8 || r < 1 || r > 8) return;
  zet_focus(kol * 10 + r);
}

void Bordtoetsen::menutoets(int veld) {
  Tegel* t = w_.tegel(veld);
  w_.partij_.invoer.wijs_aan(veld);
  w_.rechter->exec(t->mapToGlobal(t->rect().center()));
  w_.partij_.invoer.klik(veld);
  w_.stand->bijwerken();
}

}  // namespace ruitbord
