// Every text the game reports, in the English words the players have always
// read, misspellings included: a changed text fails here.
#include <gtest/gtest.h>

#include <set>

#include "shell/teksten.h"

namespace ruitbord {
namespace {

using S = Tekstsoort;

// Each case pairs a Tekst, built the way the game builds it, with the exact English sentence
// Teksten::van must return for it; the comparison is on the whole string, so a changed letter,
// space or punctuation mark fails.
struct Geval {
  // Both this text's own soort and the soort of each of its direct delen go into the coverage set,
  // so a kind counts as checked whether it appears at the top or only as a part.
  Tekst tekst;
  // The expected output. It also serves as the SCOPED_TRACE label, so a failing case is reported
  // by its English sentence.
  const char* engels;
};

// A literal text reused as the system part of the luisteren_mislukt, opnieuw_luisteren_mislukt,
// onbereikbaar and poort_niet_open cases. Each of them expects it after a colon at the end: with
// getal 80, luisteren_mislukt gives "Can't wait for a call on port 80: Connection refused."
const Tekst kSysteem = letterlijk("Connection refused");

// Kinds that depend on a colour, a number or a part appear more than once, once for each variant
// that is checked. Fields not named in a designated initializer keep their defaults. The two
// pgn_onleesbaar cases show that %1, %2 and %3 inside naam or naam2 come out unchanged, so
// argument text is not filled in a second time. verloren_wachter shows two parts, stilte with 10
// and poort with 5000, each placed in its own spot in one sentence.
const Geval kGevallen[] = {
    {{S::geen}, ""},
    {letterlijk("  Welcome"), "  Welcome"},
    {{S::zwart_aan_zet_niet}, "Black!"},
    {{S::wit_aan_zet_niet}, "White!"},
    {{.soort = S::van_naar, .naam = "E2"}, "From E2 to?"},
    {{S::kan_niet}, "Can't move chess-man to destination"},
    {{.soort = S::aan_zet, .kleur = Kleur::wit}, "White"},
    {{.soort = S::aan_zet, .kleur = Kleur::zwart}, "Black"},
    {{S::rokade_gedaan}, "You maked a Castle move"},
    {{S::helaas}, "helaas!"},
    {{.soort = S::gewonnen, .kleur = Kleur::wit}, "White wons!"},
    {{.soort = S::gewonnen, .kleur = Kleur::zwart}, "Black wons!"},

    // Standard chess.
    {{S::regels_ruitbord}, "Ruitbord rules"},
    {{S::regels_standaard}, "Standard chess"},
    {{.soort = S::schaak, .kleur = Kleur::zwart}, "Black to move: check!"},
    {{S::eigen_koning_schaak}, "Not allowed: your king would be in check"},
    {{S::partij_is_uit}, "The game is over. Choose New to play again."},
    {{.soort = S::schaakmat, .kleur = Kleur::wit}, "Checkmate. White wins."},
    {{.soort = S::schaakmat, .kleur = Kleur::zwart}, "Checkmate. Black wins."},
    {{S::pat}, "Stalemate. The game is drawn."},
    {{S::remise_materiaal}, "Neither side can mate. The game is drawn."},
    {{S::remise_herhaling}, "The same position stood on the board three times. The game is drawn."},
    {{S::remise_vijftig}, "Fifty moves without a capture or a pawn move. The game is drawn."},
    {{.soort = S::opgegeven, .kleur = Kleur::zwart}, "White resigns. Black wins."},
    {{S::remise_afgesproken}, "Draw agreed."},
    {{.soort = S::vraag_opgeven, .kleur = Kleur::wit}, "Does White resign?"},
    {{.soort = S::vraag_remise, .kleur = Kleur::zwart}, "Black offers a draw. Does White accept?"},
    {{S::remise_afgewezen}, "The draw offer was declined."},
    {{S::remise_met_zet}, "Your draw offer goes to the other computer with your move."},
    {{S::remise_ingetrokken}, "Draw offer withdrawn."},
    {{S::menu_remise_intrekken}, "&Withdraw draw offer"},
    {{S::opnieuw_wachten}, "&Wait again"},
    {{S::knop_ok}, "OK"},
    {{.soort = S::vraag_regels, .delen = {{S::regels_standaard}}},
     "Play Standard chess from now on? The game on the board ends and a new one begins."},
    {{.soort = S::fen_ongeldig, .naam = "no white king"}, "This is not a position that can be played: no white king"},
    {{.soort = S::pgn_onleesbaar, .naam = "/tmp/a.pgn", .naam2 = "illegal move Nf6", .getal = 2, .getal2 = 31},
     "The PGN file /tmp/a.pgn cannot be read: game 2, line 31: illegal move Nf6"},
    {{.soort = S::pgn_onleesbaar, .naam = "/tmp/a%2%1.pgn", .naam2 = "illegal move %3", .getal = 2, .getal2 = 31},
     "The PGN file /tmp/a%2%1.pgn cannot be read: game 2, line 31: illegal move %3"},
    {{.soort = S::pgn_leeg, .naam = "/tmp/a.pgn"}, "The PGN file /tmp/a.pgn holds no game."},
    {{.soort = S::pgn_te_groot, .naam = "/tmp/a.pgn", .naam2 = "it holds more than 100000 games"},
     "The PGN file /tmp/a.pgn is too large to open: it holds more than 100000 games."},
    {{.soort = S::pgn_geen_pgn, .naam = "/tmp/a.pgn"},
     "The file /tmp/a.pgn is not a PGN file: nothing in it reads as a game."},
    {{.soort = S::pgn_veranderd, .naam = "/tmp/a.pgn"},
     "The PGN file /tmp/a.pgn has changed since the game was opened, and no longer holds it where it was. Save "
     "the game under another name."},
    {{.soort = S::pgn_zou_verliezen, .naam = "/tmp/a.pgn"},
     "The game in the PGN file /tmp/a.pgn has comments, variations or annotations that would be lost if the "
     "changed game were written over it. Save the game under another name."},
    {{S::geen_opnieuw}, "There is no move to redo."},
    {{S::geen_demopartij}, "The demo replays the game on the board: open a PGN game first."},

    // The chess engines: the hint and the analysis.
    {{S::geen_motor},
     "No chess engine found: install the stockfish package, or add an engine in Options > Engines."},
    {{.soort = S::hint, .naam = "Nf3"}, "Hint: Nf3"},
    {{.soort = S::motor_start, .naam = "stockfish"}, "Starting stockfish..."},
    {{.soort = S::motor_mislukt, .naam = "Fairy-Max", .delen = {{S::motor_start_niet}}},
     "The engine Fairy-Max failed: the program could not be started. It was stopped."},
    {{.soort = S::motor_mislukt, .naam = "e", .delen = {{S::motor_crashte}}},
     "The engine e failed: it ended by itself. It was stopped."},
    {{.soort = S::motor_mislukt, .naam = "e", .delen = {{S::motor_zwijgt}}},
     "The engine e failed: it did not answer in time. It was stopped."},
    {{.soort = S::motor_mislukt, .naam = "e", .delen = {{S::motor_illegaal}}},
     "The engine e failed: it played an illegal move. It was stopped."},
    {{.soort = S::motor_mislukt, .naam = "e", .delen = {{S::motor_onzin}}},
     "The engine e failed: it wrote what is not its protocol. It was stopped."},
    {{S::geen_analyse_ruitbord}, "The chess engines play standard chess only: no analysis in Ruitbord rules."},
    {{S::geen_zet_meer}, "No move to analyse: the game is over."},
    // The engine as the other side, and the clocks.
    {{.soort = S::tijd_om, .kleur = Kleur::wit, .kleur2 = Kleur::zwart}, "Black's time is up. White wins."},
    {{.soort = S::tijd_om, .kleur = Kleur::zwart, .kleur2 = Kleur::wit}, "White's time is up. Black wins."},
    {{S::remise_tijd}, "Time is up, but the other side cannot mate. The game is drawn."},
    {{.soort = S::motor_denkt, .naam = "Stockfish 16"}, "Stockfish 16 is thinking..."},
    {{.soort = S::motor_fout, .naam = "Fairy-Max 5.0b", .delen = {{S::motor_crashte}}},
     "The engine Fairy-Max 5.0b was stopped: it ended by itself. The game and the board stay; you may go on as two "
     "players."},
    {{S::motor_twee_spelers}, "Play on as &two players"},
    {{S::motor_andere}, "&Choose another engine..."},
    {{S::menu_beide_kanten}, "Computer plays &both sides"},
    {{S::zet_van}, "Move from"},
    {{S::zet_naar}, "Move to"},
    {{S::geen_demo}, "Can't find demofile Demo.dat."},
    {{.soort = S::niet_bewaard, .naam = "/tmp/a.rb2", .delen = {letterlijk("Permission denied")}},
     "Can't save the game to /tmp/a.rb2 (Permission denied)."},
    {{S::beschadigd}, "Damaged file!"},
    {{.soort = S::venstertitel, .naam = "partij.rb2"}, "Ruitbord '98 - [partij.rb2]"},
    {{.soort = S::logboek_kapot, .naam = "/x/recent.dat"},
     "The move log /x/recent.dat cannot be written; moves are not logged."},
    {{S::niet_gekoppeld}, "Not available while linked"},
    {{S::niet_per_post}, "Not available in e-mail play"},
    {{.soort = S::geen_adres, .naam = "--help"}, "\"--help\" is not an e-mail address."},
    {{S::geen_spelbestand}, "There is no file to keep the game in."},
    {{S::post_niet_bewaard}, "The game could not be saved."},
    {{.soort = S::speelt_per_post, .kleur = Kleur::zwart},
     "Black plays by e-mail: open the game file Black sends you"},
    {{.soort = S::speelt_per_post, .kleur = Kleur::wit},
     "White plays by e-mail: open the game file White sends you"},
    {{S::verstuurd}, "Sent to your mail program"},
    {{.soort = S::mail_mislukt, .naam = "/p.rb2", .delen = {{.soort = S::mail_faalde, .getal = 3}}},
     "The mail program could not take the game (xdg-email reported failure (3)). It is saved in /p.rb2: send "
     "that file to the other player yourself."},
    {{.soort = S::volgt_niet, .kleur = Kleur::zwart},
     "This game does not follow from the one you sent by one move of Black. It may be another game, or a file "
     "that was changed."},
    {{S::mail_ontbreekt}, "xdg-email is not installed"},
    {{S::mail_start_niet}, "xdg-email could not be started"},
    {{.soort = S::mail_faalde, .getal = 1}, "xdg-email reported failure (1)"},
    {{.soort = S::wacht_op_oproep, .delen = {{.soort = S::poort, .getal = 49198}}}, "Waiting for a call on port 49198"},
    {{.soort = S::belt, .naam = "192.0.2.7"}, "Calling 192.0.2.7"},
    {{.soort = S::verbonden, .naam = "192.0.2.7"}, "Connected to 192.0.2.7: giving the code"},
    {{S::koppeling_beeindigd}, "The link has ended."},
    {{S::geannuleerd}, "Cancelled."},
    {{.soort = S::verloren_beller, .naam = "192.0.2.7", .delen = {{S::lijn_dicht}}},
     "The link with 192.0.2.7 was lost: the other computer closed the line. The game stays on the board; call "
     "again to go on with it."},
    {{.soort = S::verloren_wachter,
      .naam = "192.0.2.7",
      .naam2 = "123456",
      .delen = {{.soort = S::stilte, .getal = 10}, {.soort = S::poort, .getal = 5000}}},
     "The link with 192.0.2.7 was lost: nothing came for 10 seconds. The game stays on the board. This computer "
     "waits for a call again on port 5000 with the code 123456."},
    {{.soort = S::fout_van_overkant, .naam = "::1", .delen = {{S::vloed}}},
     "The link with ::1 was closed: the other computer sent a flood of lines. The game is as it was before."},
    {{.soort = S::titel_gekoppeld, .naam = "::1"}, " - linked with ::1"},
    {{.soort = S::gekoppeld, .naam = "::1", .kleur = Kleur::zwart}, "Linked with ::1: this computer plays Black."},
    {{.soort = S::speelt_hier, .kleur = Kleur::wit}, "This computer plays White"},
    {{S::wacht_op_overkant}, "Waiting for the other computer"},
    {{S::wacht_op_antwoord}, "Waiting for the other computer's answer"},
    {{S::eerst_antwoorden}, "Answer the other computer's offer first"},
    {{.soort = S::speelt_daar, .kleur = Kleur::wit}, "White plays at the other computer"},
    {{S::nieuw_aangeboden}, "New game offered to the other computer"},
    {{S::ongedaan_aangeboden}, "Undo offered to the other computer"},
    {{.soort = S::borden_verschillen, .naam = "::1", .getal = 4, .getal2 = 5},
     "The two boards differ (move 4 here, 5 at the other computer): the link with ::1 was closed. This board "
     "keeps its game."},
    {{S::overkant_stopte}, "The other computer ended the link. The game stays on the board."},
    {{S::vraag_nieuw}, "The other computer offers a new game. Do you agree?"},
    {{S::vraag_ongedaan}, "The other computer offers to undo the last move. Do you agree?"},
    {{S::afgewezen}, "The other computer declined"},
    {{S::akkoord}, "The other computer agreed"},
    {{.soort = S::geen_koppeling, .delen = {{S::spel_blijft}}}, "No link was made: the game on this board stays."},
    {{S::geen_koppeling_kaal}, "No link was made."},
    {{S::geen_antwoord}, "The other computer did not answer. No link was made."},
    {{S::geen_groet}, "The other computer did not answer the greeting. No link was made."},
    {{S::weigert_code}, "The other computer refused the code. No link was made."},
    {{S::weigert_versie}, "The other computer runs another version of the link. No link was made."},
    {{S::weigert_schaak}, "The other computer's program plays Ruitbord rules only, not standard chess. No link was made."},
    {{.soort = S::regels_van_overkant, .naam = "127.0.0.1", .delen = {{S::regels_standaard}}},
     "127.0.0.1 plays Standard chess. This board plays Standard chess too from now on."},
    {{S::weigert_bezet}, "The other computer is busy with another caller. No link was made."},
    {{S::weigert_stand},
     "The other computer has another game on its board. Start a new game on both computers, then call again."},
    {{.soort = S::antwoordde_met, .delen = {{S::te_lange_regel}}},
     "The other computer answered with a line longer than 80 bytes. No link was made."},
    {{S::overname_past_niet}, "The other computer sent a game that does not fit together. No link was made."},
    {{.soort = S::andere_kant, .kleur = Kleur::wit, .kleur2 = Kleur::zwart},
     "The other computer gave this computer White, but it played Black in this game. No link was made."},
    {{.soort = S::vraag_overnemen, .naam = "127.0.0.1"}, "Take over the game from 127.0.0.1?"},
    {{S::gast_te_laat}, "A caller did not greet in time; it was turned away."},
    {{.soort = S::gast_weg, .delen = {{S::gast_lijn_dicht}}}, "The caller went away: it closed the line."},
    {{.soort = S::gast_groet_niet, .naam = "192.0.2.8"}, "A caller from 192.0.2.8 did not greet; it was turned away."},
    {{S::gast_versie}, "A caller with another program or version was turned away."},
    {{S::drie_foute_codes}, "Three callers gave a wrong code: the waiting has ended."},
    {{.soort = S::foute_code, .getal = 1, .getal2 = 3}, "A caller gave a wrong code (1 of 3)."},
    {{S::gast_andere_stand},
     "A caller has another game on its board, and this game cannot be handed over; it was turned away."},
    {{S::koppeling_bezig}, "The link is busy already."},
    {{.soort = S::luisteren_mislukt, .getal = 80, .delen = {kSysteem}},
     "Can't wait for a call on port 80: Connection refused."},
    {{.soort = S::opnieuw_luisteren_mislukt, .getal = 80, .delen = {kSysteem}},
     "Can't wait for a call on port 80 again: Connection refused."},
    {{.soort = S::geen_host, .naam = "no host!"}, "\"no host!\" is no host name or address."},
    {{.soort = S::onbereikbaar, .naam = "127.0.0.1:5000", .delen = {kSysteem}},
     "Can't reach 127.0.0.1:5000: Connection refused."},
    {{.soort = S::geen_seriele_poort, .getal = 3}, "There is no serial port COMM 3."},
    {{.soort = S::foute_instellingen, .naam = "9600,q,8,1"}, "The serial settings \"9600,q,8,1\" cannot be used."},
    {{.soort = S::poort_niet_open, .naam = "COMM 1", .naam2 = "/dev/ttyS0", .delen = {kSysteem}},
     "Can't open COMM 1 (/dev/ttyS0): Connection refused."},
    {{.soort = S::geen_koppeling, .delen = {{S::verbinding_brak}}}, "No link was made: the connection broke."},
    {{.soort = S::geen_koppeling, .delen = {{S::seriele_lijn_brak}}}, "No link was made: the serial line broke."},
    {{.soort = S::verloren_beller, .naam = "h", .delen = {{S::overkant_stopte_reden}}},
     "The link with h was lost: the other computer ended the link. The game stays on the board; call again to "
     "go on with it."},
};

// What the other computer sent, as the link names it when it closes.
const std::pair<S, const char*> kGezonden[] = {
    {S::onbekend_bericht, "an unknown message"},
    {S::misvormd_bericht, "a malformed message"},
    {S::zonder_controle, "a change without its position check"},
    {S::groet_midden, "a greeting in the middle of the game"},
    {S::overname_midden, "a game to take over in the middle of the game"},
    {S::buiten_beurt, "a move out of turn"},
    {S::zet_bij_aanbod, "a move while its offer was open"},
    {S::rokade_niet, "a castle this board does not allow"},
    {S::niet_eigen_stuk, "a move of a piece that is not its own"},
    {S::regels_weigeren, "a move the rules refuse"},
    {S::weigering_toegestaan, "a refused move that this board allows"},
    {S::antwoord_zonder_aanbod, "an answer to no offer"},
};

// Runs in three passes: every listed case, then every reason the link can give when it closes,
// then a check that every kind from 0 to S::laatste was met in one of the first two passes.
TEST(Teksten, EveryKindComesOutInItsEnglishWords) {
  // Collects each kind that had its English text checked, whether as a whole text or as a part.
  std::set<S> gezien;
  // Every case is checked even after a failure, because EXPECT_EQ does not stop the loop.
  for (const Geval& g : kGevallen) {
    SCOPED_TRACE(g.engels);
    // toStdString converts to UTF-8, so the literal on the right must match byte for byte.
    EXPECT_EQ(Teksten::van(g.tekst).toStdString(), g.engels);
    // The top-level kind is recorded even when the same kind appears again in another case; the
    // set keeps it only once.
    gezien.insert(g.tekst.soort);
    // Only the direct parts are recorded. A part's own delen are not walked, so a kind that occurs
    // only two levels deep would still be reported as unchecked.
    for (const Tekst& d : g.tekst.delen) gezien.insert(d.soort);
  }
  // Each reason in kGezonden is checked as the single part of a fout_van_overkant text, which is
  // how the link reports what the other computer sent.
  for (const auto& [soort, wat] : kGezonden) {
    SCOPED_TRACE(wat);
    // The address is fixed, so the expected sentence differs between reasons only in the spliced
    // phrase.
    const Tekst t{.soort = S::fout_van_overkant, .naam = "192.0.2.7", .delen = {{soort}}};
    EXPECT_EQ(Teksten::van(t).toStdString(), std::string("The link with 192.0.2.7 was closed: the other computer sent ") +
                                                 wat + ". The game is as it was before.");
    // fout_van_overkant itself is already in the set from its vloed case in kGevallen; here only
    // the reason kinds are added.
    gezien.insert(soort);
  }
  // Casts every integer from 0 up to and including S::laatste to a kind and requires it in the
  // set. This covers all kinds only while they are numbered without gaps from 0 to laatste. A new
  // kind in that range with no case here fails, and the message gives its number.
  for (int i = 0; i <= static_cast<int>(S::laatste); ++i)
    EXPECT_TRUE(gezien.count(static_cast<S>(i))) << "no English text checked for kind " << i;
}

}  // namespace
}  // namespace ruitbord
