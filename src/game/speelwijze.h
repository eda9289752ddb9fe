#pragma once
// How this computer plays (speelwijze): alone, linked to another computer,
// or by e-mail. The game's commands ask it what they ask of a guard, and it
// passes each question to the link and to the e-mail play, whichever is on.
#include "game/correspondentie.h"
#include "game/koppeling.h"
#include "game/koppelwacht.h"

namespace ruitbord {

class Speelwijze : public Koppelwacht {
 public:
  Speelwijze(Koppeling& koppeling, Correspondentie& post) : koppeling_(koppeling), post_(post) {}

  bool gekoppeld() const override { return koppeling_.gekoppeld(); }
  std::optional<Tekst> niet_aan_zet() const override {
    if (auto reden = koppeling_.niet_aan_zet()) return reden;
    return post_.niet_aan_zet();
  }
  void bezig(bool aan) override { koppeling_.bezig(aan); }
  void zet_gedaan(int van, int naar) override {
    koppeling_.zet_gedaan(van, naar);
    post_.zet_gedaan(van, naar);
  }
  void zet_geweigerd(int van, int naar) override { koppeling_.zet_geweigerd(van, naar); }
  void rokade_gedaan(int K) override {
    koppeling_.rokade_gedaan(K);
    post_.rokade_gedaan();
  }
  void aanbieden(Voorstel voorstel) override { koppeling_.aanbieden(voorstel); }
  void spel_geopend() override { post_.spel_geopend(); }
  bool per_post() const override { return post_.actief(); }

 private:
  Koppeling& koppeling_;
  Correspondentie& post_;
};

}  // namespace ruitbord
