#pragma once
// One game of Ruitbord: the game state and every part that works on it.
// The main window owns one of these for the whole run.
#include <string>

#include "game/analyse.h"
#include "game/demo.h"
#include "game/correspondentie.h"
#include "game/invoer.h"
#include "game/koppeling.h"
#include "game/klokken.h"
#include "game/koppelspel.h"
#include "game/motorkeuze.h"
#include "game/motorspeler.h"
#include "link/mailprogramma.h"
#include "link/poortinstellingen.h"
#include "game/niveaus.h"
#include "game/ongedaan.h"
#include "game/opstelling.h"
#include "game/plaatsen.h"
#include "game/rokade.h"
#include "game/regelkeuze.h"
#include "game/ruitbordregels.h"
#include "game/standaardregels.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "game/computerspeler.h"
#include "game/tegenpartijen.h"
#include "game/pgnbestanden.h"
#include "game/spelbestanden.h"
#include "game/spelmodus.h"
#include "game/statusregel.h"
#include "records/logboek.h"

namespace ruitbord {

struct Partij : private Koppelspel {
  // programmamap: the folder of the program, its move log and its demo file;
  // mail: the mail program that sends the game file in e-mail play.
  Partij(Scherm& scherm, const std::string& programmamap, Mailprogramma& mail)
      : scherm(scherm), logboek(programmamap),
        bestanden(spel, scherm, opstelling, regels, pgn, kies_regels(), programmamap, &wijze),
        demo(spel, scherm, opstelling, regels, rokade, programmamap, &wijze), mail(mail) {
    volg_de_partij();
    eindig_motorspel_bij_openen();
  }
  Partij(const Partij&) = delete;
  Partij& operator=(const Partij&) = delete;

  Scherm& scherm;
  Spel spel;
  Logboek logboek;
  Opstelling opstelling{spel, scherm, regels, &wijze};
  Plaatsen plaatsen{spel, scherm, opstelling};
  Statusregel status{spel, scherm, regels};
  Niveaus niveaus{spel, scherm, regels};
  Spelmodus spelmodus{spel, scherm, &wijze};
  Rokade rokade{spel, scherm, regels, logboek, &wijze};
  Ongedaan ongedaan{spel, scherm, regels, &wijze};
  Pgnbestanden pgn{standaardregels, scherm, kies_regels()};
  Spelbestanden bestanden;
  Demo demo;
  Mailprogramma& mail;
  Invoer invoer{spel, scherm, regels, status, logboek, demo, &wijze};
  // The rules of the game being played, which the commands above ask:
  // Ruitbord's own (they place with Plaatsen and reply with Niveaus) or
  // standard chess, as the player chose.
  RuitbordRegels ruitbordregels{spel, plaatsen, niveaus};
  StandaardRegels standaardregels{spel, scherm, niveaus};
  Regelkeuze regels{ruitbordregels, standaardregels};
  // View > Hint and View > Analysis: an engine of their own on the
  // position of standard chess on the board.
  Analyse analyse{scherm, standaardregels, regels};
  // Who plays the other side: the other computer over a link (its
  // transports are made above the game and hand it its lines), the other
  // player by e-mail, the computer at a level, or the person at this
  // computer; the first of them that is active. The parts above take the
  // list's address before it is made; none uses it until the game runs.
  Koppeling koppeling{scherm, *this};
  Correspondentie post{spel, scherm, bestanden, pgn, regels, standaardregels, mail};
  // A chess engine, once a game against one was chosen; else the built-in
  // levels of standard chess.
  Motorspeler motorspeler{spel, scherm, standaardregels, *this, demo};
  Computerspeler computer{spel, scherm, regels};
  Medespeler medespeler;
  Tegenpartijen wijze{&koppeling, &post, &motorspeler, &computer, &medespeler};
  // The chess clocks of standard chess, with a time control: at this
  // computer only, never linked or by e-mail.
  Klokken klokken{scherm, standaardregels, [this] { return klokken_mogen(); }};
  // The serial port the link cable uses, as the Options dialog sets it.
  Poortinstellingen poort;

