#pragma once
// Everything the game does to the screen. The windows implement this with
// Qt; the tests implement it with a recorder.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/stukken.h"
#include "board/tekst.h"
#include "game/klokstand.h"
#include "game/regelset.h"
#include "link/koppelfase.h"

namespace ruitbord {

// Menu entries whose state the game changes.
enum class Menu { starten, mnustop, een, multi, opnieuw };

// What the board marks besides its pieces, by square number: the last
// move's two squares, the king in check, the legal destinations of the
// piece chosen and the hint's move (from, to).
struct Markeringen {
  std::optional<std::pair<int, int>> laatste_zet{};
  std::optional<int> schaak{};
  std::vector<int> doelen{};
  std::optional<std::pair<int, int>> hint{};
  bool operator==(const Markeringen&) const = default;
};

// One update of the engine's analysis of the position on the board. The
// score is from White's side: centipawns, or mate in `mat` moves, positive
// when White mates and negative when Black does.
struct Evaluatie {
  int diepte = 0;
  std::optional<int> centipionnen{};
  std::optional<int> mat{};
  // The principal variation in SAN with the move numbers as the move list
  // writes them: "12. Nf3 Nc6 13. Bb5", or "12... Nc6 13. Nf3" from Black.
  std::string variant{};
  bool operator==(const Evaluatie&) const = default;
};

// One game of a PGN file, as the list to choose from shows it. A game that
// cannot be read is listed with its fault, and cannot be chosen.
struct Partijregel {
  std::string wit, zwart, evenement, datum, uitslag;
  bool leesbaar = true;
  int regel = 0;        // the file's line where its fault is
  std::string reden{};  // the fault, as the PGN reader words it
};

class Scherm {
 public:
  virtual ~Scherm() = default;

  // Put picture p on square veld (Tegel(veld)).
  virtual void plaatje(int veld, Plaatje p) = 0;
  // What the user reads comes as a Tekst, which the windows put into words.
  //
  // Status bar panel 3, the message panel.
  virtual void bericht(const Tekst& tekst) = 0;
  // Status bar panel 4, the square panel.
  virtual void veldpaneel(const std::string& tekst) = 0;
  // A message box with one OK button, titled "Ruitbord '98"; returns when
  // closed, except while zonder_wachten() holds.
  virtual void melding(const Tekst& tekst) = 0;
  virtual void piep() = 0;
  // A message box as melding(), shown without waiting, that offers one
  // more choice besides OK: `keuze`, and `gekozen` is called when the
  // player takes it. The default shows the message alone.
  virtual void melding_met_keuze(const Tekst& tekst, const Tekst& keuze, std::function<void()> gekozen) {
    (void)keuze, (void)gekozen;
    melding(tekst);
  }

  // Move list window: lijst 1 is List1 (White), 2 is List2 (Black).
  virtual void zetlijst_toevoegen(int lijst, const std::string& tekst) = 0;
  virtual void zetlijsten_leeg() = 0;
  virtual void zetlijst_naar_voren() = 0;
  // Captured-piece counter ProgressBar1(index).
  virtual void teller(int index, int waarde) = 0;

  // Caption of the popup entry movefr: zet_van or zet_naar.
  virtual void movefr_opschrift(const Tekst& tekst) = 0;
  // A line of text drawn on the main window's background, each one lower.
  virtual void spoor(const std::string& tekst) = 0;
  // The window title: venstertitel with the game file's name.
  virtual void titel(const Tekst& tekst) = 0;

  virtual void menu_aan(Menu m, bool aan) = 0;
  virtual void menu_vinkje(Menu m, bool aan) = 0;

  // The demo playback's timer (Timer1): each tick plays the next recorded
  // move. The banner's timer (Timer2): each tick scrolls the banner.
  virtual void demotimer(bool aan, int interval_ms) = 0;
  virtual void bannertimer(bool aan) = 0;

