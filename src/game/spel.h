#pragma once
// The game state, with one owner: the game's parts change it only through
// the operations below, each named for what happens in the game; everyone
// else reads it. It holds no screen and no file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/getal.h"
#include "board/stukken.h"

namespace ruitbord {

struct Spelstand;

constexpr Kleur andere_kant(Kleur k) { return k == Kleur::wit ? Kleur::zwart : Kleur::wit; }

// The side to move (`beurt`). A game file names it "wit" or "zwart". An
// edited file can name neither ("", "WIT", "blauw"): then no side is to
// move, so the click handler takes either side's pieces, a move hands over
// no turn and no side castles; the file's text is kept, so that Save writes
// back what Open read.
class Beurt {
 public:
  Beurt(Kleur kleur = Kleur::wit) : kleur_(kleur) {}  // NOLINT: a colour is a side to move
  // The side a game file's line names.
  static Beurt uit_tekst(std::string_view tekst);

  // The side to move; nothing when the file named neither.
  std::optional<Kleur> kleur() const { return kleur_; }
  bool operator==(Kleur k) const { return kleur_ == k; }
  bool operator==(const Beurt&) const = default;
  // As game files and the position code write it: "wit", "zwart" or the
  // file's own text.
  std::string tekst() const;
  // The move list a move goes to while this side is to move. Placing reads
  // the side in any case of letters, so a file's "WIT" sends moves to
  // White's list although no side is to move.
  std::optional<Kleur> zetlijst() const;

 private:
  std::optional<Kleur> kleur_;
  std::string tekst_;  // the file's text when it names neither side
};

// The parts of a game that two linked computers compare after every move
// and that a game handed over across the link carries.
struct Positie {
  Bord bord;
  Bord vorig_bord;  // the board before the last destination click (undo)
  Beurt beurt;
  std::array<int, 3> rokade{};  // slot 1 Black, slot 2 White: 1 = may no longer castle
  std::string geslagen;         // the code of the piece captured last
  // The captured-piece counters, as the captured pieces window shows them.
  std::array<int, kAantalTellers> tellers{};
  bool operator==(const Positie&) const = default;
};

class Spel {
 public:
  // --- Reading ---------------------------------------------------------------
  const Positie& positie() const { return st_; }
  const Bord& bord() const { return st_.bord; }
  const Bord& vorig_bord() const { return st_.vorig_bord; }
  const Beurt& beurt() const { return st_.beurt; }
  const std::array<int, 3>& rokade() const { return st_.rokade; }
  // Side k has not castled and has not moved its king or its A rook.
  bool rokade_vrij(Kleur k) const { return st_.rokade[slot(k)] == 0; }
  const std::string& geslagen() const { return st_.geslagen; }
  const std::array<int, kAantalTellers>& tellers() const { return st_.tellers; }
  // The move under test: from van to naar (not set until the first click).
  const Getal van() const { return van_; }
  const Getal naar() const { return naar_; }
  const Getal klik() const { return klik_; }  // 0: the next click chooses a piece, 1: its destination
  const Getal fout() const { return fout_; }  // 1: the move under test is not allowed
  int spelers() const { return spelers_; }  // 1: the computer plays Black, 2: two people
  int demo() const { return demo_; }        // the demo entry played last; 0: no demo loaded
  const std::string& bestandsnaam() const { return bestandsnaam_; }  // the game file last saved to
  const std::string& reserve1() const { return reserve1_; }
  const std::string& reserve2() const { return reserve2_; }

  // --- The board -------------------------------------------------------------
  void zet_veld(int veld, std::string code) { st_.bord.zet(veld, std::move(code)); }
  // The piece on van goes to naar; van is empty.
  void verplaats(int van, int naar) {
    st_.bord.zet(naar, st_.bord[van]);
    st_.bord.zet(van, "");
  }
  // A whole board at once: a position put up to be played from.
  void stel_op(Bord bord) { st_.bord = std::move(bord); }
  // Every slot 1..88 empty.
  void leeg_bord() {
    for (int i = 1; i <= 88; ++i) st_.bord.zet(i, "");
  }
  // The snapshot that undo goes back to, taken before a destination click.
  void bewaar_vorig_bord() {
    for (int i = 1; i <= 88; ++i) st_.vorig_bord.zet(i, st_.bord[i]);
  }
  // The snapshot back on the board; it stays, so undo shows it again.
  void vorig_bord_terug() {
    for (int i = 1; i <= 88; ++i) st_.bord.zet(i, st_.vorig_bord[i]);
  }

  // --- The move under test and the clicks ------------------------------------
  // The square the pointer is on, or the destination of a command.
  void wijs(int veld) { naar_ = veld; }
  // The piece on naar is chosen: it moves from there, and the next click is
  // its destination.
  void kies_van() {
    van_ = naar_;
    klik_ = 1;
    promotie_.reset();
  }
  // The move van -> naar is the one under test; promotie, the piece a pawn
  // becomes on the last rank when it is chosen already (the other
  // computer's move, a game file's).
  void neem_zet(int van, int naar, std::optional<Soort> promotie = std::nullopt) {
    van_ = van;
    naar_ = naar;
    promotie_ = promotie;
  }
  // The promotion piece of the move under test; nothing while unchosen.
  std::optional<Soort> promotie() const { return promotie_; }
  void kies_promotie(std::optional<Soort> soort) { promotie_ = soort; }
  void weiger() { fout_ = 1; }
  // Each move is judged on its own: no refusal carries over.
  void wis_fout() { fout_ = 0; }
  // The next click chooses a piece again.
  void klik_klaar() { klik_ = 0; }

  // --- The turn --------------------------------------------------------------
  void geef_beurt(Beurt b) { st_.beurt = std::move(b); }
  // White's turn passes to Black; Black's, or that of neither side, to
  // White.
  void wissel_beurt() { st_.beurt = st_.beurt == Kleur::wit ? Kleur::zwart : Kleur::wit; }

  // --- Castling, captures, counters -----------------------------------------
  // Side k may no longer castle.
  void rokade_kwijt(Kleur k) { st_.rokade[slot(k)] = 1; }
  // Both sides may castle again, as in a new game.
  void rokade_terug() {
    st_.rokade[1] = 0;
    st_.rokade[2] = 0;
  }
  void noteer_slag(std::string code) { st_.geslagen = std::move(code); }
  void vergeet_slag() { st_.geslagen.clear(); }
  // Counter index to waarde, within its range 0..maximum; no other index.
  void zet_teller(int index, int waarde);

  // --- The game around the board ---------------------------------------------
  void zet_spelers(int spelers) { spelers_ = spelers; }
  // The next entry of the demo file; returns its number.
  int volgende_demozet() { return ++demo_; }
  void demo_klaar() { demo_ = 0; }
  void noem_bestand(std::string naam) { bestandsnaam_ = std::move(naam); }

  // Everything a game file holds, as Open puts it in place: the board's
  // squares, the side to move, the move under test and the counters.
  void neem_bestand(const Spelstand& stand);
  // The handed-over or trial game's parts in place of these.
  void neem_positie(Positie st) { st_ = std::move(st); }

 private:
  static constexpr unsigned slot(Kleur k) { return k == Kleur::wit ? 2 : 1; }

  Positie st_;
  Getal van_, naar_;
  Getal klik_ = 0;
  Getal fout_ = 0;
  std::optional<Soort> promotie_;
  int spelers_ = 2;
  int demo_ = 0;
  std::string bestandsnaam_;
  std::string reserve1_, reserve2_;
};

}  // namespace ruitbord
