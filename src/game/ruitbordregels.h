#pragma once
// Ruitbord's rules: the rule routines as the click handler chooses them,
// placing with its second check (Plaatsen), castling towards column A, the
// single-level undo from the snapshot and the computer opponent at its
// levels (Niveaus).
#include "game/niveaus.h"
#include "game/plaatsen.h"
#include "game/spelregels.h"

namespace ruitbord {

class RuitbordRegels : public Spelregels {
 public:
  RuitbordRegels(Spel& spel, Plaatsen& plaatsen, Niveaus& niveaus)
      : s(spel), plaatsen_(plaatsen), niveaus_(niveaus) {}

  void beginstand(Spel& s) const override;
  bool is_beginbord(const Bord& b) const override;

  Keuze kies(int veld) const override;
  bool toegestaan() override;
  Zetuitslag plaats() override;
  Proefzet proefzet(int van, int naar) const override;
  void antwoord() override;

  // The king castles from K to K-20, the A rook from K-30 to K-10.
  int rokadeveld(Kleur k) const override { return k == Kleur::wit ? 41 : 48; }
  bool is_koning(Kleur k, int veld) const override;
  bool mag_rokeren(Kleur k, int K) const override;
  Rokadevelden rokeer(Kleur k, int K) override;

  std::optional<int> terugnemen() override;

 private:
  Spel& s;
  Plaatsen& plaatsen_;
  Niveaus& niveaus_;
};

}  // namespace ruitbord