  // The Demospeed dialog: the chosen interval, or nothing for Cancel/close.
  virtual std::optional<int> demosnelheid() = 0;
  // File dialogs: the chosen file's full path, or "" when cancelled.
  virtual std::string bestand_opslaan() = 0;
  virtual std::string bestand_openen() = 0;

  // The link to another computer. The defaults show nothing and decline.
  //
  // Its phase changed, or it has news for the Wait or Call dialog: what it
  // is doing, or why it stopped.
  virtual void koppelstand(Koppelfase fase, const Tekst& tekst) { (void)fase, (void)tekst; }
  // The link's part of the window title, put after the file's part:
  // titel_gekoppeld with the other computer, or nothing (geen).
  virtual void titel_koppeling(const Tekst& tekst) { (void)tekst; }
  // A question with Yes and No, such as an offer of the other computer. It
  // does not wait for the answer: `antwoord` is called with true for Yes
  // once the player answers, perhaps before this returns. The default
  // answers No at once.
  virtual void vraag(const Tekst& tekst, std::function<void(bool)> antwoord) {
    (void)tekst;
    antwoord(false);
  }
  // The open question no longer fits (the link went): it goes without an
  // answer.
  virtual void vraag_intrekken() {}

  // The rules in play changed: the board's diagram (standard chess shows
  // White at the bottom, files a to h from White's left), the title's and
  // the menu's name of the rules.
  virtual void regelset(Regelset r) { (void)r; }
  // The board's marks, all of them anew.
  virtual void markeringen(const Markeringen& m) { (void)m; }
  // The analysis panel: an update of the engine's evaluation, or, in its
  // place, what the panel says instead (waiting for the engine, no engine,
  // the engine failed, no analysis in Ruitbord's rules); an empty Tekst
  // when there is nothing yet.
  virtual void evaluatie(const Evaluatie& e) { (void)e; }
  virtual void analysetekst(const Tekst& tekst) { (void)tekst; }
  // The piece side k's pawn becomes: queen, rook, bishop or knight;
  // nothing when the player cancels. Asked only for a move of this
  // computer's player. It does not wait for the choice: `antwoord` is
  // called once the player chooses, perhaps before this returns, and
  // meanwhile the other computer's lines and an engine's are read. The
  // default takes a queen at once.
  virtual void promotiekeuze(Kleur k, std::function<void(std::optional<Soort>)> antwoord) {
    (void)k;
    antwoord(Soort::koningin);
  }
  // A file holds several games: the one to open (counted from 0; one
  // that can be read), or nothing for Cancel. The default takes the first
  // that can be read.
  virtual std::optional<std::size_t> kies_partij(const std::vector<Partijregel>& lijst) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
      if (lijst[i].leesbaar) return i;
    return std::nullopt;
  }

  // An engine was stopped (motor_fout: which, and why); the game and the
  // board stay and two players go on at this computer. It does not wait:
  // it is said inside the handler of the engine's process. The default
  // says nothing.
  virtual void motor_faalt(const Tekst& tekst) { (void)tekst; }
  // The chess clocks as they stand now; nothing hides them (no time
  // control, or a game that has none). The default shows nothing.
  virtual void klokstand(const std::optional<Klokstand>& stand) { (void)stand; }

  // While the game handles what came from outside (a line of the other
  // computer, its silence, a broken line), a message box shows without
  // waiting for its OK: no event loop may run inside the handler of a line,
  // which could close and free the line under it. Use ZonderWachten.
  bool zonder_wachten() const { return zonder_wachten_ > 0; }
  class ZonderWachten {
   public:
    explicit ZonderWachten(Scherm& s) : s_(s) { ++s_.zonder_wachten_; }
    ~ZonderWachten() { --s_.zonder_wachten_; }
    ZonderWachten(const ZonderWachten&) = delete;
    ZonderWachten& operator=(const ZonderWachten&) = delete;

   private:
    Scherm& s_;
  };

 private:
  int zonder_wachten_ = 0;
};

}  // namespace ruitbord
