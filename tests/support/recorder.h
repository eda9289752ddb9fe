#pragma once
// A Scherm that records what the game does to the screen, for tests.
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/partij.h"
#include "link/xdg_email.h"
#include "game/tellers.h"
#include "game/scherm.h"

namespace ruitbord {
// How a failing test shows a Tekst.
void PrintTo(const Tekst& t, std::ostream* uit);
inline std::ostream& operator<<(std::ostream& uit, const Tekst& t) {
  PrintTo(t, &uit);
  return uit;
}
}  // namespace ruitbord

namespace ruitbord::test {

using S = Tekstsoort;

// The square name, colour and similar texts tests look for.
inline Tekst aan_zet(Kleur k) { return {.soort = S::aan_zet, .kleur = k}; }
inline Tekst gewonnen(Kleur k) { return {.soort = S::gewonnen, .kleur = k}; }
inline Tekst venstertitel(const std::string& naam) { return {.soort = S::venstertitel, .naam = naam}; }
// Whether t is of kind s or names a text of that kind, such as its reason.
inline bool noemt(const Tekst& t, Tekstsoort s) {
  if (t.soort == s) return true;
  for (const Tekst& d : t.delen)
    if (noemt(d, s)) return true;
  return false;
}

// The game records what it reports as Teksten, not words.
class Recorder : public Scherm {
 public:
  // What each square shows; nothing until a picture is put on it.
  std::array<std::optional<Plaatje>, kBordSlots> plaatjes{};
  std::vector<Tekst> berichten;  // every text written to the message panel
  std::string veldpaneel_tekst;
  std::vector<Tekst> meldingen;  // message boxes, in order
  int piepjes = 0;
  std::vector<std::string> lijst1, lijst2;
  std::array<int, kAantalTellers> tellers{};
  std::optional<Tekst> movefr;  // nothing while the game left the caption as it was
  std::vector<std::string> sporen;
  std::optional<Tekst> titel_tekst;  // nothing while the title is the first one
  std::map<Menu, bool> menu_aan_staat, menu_vinkje_staat;
  bool demotimer_aan = false;
  int demotimer_interval = 0;
  bool bannertimer_aan = true;
  int naar_voren = 0;

  // Answers for the dialogs, taken from the front; empty queues answer
  // Cancel.
  std::deque<std::optional<int>> snelheden;
  std::deque<std::string> opslaan_antwoorden, openen_antwoorden;
  int opslaan_dialogen = 0, openen_dialogen = 0;

  // The link: its phases and texts, the title's part, and the questions
  // asked with the answers to give (empty: No). With `later_antwoorden` a
  // question waits in `open_vraag` until the test answers it.
  std::vector<std::pair<Koppelfase, Tekst>> koppelstanden;
  Tekst titel_koppeling_tekst;
  std::vector<Tekst> vragen;
  std::deque<bool> antwoorden;
  bool later_antwoorden = false;
  std::function<void(bool)> open_vraag;
  int ingetrokken = 0;
  // Answers the open question.
  void beantwoord(bool ja) {
    auto a = std::move(open_vraag);
    open_vraag = nullptr;
    if (a) a(ja);
  }

  Tekst laatste_bericht() const { return berichten.empty() ? Tekst{} : berichten.back(); }
  Tekst laatste_melding() const { return meldingen.empty() ? Tekst{} : meldingen.back(); }

  void plaatje(int veld, Plaatje p) override;
  void bericht(const Tekst& tekst) override { berichten.push_back(tekst); }
  void veldpaneel(const std::string& tekst) override { veldpaneel_tekst = tekst; }
  void melding(const Tekst& tekst) override {
    meldingen.push_back(tekst);
    if (bij_melding) bij_melding(tekst);
  }
  // A box with a second choice: the choices offered, in order, and the
  // last one's, for the test to take.
  std::vector<Tekst> keuzes;
  std::function<void()> open_keuze;
  void melding_met_keuze(const Tekst& tekst, const Tekst& keuze, std::function<void()> gekozen) override {
    keuzes.push_back(keuze);
    open_keuze = std::move(gekozen);
    melding(tekst);
  }
  // Runs while a message box is shown, as the real box runs the event loop
  // until its OK.
  std::function<void(const Tekst&)> bij_melding;
  void piep() override { ++piepjes; }
  void zetlijst_toevoegen(int lijst, const std::string& tekst) override;
  void zetlijsten_leeg() override {
    lijst1.clear();
    lijst2.clear();
  }
  void zetlijst_naar_voren() override { ++naar_voren; }
  void teller(int index, int waarde) override;
  void movefr_opschrift(const Tekst& tekst) override { movefr = tekst; }
  void spoor(const std::string& tekst) override { sporen.push_back(tekst); }
  void titel(const Tekst& tekst) override { titel_tekst = tekst; }
  void menu_aan(Menu m, bool aan) override { menu_aan_staat[m] = aan; }
  void menu_vinkje(Menu m, bool aan) override { menu_vinkje_staat[m] = aan; }
  void demotimer(bool aan, int interval_ms) override {
    demotimer_aan = aan;
    demotimer_interval = interval_ms;
  }
  void bannertimer(bool aan) override { bannertimer_aan = aan; }
  std::optional<int> demosnelheid() override;
  std::string bestand_opslaan() override;
  std::string bestand_openen() override;
  void koppelstand(Koppelfase fase, const Tekst& tekst) override { koppelstanden.emplace_back(fase, tekst); }
  void titel_koppeling(const Tekst& tekst) override { titel_koppeling_tekst = tekst; }
  void vraag(const Tekst& tekst, std::function<void(bool)> antwoord) override;
  void vraag_intrekken() override {
    ++ingetrokken;
    open_vraag = nullptr;
  }

