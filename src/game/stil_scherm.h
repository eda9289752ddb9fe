#pragma once
// A screen that shows nothing: for a game played where nobody looks, such as
// a trial move, the benchmarks and the match program. It counts the message
// boxes it was asked to show.
#include <optional>
#include <string>

#include "game/scherm.h"

namespace ruitbord {

class StilScherm : public Scherm {
 public:
  int meldingen = 0;  // message boxes asked for

  void plaatje(int, Plaatje) override {}
  void bericht(const Tekst&) override {}
  void veldpaneel(const std::string&) override {}
  void melding(const Tekst&) override { ++meldingen; }
  void piep() override {}
  void zetlijst_toevoegen(int, const std::string&) override {}
  void zetlijsten_leeg() override {}
  void zetlijst_naar_voren() override {}
  void teller(int, int) override {}
  void movefr_opschrift(const Tekst&) override {}
  void spoor(const std::string&) override {}
  void titel(const Tekst&) override {}
  void menu_aan(Menu, bool) override {}
  void menu_vinkje(Menu, bool) override {}
  void demotimer(bool, int) override {}
  void bannertimer(bool) override {}
  std::optional<int> demosnelheid() override { return std::nullopt; }
  std::string bestand_opslaan() override { return {}; }
  std::string bestand_openen() override { return {}; }
};

}  // namespace ruitbord
