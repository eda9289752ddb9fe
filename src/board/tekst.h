#pragma once
// The words the user reads, as the game reports them (tekst: text): what is
// to be said and the values it names, such as a square, a host or a count.
// The game holds no sentences; the shell turns a Tekst into words of the
// user's language (shell/teksten.h). Texts that go into files, the move log
// or the line to the other computer are not Teksten.
#include <string>
#include <vector>

#include "board/stukken.h"

namespace ruitbord {

enum class Tekstsoort {
  geen,        // nothing to say: an empty text
  letterlijk,  // `naam` as it is: the system's own words, or a text the shell gave

  // The board and the click handler.
  zwart_aan_zet_niet,  // a white piece clicked while Black is to move
  wit_aan_zet_niet,    // a black piece clicked while White is to move
  van_naar,            // the piece on square `naam` waits for its destination
  kan_niet,            // the destination is refused
  aan_zet,             // `kleur` is to move
  rokade_gedaan,       // this computer castled
  helaas,              // the opponent finds no move
  gewonnen,            // `kleur` took the king
  zet_van,             // the popup entry that starts a move
  zet_naar,            // the popup entry while a move waits for its destination

  // Files and the move log.
  geen_demo,        // Demo.dat is missing
  niet_bewaard,     // the game could not be saved to `naam`, for `delen[0]`
  beschadigd,       // a game file that cannot be read
  venstertitel,     // the window title with the game file `naam`
  logboek_kapot,    // the move log `naam` cannot be written
  niet_gekoppeld,   // a command that is not available while linked
  niet_per_post,    // a command that is not available in e-mail play

  // Play by e-mail.
  geen_adres,          // `naam` is not an e-mail address
  geen_spelbestand,    // no file to keep the game in
  post_niet_bewaard,   // the game could not be saved (reported already)
  speelt_per_post,     // `kleur` is to move at the other computer
  verstuurd,           // the mail program took the game
  mail_mislukt,        // the mail program refused, for `delen[0]`; the game is in `naam`
  volgt_niet,          // the file opened does not follow by one move of `kleur`
  mail_ontbreekt,      // xdg-email is not installed
  mail_start_niet,     // xdg-email could not be started
  mail_faalde,         // xdg-email ended with exit code `getal`

  // The link to another computer: its phases and what ends it.
  wacht_op_oproep,     // waiting for a call on `delen[0]`
  belt,                // calling `naam`
  verbonden,           // the line to `naam` is there; the greeting goes out
  koppeling_beeindigd, // this computer ended the link
  geannuleerd,         // waiting or calling was cancelled
  verloren_beller,     // the link with `naam` was lost for `delen[0]`; call again
  verloren_wachter,    // as verloren_beller; waiting again on `delen[1]` with code `naam2`
  fout_van_overkant,   // the other computer sent `delen[0]`; the link closed
  opnieuw_wachten,     // the button of that box on the waiting side: wait again, same port and code
  knop_ok,             // a box's OK button
  titel_gekoppeld,     // the window title's part while linked with `naam`
  gekoppeld,           // linked with `naam`; this computer plays `kleur`
  speelt_hier,         // this computer plays `kleur`
  wacht_op_overkant,   // the other computer has something to do first
  wacht_op_antwoord,   // this computer's offer waits for an answer
  eerst_antwoorden,    // the other computer's offer waits for this player
  speelt_daar,         // `kleur` is to move at the other computer
  nieuw_aangeboden,    // a new game was offered
  ongedaan_aangeboden, // undo was offered
  borden_verschillen,  // the position check failed: move `getal` here, `getal2` there, with `naam`
  overkant_stopte,     // the other computer ended the link
  vraag_nieuw,         // the other computer offers a new game
  vraag_ongedaan,      // the other computer offers to undo the last move
  afgewezen,           // the other computer declined the offer
  akkoord,             // the other computer agreed
  geen_koppeling,      // no link was made, for `delen[0]`
  geen_koppeling_kaal, // no link was made, for no reason given
  geen_antwoord,       // the called computer did not answer
  geen_groet,          // the other computer did not answer the greeting
  weigert_code,        // the other computer refused the code
  weigert_versie,      // the other computer runs another version of the link
  weigert_schaak,      // the other computer's program plays Ruitbord's rules only, not standard chess
  regels_van_overkant, // `naam`, the waiting computer, plays the rules `delen[0]`; so does this board now
  weigert_bezet,       // the other computer is busy with another caller
  weigert_stand,       // the other computer has another game on its board
  antwoordde_met,      // the other computer answered the greeting with `delen[0]`
  overname_past_niet,  // the game handed over does not fit together
  andere_kant,         // given `kleur`, but this computer played `kleur2`
  vraag_overnemen,     // take over the game from `naam`?
  gast_te_laat,        // a caller did not greet in time
  gast_weg,            // a caller went away, for `delen[0]`
  gast_groet_niet,     // a caller from `naam` did not greet
  gast_versie,         // a caller with another program or version
  drie_foute_codes,    // the third wrong code ended the waiting
  foute_code,          // a caller gave a wrong code, the `getal`th of `getal2`
  gast_andere_stand,   // a caller has another game, and this one cannot be handed over
  koppeling_bezig,     // the link is busy already
  luisteren_mislukt,   // cannot wait for a call on port `getal`, for `delen[0]`
  opnieuw_luisteren_mislukt,  // as luisteren_mislukt, when waiting again
  geen_host,           // `naam` is no host name or address
  onbereikbaar,        // cannot reach `naam`, for `delen[0]`
  geen_seriele_poort,  // there is no serial port COMM `getal`
  foute_instellingen,  // the serial settings `naam` cannot be used
  poort_niet_open,     // cannot open port `naam` (device `naam2`), for `delen[0]`

