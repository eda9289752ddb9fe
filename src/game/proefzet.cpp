#include "game/proefzet.h"

#include "game/opstelling.h"
#include "game/plaatsen.h"
#include "game/regelroutine.h"

namespace ruitbord {

namespace {
class NietsScherm : public Scherm {
 public:
  void plaatje(int, Plaatje) override {}
  void bericht(const std::string&) override {}
  void veldpaneel(const std::string&) override {}
  void melding(const std::string&) override {}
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
}  // namespace

Proefzet proefzet(const Spel& s, int van, int naar) {
  Proefzet p{Zetuitslag::geweigerd, s};
  Spel& k = p.na;
  NietsScherm niets;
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
