/*
 * Every override below forwards to nu(), which reads set_ on each call, so a call to gebruik sends
 * the very next question to the other set without the commands rebinding anything; the choice is
 * the only state this class keeps.
 */
#pragma once
// The rules in play, as the commands see them: one Spelregels that hands
// every question to the chosen set, Ruitbord's own or standard chess. The
// commands keep their one reference while the player changes the rules.
#include "game/regelset.h"
#include "game/ruitbordregels.h"
#include "game/spelregels.h"
#include "game/standaardregels.h"

namespace ruitbord {

class Regelkeuze : public Spelregels {
 public:
  // Both rule sets are held by reference and must outlive this object; play starts under
  // Ruitbord's rules, as set_ is initialised.
  Regelkeuze(RuitbordRegels& ruitbord, StandaardRegels& standaard) : ruitbord_(ruitbord), standaard_(standaard) {}

  Regelset regelset() const { return set_; }
  // The set that answers from now on; the caller starts the new game.
  void gebruik(Regelset r) { set_ = r; }
  bool standaard() const { return set_ == Regelset::standaard; }
  // Reachable whichever set is in play.
  const StandaardRegels& standaardregels() const { return standaard_; }

  void beginstand(Spel& s) const override { nu().beginstand(s); }
  bool is_beginbord(const Bord& b) const override { return nu().is_beginbord(b); }
  std::string naam_van_veld(int veld) const override { return nu().naam_van_veld(veld); }
  bool onbespeeld(const Spel& s) const override { return nu().onbespeeld(s); }
  bool volgt_op(const Bord& voor, const Bord& na, Kleur kant) const override { return nu().volgt_op(voor, na, kant); }

  Keuze kies(int veld) const override { return nu().kies(veld); }
  void gekozen() override { nu().gekozen(); }
  bool kiest_opnieuw(int veld) const override { return nu().kiest_opnieuw(veld); }
  std::optional<Kleur> promotie_te_kiezen(int van, int naar) const override { return nu().promotie_te_kiezen(van, naar); }
  bool toegestaan() override { return nu().toegestaan(); }
  Zetuitslag plaats() override { return nu().plaats(); }
  // The trial runs under the set in play at the moment of the call.
  Proefzet proefzet(int van, int naar) const override { return nu().proefzet(van, naar); }
  void antwoord() override { nu().antwoord(); }
  Tekst weigering() const override { return nu().weigering(); }
  Tekst beurttekst(Kleur k) const override { return nu().beurttekst(k); }

  int rokadeveld(Kleur k) const override { return nu().rokadeveld(k); }
  bool is_koning(Kleur k, int veld) const override { return nu().is_koning(k, veld); }
  bool mag_rokeren(Kleur k, int K) const override { return nu().mag_rokeren(k, K); }
  Rokadevelden rokeer(Kleur k, int K) override { return nu().rokeer(k, K); }
  bool rokade_genoteerd() const override { return nu().rokade_genoteerd(); }
  bool rokade_is_zet() const override { return nu().rokade_is_zet(); }

  std::optional<int> terugnemen() override { return nu().terugnemen(); }
  bool opnieuw() override { return nu().opnieuw(); }
  std::optional<std::size_t> demo_begin() override { return nu().demo_begin(); }
  bool demo_zet() override { return nu().demo_zet(); }

 private:
  // A const method may hand out a mutable reference here because the members are references, so
  // const queries and changing commands share one path; any value other than standaard answers as
  // Ruitbord.
  Spelregels& nu() const {
    if (set_ == Regelset::standaard) return standaard_;
    return ruitbord_;
  }

  RuitbordRegels& ruitbord_;
  StandaardRegels& standaard_;
  Regelset set_ = Regelset::ruitbord;
};

}  // namespace ruitbord