  // Parts of the texts above: a reason, a place, what was sent.
  poort,               // TCP port `getal`
  lijn_dicht,          // the other computer closed the line
  gast_lijn_dicht,     // the caller closed its line
  verbinding_brak,     // the network connection broke
  seriele_lijn_brak,   // the serial line broke
  stilte,              // nothing came for `getal` seconds
  overkant_stopte_reden,  // the other computer ended the link
  spel_blijft,         // the player kept the game on this board
  te_lange_regel,      // a line longer than the wire allows
  onbekend_bericht,    // a line that names no message
  misvormd_bericht,    // a message whose words do not fit it
  vloed,               // more lines than the link takes
  zonder_controle,     // a change without its position check
  groet_midden,        // a greeting in the middle of the game
  overname_midden,     // a game to take over in the middle of the game
  buiten_beurt,        // a move out of turn
  zet_bij_aanbod,      // a move while its own offer was open
  rokade_niet,         // a castle this board does not allow
  niet_eigen_stuk,     // a move of a piece that is not its own
  regels_weigeren,     // a move the rules refuse
  weigering_toegestaan,   // a refused move that this board allows
  antwoord_zonder_aanbod, // an answer to no offer

  // Standard chess.
  regels_ruitbord,     // the name of Ruitbord's rules
  regels_standaard,    // the name of standard chess
  schaak,              // `kleur` is to move and in check
  eigen_koning_schaak, // the move would leave the mover's own king in check
  partij_is_uit,       // a click after the game ended
  schaakmat,           // checkmate: `kleur` wins
  pat,                 // stalemate: a draw
  remise_materiaal,    // a draw: neither side can mate
  remise_herhaling,    // a draw: the position stood there three times
  remise_vijftig,      // a draw: fifty moves without a capture or a pawn move
  opgegeven,           // `kleur2` resigned: `kleur` wins
  remise_afgesproken,  // the players agreed a draw
  vraag_opgeven,       // does `kleur` really resign?
  vraag_remise,        // `kleur` offers a draw: does the other player accept?
  remise_afgewezen,    // the draw offer was declined
  remise_met_zet,      // this player's draw offer goes to the other computer with its next move
  remise_ingetrokken,  // this player took back its draw offer before it went
  menu_remise_intrekken,  // Game > Offer draw while this player's draw offer waits for its move
  vraag_regels,        // change the rules to `naam` (a Tekst of its own in delen[0]) and start a new game?
  fen_ongeldig,        // the text is not a position: `naam` says why
  pgn_onleesbaar,      // the PGN file `naam`: game `getal`, line `getal2`: `naam2`
  pgn_leeg,            // the PGN file `naam` holds no game
  pgn_te_groot,        // the PGN file `naam` is beyond what is read: `naam2` says which bound
  pgn_geen_pgn,        // the file `naam` is not PGN at all
  pgn_veranderd,       // the PGN file `naam` no longer holds the game where it was: Save asks another name
  pgn_zou_verliezen,   // the changed game's comments or variations would be lost in `naam`: Save asks another name
  geen_opnieuw,        // there is no move to redo
  geen_demopartij,     // the demo replays the game on the board, and it has no moves
  // The chess engines: the hint and the analysis.
  geen_motor,          // no engine found: how to get one
  hint,                // the engine's best move is `naam` (SAN)
  motor_start,         // the engine `naam` is starting
  motor_mislukt,       // the engine `naam` failed: `delen[0]` says how; it was ended
  motor_start_niet,    // (a reason) the program could not be started
  motor_crashte,       // (a reason) the engine ended by itself
  motor_zwijgt,        // (a reason) the engine did not answer in time
  motor_illegaal,      // (a reason) the engine played an illegal move
  motor_onzin,         // (a reason) the engine wrote what is not its protocol
  geen_analyse_ruitbord,  // the engines know standard chess only, not Ruitbord's rules
  geen_zet_meer,       // the position on the board has no move to analyse
  // The engine as the other side, and the clocks.
  tijd_om,             // `kleur2`'s time ran out: `kleur` wins
  remise_tijd,         // `kleur2`'s time ran out, and the other side cannot mate: a draw
  motor_denkt,         // the engine `naam` thinks about its move
  motor_fout,          // the engine `naam` was stopped: delen[0] says why (a reason above); two players go on
  motor_twee_spelers,  // the failure box's button: go on as two players
  motor_andere,        // the failure box's button: choose another engine
  menu_beide_kanten,   // Game > Computer plays both sides

  laatste = menu_beide_kanten
};

struct Tekst {
  Tekstsoort soort = Tekstsoort::geen;
  std::string naam{};   // what it names: a square, a host, a file, an address, a setting
  std::string naam2{};  // a second name: a device, a game code
  int getal = 0, getal2 = 0;            // counts: a port, seconds, move numbers
  Kleur kleur = Kleur::wit, kleur2 = Kleur::wit;
  std::vector<Tekst> delen{};           // the texts it names in turn: a reason, a place

  bool leeg() const { return soort == Tekstsoort::geen; }
  bool operator==(const Tekst&) const = default;
};

// The system's own words (an error from a socket or the file system).
inline Tekst letterlijk(std::string tekst) { return Tekst{.soort = Tekstsoort::letterlijk, .naam = std::move(tekst)}; }

}  // namespace ruitbord