  // Standard chess: the rules shown, the marks last shown, the promotion
  // pieces to choose (empty: a queen) and the games of a file to choose
  // (empty: the first).
  std::optional<Regelset> regelset_getoond;
  Markeringen markering;
  std::deque<std::optional<Soort>> promoties;
  int promotievragen = 0;
  std::deque<std::optional<std::size_t>> partijkeuzes;
  std::vector<std::vector<Partijregel>> partijlijsten;
  void regelset(Regelset r) override { regelset_getoond = r; }
  // Engines and clocks: the failures said, in order, and the clocks as last
  // shown (nothing: hidden).
  std::vector<Tekst> motorfouten;
  std::optional<Klokstand> klok;
  void motor_faalt(const Tekst& tekst) override { motorfouten.push_back(tekst); }
  void klokstand(const std::optional<Klokstand>& stand) override { klok = stand; }
  void markeringen(const Markeringen& m) override { markering = m; }
  // The analysis panel: every update, and what it says in their place.
  std::vector<Evaluatie> evaluaties;
  std::vector<Tekst> analyseteksten;
  void evaluatie(const Evaluatie& e) override { evaluaties.push_back(e); }
  void analysetekst(const Tekst& tekst) override { analyseteksten.push_back(tekst); }
  // With `later_promoties` the choice waits in `open_promotie` until the
  // test makes it, as the dialog waits for the player.
  bool later_promoties = false;
  std::function<void(std::optional<Soort>)> open_promotie;
  void kies_promotie(std::optional<Soort> stuk) {
    auto a = std::move(open_promotie);
    open_promotie = nullptr;
    if (a) a(stuk);
  }
  void promotiekeuze(Kleur, std::function<void(std::optional<Soort>)> antwoord) override {
    ++promotievragen;
    if (later_promoties) {
      open_promotie = std::move(antwoord);
      return;
    }
    std::optional<Soort> p = Soort::koningin;
    if (!promoties.empty()) {
      p = promoties.front();
      promoties.pop_front();
    }
    antwoord(p);
  }
  std::optional<std::size_t> kies_partij(const std::vector<Partijregel>& lijst) override {
    partijlijsten.push_back(lijst);
    if (partijkeuzes.empty()) return 0;
    const auto k = partijkeuzes.front();
    partijkeuzes.pop_front();
    return k;
  }
};

// A fresh temporary folder, removed again by the destructor; in the system's
// temporary folder unless another base is given.
class TijdelijkeMap {
 public:
  TijdelijkeMap();
  explicit TijdelijkeMap(const std::filesystem::path& basis);
  ~TijdelijkeMap();
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;
  const std::filesystem::path& pad() const { return pad_; }
  std::string str() const { return pad_.string(); }

 private:
  std::filesystem::path pad_;
};

// A whole game with a recorder and its own program folder.
struct TestPartij {
  TestPartij() : TestPartij(std::string()) {}
  // With another program folder than its own.
  explicit TestPartij(const std::string& programmamap)
      : partij(scherm, programmamap.empty() ? map.str() : programmamap, mail) {}

  TijdelijkeMap map;
  Recorder scherm;
  XdgEmail mail;
  Partij partij;
  Spel& s = partij.spel;

  Tegenstander& tegenstander() { return partij.niveaus.tegenstander(); }
  // The opponent's working variables.
  Werkvariabelen& w() { return tegenstander().werk; }

  // Sets a captured-piece counter as the game does.
  void teller(int index, int waarde) { zet_teller(s, scherm, index, waarde); }

  // Empties the board (every slot ""), leaving the rest of the state alone.
  void leeg_bord() { s.leeg_bord(); }
  // The click state as only a game file sets it otherwise: klik, van and
  // naar, whatever their values.
  void klikstand(Getal klik, Getal van, Getal naar = Getal{}) {
    Spelstand stand = stand_van(s);
    stand.klik = klik;
    stand.van = van;
    if (naar.gezet()) stand.naar = naar;
    s.neem_bestand(stand);
  }
  // Two left clicks, as the mouse makes them: the square panel follows the
  // pointer before each release.
  void klik(int veld) {
    partij.invoer.wijs_aan(veld);
    partij.invoer.klik(veld);
  }
  void zet(int van, int naar) {
    klik(van);
    klik(naar);
  }
};

// The contents of a file, or "" when it cannot be read.
std::string lees(const std::filesystem::path& pad);

}  // namespace ruitbord::test