  // --- The rules in play -----------------------------------------------------
  Regelset regelset() const override { return regels.regelset(); }
  // From now on the game follows rules r: a new game begins with them. Not
  // while linked: the waiting computer's rules hold for both.
  void speel_volgens(Regelset r);
  // Whether moves have been played that changing the rules would end.
  bool partij_bezig() const;

  // --- Standard chess's commands ---------------------------------------------
  // Game > Resign: the player to move (against the computer, the player)
  // gives up, once the question is answered Yes.
  void opgeven();
  // Game > Offer draw: the other player answers (the computer takes it
  // when it stands worse); agreed, the game ends drawn.
  void remise_aanbieden();
  // View > Redo.
  void opnieuw() { ongedaan.opnieuw(); }
  // --- Engines and clocks (standard chess) -----------------------------------
  // A new game of standard chess against the engine `keuze`, as the single
  // player's opponent: a random side is drawn now, the engine started (an
  // engine that played before is ended) and it moves as soon as it is
  // ready when it has White. Not while linked or in e-mail play.
  void speel_tegen_motor(const Motorkeuze& keuze);
  // Engine `keuze` takes over the side the last engine played, in the game
  // on the board (after a failure, another engine goes on with it).
  void ga_door_met_motor(const Motorkeuze& keuze);
  // Game > Computer plays both sides: the engine plays the player's side
  // too, and the player watches. Only in a game against an engine.
  void computer_speelt_beide(bool aan) { motorspeler.beide_kanten(aan); }
  bool computer_speelt_beide() const { return motorspeler.beide_kanten(); }
  // Ends the engine: the single player's opponent is the built-in level
  // again.
  void beeindig_motor() { motorspeler.beeindig(); }
  // The time control of standard chess; nothing (the default) for no
  // clocks. The clocks start anew with full time.
  void zet_tijdcontrole(std::optional<Tijdcontrole> tc) { klokken.zet_tijdcontrole(tc); }
  std::optional<Tijdcontrole> tijdcontrole() const { return klokken.tijdcontrole(); }

  // Copy position: the board's position of standard chess as FEN.
  std::string fen() const;
  // Paste position: a game of standard chess from the position a FEN
  // gives, standard chess put in play. A text that is no legal position is
  // refused with the reason, and nothing changes. Not while linked or in
  // e-mail play. True when the position was taken.
  bool neem_fen(const std::string& tekst);

 private:
  // Puts rules r in play, with their new game, unless they are already.
  std::function<void(Regelset)> kies_regels() {
    return [this](Regelset r) {
      if (regels.regelset() != r) speel_volgens(r);
    };
  }

  // Koppelspel: the other computer's lines played with this game's own
  // commands.
  const Spel& spel_nu() const override { return spel; }
  const Schaakpartij& schaakpartij() const override { return standaardregels.partij(); }
  bool onbespeeld(const Spel& s) const override { return regels.onbespeeld(s); }
  void voor_twee_computers() override;
  void speel_volgens_overkant(Regelset r) override { wissel_regels(r); }
  Proefzet proefzet(int van, int naar, std::optional<Soort> promotie) const override;
  Zetuitslag zet_van_overkant(int van, int naar, std::optional<Soort> promotie) override {
    return invoer.zet_van_overkant(van, naar, promotie);
  }
  std::optional<Soort> laatste_promotie() const override;
  bool rokade_van_overkant(int K) override { return rokade.rokade_van_overkant(K); }
  void poging_van_overkant(const Proefzet& proef) override;
  void nieuw_spel() override { opstelling.nieuw(); }
  void zet_terug() override { ongedaan.zet_vorig_bord_terug(); }
  void remise_afgesproken() override { standaardregels.remise(); }
  void opgegeven(Kleur k) override { standaardregels.opgeven(k); }
  void neem_over(const Spel& nieuw) override;
  void neem_over(const Schaakpartij& nieuw) override { standaardregels.neem_partij(nieuw); }

  // Puts rules r in play with a new game.
  void wissel_regels(Regelset r);
  // The clocks and the engine follow every change of the game.
  void volg_de_partij();
  // A game file that is opened ends the game against an engine, once the
  // file is read and taken (e-mail play may refuse it).
  void eindig_motorspel_bij_openen();
  bool klokken_mogen() const;
};

}  // namespace ruitbord
