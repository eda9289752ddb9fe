#pragma once
// Every kind of other side this game knows, in the order they are asked
// which plays now: the first that is active does. The game's commands talk
// to this list as to one Tegenpartij.
#include <initializer_list>
#include <vector>

#include "game/tegenpartij.h"

namespace ruitbord {

class Tegenpartijen : public Tegenpartij {
 public:
  // The last in the list should always be active: the person at this
  // computer.
  Tegenpartijen(std::initializer_list<Tegenpartij*> lijst) : lijst_(lijst) {}

  // The side that plays now.
  Tegenpartij& nu() const {
    for (Tegenpartij* t : lijst_)
      if (t->actief()) return *t;
    return *lijst_.back();
  }

  bool actief() const override { return true; }
  bool gekoppeld() const override { return nu().gekoppeld(); }
  bool per_post() const override { return nu().per_post(); }
  std::optional<Tekst> niet_aan_zet() const override { return nu().niet_aan_zet(); }
  // Each one hears it: a side that is not playing may still be greeting a
  // caller, whose lines must wait too.
  void bezig(bool aan) override {
    for (Tegenpartij* t : lijst_) t->bezig(aan);
  }
  void zet_gedaan(int van, int naar) override { nu().zet_gedaan(van, naar); }
  void zet_geweigerd(int van, int naar) override { nu().zet_geweigerd(van, naar); }
  void rokade_gedaan(int K) override { nu().rokade_gedaan(K); }
  void aan_zet(Kleur kant) override { nu().aan_zet(kant); }
  bool aanbieden(Aanbod aanbod) override { return nu().aanbieden(aanbod); }
  void spel_geopend() override { nu().spel_geopend(); }
  // Each one hears it: the mode decides which of them plays.
  void spelers_gewijzigd() override {
    for (Tegenpartij* t : lijst_) t->spelers_gewijzigd();
  }

 private:
  std::vector<Tegenpartij*> lijst_;
};

// The person at this computer plays the other side too: nothing to tell,
// nothing to wait for.
class Medespeler : public Tegenpartij {
 public:
  bool actief() const override { return true; }
};

}  // namespace ruitbord
