/*
 * Turns what the game reports into words in the user's language, each through Qt's tr() so a
 * translation can replace the English. `Teksten::van` switches on a Tekst's soort and fills the
 * message's %-markers from its fields: `naam`, `naam2`, `getal`, `getal2`, `kleur` and `kleur2`.
 * It also fills them from its nested `delen`, which it renders by calling itself. `kleur` names a
 * side and is reused by many of van's messages. `score`, `motorfout` and `protocol` format the
 * analysis panel's evaluation, an engine's failure and an engine's protocol. Every function is
 * static and keeps no state between calls.
 */
#include "shell/teksten.h"

#include <cstdlib>

#include "motor/engine_process.h"

namespace ruitbord {

// Only `Kleur::wit` gives "White"; any other value gives "Black".
QString Teksten::kleur(Kleur k) { return k == Kleur::wit ? tr("White") : tr("Black"); }

// Pawns with two decimals and a sign; the minus is the typographic one.
QString Teksten::score(const Evaluatie& e) {
  // A mate count wins over a centipawn score. A positive count is White's mate and a negative one
  // Black's, shown as its absolute value: mat = -3 gives "Black mates in 3". A count of 0 gives
  // plain "Mate".
  if (e.mat) {
    const int n = std::abs(*e.mat);
    if (*e.mat > 0) return tr("White mates in %1").arg(n);
    if (*e.mat < 0) return tr("Black mates in %1").arg(n);
    return tr("Mate");
  }
  // With neither a mate nor a centipawn score the result is an empty string.
  if (!e.centipionnen) return {};
  const int cp = *e.centipionnen;
  // Worked through: cp = -120 gives 120 / 100.0 = 1.2, shown as "1.20", and then the U+2212 minus
  // in front gives "−1.20". cp = 35 gives "+0.35".
  const QString getal = QString::number(std::abs(cp) / 100.0, 'f', 2);
  // A level score carries no sign: cp = 0 gives "0.00".
  if (cp == 0) return getal;
  return (cp > 0 ? QStringLiteral("+") : QString(QChar(0x2212))) + getal;
}

QString Teksten::diepte(int diepte) { return tr("Depth %1").arg(diepte); }
// Each Failure kind picks a phrase that follows the engine's name. The engine's own detail, when
// there is any, is added after it in brackets.
QString Teksten::motorfout(const motor::Failure& fout) {
  QString reden;
  switch (fout.kind) {
    case motor::Failure::did_not_start: reden = tr("could not be started"); break;
    case motor::Failure::crashed: reden = tr("stopped by itself"); break;
    case motor::Failure::no_answer: reden = tr("did not answer in time"); break;
    case motor::Failure::illegal_move: reden = tr("played an illegal move"); break;
    case motor::Failure::malformed: reden = tr("wrote lines that are not its protocol"); break;
  }
  // The engine's own words, in English, for whoever knows the engine.
  const QString detail = QString::fromStdString(fout.detail).simplified();
  // simplified() trims the detail and squeezes every run of whitespace, newlines included, into
  // one space, so several lines of engine output become one line. A detail of only whitespace
  // counts as empty and leaves the bare reason.
  if (detail.isEmpty()) return reden;
  // A detail longer than 120 characters keeps its first 119 and gets an ellipsis (U+2026), so the
  // bracketed part never exceeds 120 characters. A 300-character detail becomes 119 characters
  // plus "…".
  return QStringLiteral("%1 (%2)").arg(reden, detail.size() > 120 ? detail.left(119) + QChar(0x2026) : detail);
}

// `Protocol::unknown` leaves the switch and gives an empty string, which callers can test with
// isEmpty().
QString Teksten::protocol(motor::Protocol p) {
  switch (p) {
    case motor::Protocol::uci: return QStringLiteral("UCI");
    case motor::Protocol::cecp: return QStringLiteral("CECP");
    case motor::Protocol::unknown: break;
  }
  return {};
}

// Builds the text of one Tekst, recursing through deel() for its parts. An empty string means the
// Tekst has nothing to show.
QString Teksten::van(const Tekst& t) {
  // `naam` and `naam2` are converted once up front because many of the cases below use them.
  const QString naam = QString::fromStdString(t.naam);
  const QString naam2 = QString::fromStdString(t.naam2);
  // `deel(i)` renders the i-th nested Tekst with van itself. An index past the end of `delen`
  // gives an empty string rather than reading out of range. With one part, deel(1) leaves its
  // marker filled with nothing.
  const auto deel = [&t](std::size_t i) { return i < t.delen.size() ? van(t.delen[i]) : QString(); };
  using S = Tekstsoort;
  switch (t.soort) {
    case S::geen: return {};
    // `letterlijk` passes `naam` through as it is, untranslated.
    case S::letterlijk: return naam;

    case S::zwart_aan_zet_niet: return tr("Black!");
    case S::wit_aan_zet_niet: return tr("White!");
    case S::van_naar: return tr("From %1 to?").arg(naam);
    case S::kan_niet: return tr("Can't move chess-man to destination");
    // The side to move is reported by its name alone.
    case S::aan_zet: return kleur(t.kleur);
    case S::rokade_gedaan: return tr("You maked a Castle move");
    case S::helaas: return tr("helaas!");
    // `kleur` is the winner.
    case S::gewonnen: return t.kleur == Kleur::wit ? tr("White wons!") : tr("Black wons!");
    case S::zet_van: return tr("Move from");
    case S::zet_naar: return tr("Move to");

    case S::geen_demo: return tr("Can't find demofile Demo.dat.");
    // `naam` is the file and the first part gives the reason it could not be saved.
    case S::niet_bewaard: return tr("Can't save the game to %1 (%2).").arg(naam, deel(0));
    case S::beschadigd: return tr("Damaged file!");
    case S::venstertitel: return tr("Ruitbord '98 - [%1]").arg(naam);
    case S::logboek_kapot: return tr("The move log %1 cannot be written; moves are not logged.").arg(naam);
    case S::niet_gekoppeld: return tr("Not available while linked");
    case S::niet_per_post: return tr("Not available in e-mail play");

    case S::geen_adres: return tr("\"%1\" is not an e-mail address.").arg(naam);
    case S::geen_spelbestand: return tr("There is no file to keep the game in.");
    case S::post_niet_bewaard: return tr("The game could not be saved.");
    case S::speelt_per_post:
      // `kleur` is the side that plays by e-mail, and the same side sends the file.
      return t.kleur == Kleur::wit ? tr("White plays by e-mail: open the game file White sends you")
                                   : tr("Black plays by e-mail: open the game file Black sends you");
    case S::verstuurd: return tr("Sent to your mail program");
    case S::mail_mislukt:
      return tr("The mail program could not take the game (%1). It is saved in %2: send that file to the other "
                "player yourself.")
          .arg(deel(0), naam);
    case S::volgt_niet:
      return tr("This game does not follow from the one you sent by one move of %1. It may be another game, or a "
                "file that was changed.")
          .arg(kleur(t.kleur));
    case S::mail_ontbreekt: return tr("xdg-email is not installed");
    case S::mail_start_niet: return tr("xdg-email could not be started");
    case S::mail_faalde: return tr("xdg-email reported failure (%1)").arg(t.getal);

    case S::wacht_op_oproep: return tr("Waiting for a call on %1").arg(deel(0));
    case S::belt: return tr("Calling %1").arg(naam);
    case S::verbonden: return tr("Connected to %1: giving the code").arg(naam);
    case S::koppeling_beeindigd: return tr("The link has ended.");
    case S::geannuleerd: return tr("Cancelled.");
    case S::verloren_beller:
      // The first part is the reason the link was lost. The lower-case phrases further down, such
      // as "the connection broke", read as such reasons.
      return tr("The link with %1 was lost: %2. The game stays on the board; call again to go on with it.")
          .arg(naam, deel(0));
    case S::verloren_wachter:
      // Four markers: the other side's `naam`, the reason, the second part for where this computer
      // waits again, and `naam2` as the code.
      return tr("The link with %1 was lost: %2. The game stays on the board. This computer waits for a call "
                "again on %3 with the code %4.")
          .arg(naam, deel(0), deel(1), naam2);
    case S::fout_van_overkant:
      return tr("The link with %1 was closed: the other computer sent %2. The game is as it was before.")
          .arg(naam, deel(0));
    case S::titel_gekoppeld: return tr(" - linked with %1").arg(naam);
    case S::gekoppeld: return tr("Linked with %1: this computer plays %2.").arg(naam, kleur(t.kleur));
    case S::speelt_hier: return tr("This computer plays %1").arg(kleur(t.kleur));
    case S::wacht_op_overkant: return tr("Waiting for the other computer");
    case S::opnieuw_wachten: return tr("&Wait again");
    case S::knop_ok: return tr("OK");
    case S::wacht_op_antwoord: return tr("Waiting for the other computer's answer");
    case S::eerst_antwoorden: return tr("Answer the other computer's offer first");
    case S::speelt_daar: return tr("%1 plays at the other computer").arg(kleur(t.kleur));
    case S::nieuw_aangeboden: return tr("New game offered to the other computer");
    case S::ongedaan_aangeboden: return tr("Undo offered to the other computer");
    case S::borden_verschillen:
      // Each chained arg() fills the lowest-numbered marker still left: first this board's move
      // number, then the other computer's, then the name.
      return tr("The two boards differ (move %1 here, %2 at the other computer): the link with %3 was closed. "
                "This board keeps its game.")
          .arg(t.getal)
          .arg(t.getal2)
          .arg(naam);
    case S::overkant_stopte: return tr("The other computer ended the link. The game stays on the board.");
    case S::vraag_nieuw: return tr("The other computer offers a new game. Do you agree?");
    case S::vraag_ongedaan: return tr("The other computer offers to undo the last move. Do you agree?");
    case S::afgewezen: return tr("The other computer declined");
    case S::akkoord: return tr("The other computer agreed");
    case S::geen_koppeling: return tr("No link was made: %1.").arg(deel(0));
    case S::geen_koppeling_kaal: return tr("No link was made.");
    case S::geen_antwoord: return tr("The other computer did not answer. No link was made.");
    case S::geen_groet: return tr("The other computer did not answer the greeting. No link was made.");
    case S::weigert_code: return tr("The other computer refused the code. No link was made.");
    case S::weigert_versie: return tr("The other computer runs another version of the link. No link was made.");
    case S::weigert_schaak:
      return tr("The other computer's program plays Ruitbord rules only, not standard chess. No link was made.");
    case S::regels_van_overkant:
      // The template uses %2 twice; both places get the same rules text from the first part.
      return tr("%1 plays %2. This board plays %2 too from now on.").arg(naam, deel(0));
    case S::weigert_bezet: return tr("The other computer is busy with another caller. No link was made.");
    case S::weigert_stand:
      return tr("The other computer has another game on its board. Start a new game on both computers, then call "
                "again.");
    case S::antwoordde_met: return tr("The other computer answered with %1. No link was made.").arg(deel(0));
    case S::overname_past_niet:
      return tr("The other computer sent a game that does not fit together. No link was made.");
    case S::andere_kant:
      // `kleur` is the side the other computer assigned and `kleur2` the side this computer
      // played.
      return tr("The other computer gave this computer %1, but it played %2 in this game. No link was made.")
          .arg(kleur(t.kleur), kleur(t.kleur2));
    case S::vraag_overnemen: return tr("Take over the game from %1?").arg(naam);
    case S::gast_te_laat: return tr("A caller did not greet in time; it was turned away.");
    case S::gast_weg: return tr("The caller went away: %1.").arg(deel(0));
    case S::gast_groet_niet: return tr("A caller from %1 did not greet; it was turned away.").arg(naam);
    case S::gast_versie: return tr("A caller with another program or version was turned away.");
    case S::drie_foute_codes: return tr("Three callers gave a wrong code: the waiting has ended.");
    // For example getal 2 and getal2 3 read "(2 of 3)".
    case S::foute_code: return tr("A caller gave a wrong code (%1 of %2).").arg(t.getal).arg(t.getal2);
    case S::gast_andere_stand:
      return tr("A caller has another game on its board, and this game cannot be handed over; it was turned "
                "away.");
    case S::koppeling_bezig: return tr("The link is busy already.");
    // The port number goes in first and the reason text second, each through its own arg().
    case S::luisteren_mislukt: return tr("Can't wait for a call on port %1: %2.").arg(t.getal).arg(deel(0));
    case S::opnieuw_luisteren_mislukt:
      return tr("Can't wait for a call on port %1 again: %2.").arg(t.getal).arg(deel(0));
    case S::geen_host: return tr("\"%1\" is no host name or address.").arg(naam);
    case S::onbereikbaar: return tr("Can't reach %1: %2.").arg(naam, deel(0));
    case S::geen_seriele_poort: return tr("There is no serial port COMM %1.").arg(t.getal);
    case S::foute_instellingen: return tr("The serial settings \"%1\" cannot be used.").arg(naam);
    // `naam`, `naam2` and the reason from the first part fill the three markers in that order.
    case S::poort_niet_open: return tr("Can't open %1 (%2): %3.").arg(naam, naam2, deel(0));

    // From here down the texts are lower-case fragments with no full stop. They read as the
    // filling of another message's marker rather than as messages of their own.
    case S::poort: return tr("port %1").arg(t.getal);
    case S::lijn_dicht: return tr("the other computer closed the line");
    case S::gast_lijn_dicht: return tr("it closed the line");
    case S::verbinding_brak: return tr("the connection broke");
    case S::seriele_lijn_brak: return tr("the serial line broke");
    case S::stilte: return tr("nothing came for %1 seconds").arg(t.getal);
    case S::overkant_stopte_reden: return tr("the other computer ended the link");
    case S::spel_blijft: return tr("the game on this board stays");
    case S::te_lange_regel: return tr("a line longer than 80 bytes");
    case S::onbekend_bericht: return tr("an unknown message");
    case S::misvormd_bericht: return tr("a malformed message");
    case S::vloed: return tr("a flood of lines");
    case S::zonder_controle: return tr("a change without its position check");
    case S::groet_midden: return tr("a greeting in the middle of the game");
    case S::overname_midden: return tr("a game to take over in the middle of the game");
    case S::buiten_beurt: return tr("a move out of turn");
    case S::zet_bij_aanbod: return tr("a move while its offer was open");
    case S::rokade_niet: return tr("a castle this board does not allow");
    case S::niet_eigen_stuk: return tr("a move of a piece that is not its own");
    case S::regels_weigeren: return tr("a move the rules refuse");
    case S::weigering_toegestaan: return tr("a refused move that this board allows");
    case S::antwoord_zonder_aanbod: return tr("an answer to no offer");

    // The names of the two rule sets, short enough to stand alone or fill a marker.
    case S::regels_ruitbord: return tr("Ruitbord rules");
    case S::regels_standaard: return tr("Standard chess");
    // `kleur` is the side to move, which is the side in check.
    case S::schaak: return t.kleur == Kleur::wit ? tr("White to move: check!") : tr("Black to move: check!");
    case S::eigen_koning_schaak: return tr("Not allowed: your king would be in check");
    case S::partij_is_uit: return tr("The game is over. Choose New to play again.");
    // `kleur` is the winner.
    case S::schaakmat: return t.kleur == Kleur::wit ? tr("Checkmate. White wins.") : tr("Checkmate. Black wins.");
    case S::pat: return tr("Stalemate. The game is drawn.");
    case S::remise_materiaal: return tr("Neither side can mate. The game is drawn.");
    case S::remise_herhaling: return tr("The same position stood on the board three times. The game is drawn.");
    case S::remise_vijftig:
      return tr("Fifty moves without a capture or a pawn move. The game is drawn.");
    // `kleur` is the winner, so `Kleur::wit` means Black resigned.
    case S::opgegeven: return t.kleur == Kleur::wit ? tr("Black resigns. White wins.") : tr("White resigns. Black wins.");
    case S::remise_afgesproken: return tr("Draw agreed.");
    // `kleur` is the side asked whether it resigns.
    case S::vraag_opgeven: return t.kleur == Kleur::wit ? tr("Does White resign?") : tr("Does Black resign?");
    case S::vraag_remise:
      // `kleur` is the side that offers the draw; the other side is asked.
      return t.kleur == Kleur::wit ? tr("White offers a draw. Does Black accept?")
                                   : tr("Black offers a draw. Does White accept?");
    case S::remise_afgewezen: return tr("The draw offer was declined.");
    case S::remise_met_zet: return tr("Your draw offer goes to the other computer with your move.");
    case S::remise_ingetrokken: return tr("Draw offer withdrawn.");
    case S::menu_remise_intrekken: return tr("&Withdraw draw offer");
    case S::vraag_regels: return tr("Play %1 from now on? The game on the board ends and a new one begins.").arg(deel(0));
    // `naam` carries the reason the position cannot be played.
    case S::fen_ongeldig: return tr("This is not a position that can be played: %1").arg(naam);
    case S::pgn_onleesbaar:
      // One arg() for all: a file name holding "%2" stays as it is.
      return tr("The PGN file %1 cannot be read: game %2, line %3: %4")
          .arg(naam, QString::number(t.getal), QString::number(t.getal2), naam2);
    case S::pgn_leeg: return tr("The PGN file %1 holds no game.").arg(naam);
    case S::pgn_te_groot: return tr("The PGN file %1 is too large to open: %2.").arg(naam, naam2);
    case S::pgn_geen_pgn: return tr("The file %1 is not a PGN file: nothing in it reads as a game.").arg(naam);
    case S::pgn_veranderd:
      return tr("The PGN file %1 has changed since the game was opened, and no longer holds it where it was. "
                "Save the game under another name.")
          .arg(naam);
    case S::pgn_zou_verliezen:
      return tr("The game in the PGN file %1 has comments, variations or annotations that would be lost if the "
                "changed game were written over it. Save the game under another name.")
          .arg(naam);
    case S::geen_opnieuw: return tr("There is no move to redo.");
    case S::geen_demopartij: return tr("The demo replays the game on the board: open a PGN game first.");

    case S::geen_motor:
      return tr("No chess engine found: install the stockfish package, or add an engine in Options > Engines.");
    case S::hint: return tr("Hint: %1").arg(naam);
    case S::motor_start:
      // Once a second has gone by: how many, and of how many at most.
      if (t.getal > 0) return tr("Starting %1... (%2 of %3 s)").arg(naam, QString::number(t.getal), QString::number(t.getal2));
      return tr("Starting %1...").arg(naam);
    // The first part is the reason. The phrases just below, such as "it ended by itself", read as
    // such reasons.
    case S::motor_mislukt: return tr("The engine %1 failed: %2. It was stopped.").arg(naam, deel(0));
    case S::motor_start_niet: return tr("the program could not be started");
    case S::motor_crashte: return tr("it ended by itself");
    case S::motor_zwijgt: return tr("it did not answer in time");
    case S::motor_illegaal: return tr("it played an illegal move");
    case S::motor_onzin: return tr("it wrote what is not its protocol");
    case S::geen_analyse_ruitbord: return tr("The chess engines play standard chess only: no analysis in Ruitbord rules.");
    case S::geen_zet_meer: return tr("No move to analyse: the game is over.");
    case S::tijd_om:
      // `kleur` is the winner, so `Kleur::wit` means Black's time ran out.
      return t.kleur == Kleur::wit ? tr("Black's time is up. White wins.") : tr("White's time is up. Black wins.");
    case S::remise_tijd: return tr("Time is up, but the other side cannot mate. The game is drawn.");
    case S::motor_denkt: return tr("%1 is thinking...").arg(naam);
    case S::motor_fout:
      // `naam` is the engine and the first part the reason it was stopped.
      return tr("The engine %1 was stopped: %2. The game and the board stay; you may go on as two players.")
          .arg(naam, deel(0));
    case S::motor_twee_spelers: return tr("Play on as &two players");
    case S::motor_andere: return tr("&Choose another engine...");
    case S::menu_beide_kanten: return tr("Computer plays &both sides");
  }
  // Reached only when soort matches none of the cases above; the result is then empty.
  return {};
}

}  // namespace ruitbord
