#pragma once
// A screen that shows nothing: the benchmarks and the match program run the
// game without windows.
#include <optional>
#include <string>

#include "game/partij.h"
#include "game/scherm.h"

namespace ruitbord {

class StilScherm : public Scherm {
 public:
  int meldingen = 0;  // message boxes shown

  void plaatje(int, Plaatje) override {}
  void bericht(const std::string&) override {}
  void veldpaneel(const std::string&) override {}
  void melding(const std::string&) override { ++meldingen; }
  void piep() override {}
  void zetlijst_toevoegen(int, const std::string&) override {}
  void zetlijsten_leeg() override {}
  void zetlijst_naar_voren() override {}
  void teller(int, int) override {}
  void movefr_opschrift(const std::string&) override {}
  void spoor(const std::string&) override {}
  void titel(const std::string&) override {}
  void menu_aan(Menu, bool) override {}
  void menu_vinkje(Menu, bool) override {}
  void timer1(bool, int) override {}
  void timer2(bool) override {}
  std::optional<int> demosnelheid() override { return std::nullopt; }
  std::string bestand_opslaan() override { return {}; }
  std::string bestand_openen() override { return {}; }
};

// The board as a new game sets it up.
inline Bord beginstelling() {
  StilScherm scherm;
  Partij p(scherm, "");
  p.opstelling.opstelling();
  return p.spel.bord;
}

}  // namespace ruitbord
