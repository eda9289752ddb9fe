#pragma once
// Correspondence play by e-mail (correspondentie): after every move made at
// this computer, a click move or a castle, the game is saved to its file and
// handed to the desktop's mail program for the other player. Two people
// play, one at each computer: while the other side is to move, clicks are
// refused, until a game file with this computer's side to move is opened. A
// received file that does not follow from the one sent by one move of the
// other side is put on the board only when the player takes it anyway.
//
// In standard chess the game goes as a PGN file, which any chess program
// opens; a PGN game received follows when it is the game sent, from the
// same starting position, with one move of the other side more.
#include <functional>
#include <optional>
#include <string>

#include "board/stukken.h"
#include "chess/pgn.h"
#include "link/mailprogramma.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "board/tekst.h"
#include "game/tegenpartij.h"

namespace ruitbord {

class Pgnbestanden;
class Regelkeuze;
class Spelbestanden;
class StandaardRegels;

class Correspondentie : public Tegenpartij {
 public:
  Correspondentie(Spel& spel, Scherm& scherm, Spelbestanden& bestanden, Pgnbestanden& pgn,
                  const Regelkeuze& regels, const StandaardRegels& schaak, Mailprogramma& mail);

  // E-mail play begins with the game's file (saved there now, as Save As
  // saves: a PGN file in standard chess) and the other player's address,
  // which may be empty. This
  // computer plays the side to move; the game becomes a two-player game.
  // Nothing when it began, otherwise why not. A file that cannot be
  // written has been reported already; its reason is post_niet_bewaard.
  std::optional<Tekst> beginnen(const std::string& bestand, const std::string& adres);
  // Back to one computer.
  void stoppen();

  bool actief() const override { return actief_; }
  bool per_post() const override { return actief_; }
  std::optional<Kleur> eigen_kant() const { return actief_ ? std::optional(kant_) : std::nullopt; }
  const std::string& bestand() const { return bestand_; }
  const std::string& adres() const { return adres_; }

  // Why this computer may not move now; nothing when it may.
  std::optional<Tekst> niet_aan_zet() const override;
  // This computer's click handler placed van -> naar, or it castled.
  void zet_gedaan(int van, int naar) override;
  void rokade_gedaan(int K) override;
  // A game file was read: whether its board goes onto this one. One that
  // does not follow from the file sent asks the player (`overnemen`).
  bool mag_openen(const Bord& bord);
  // The same for a PGN game.
  bool mag_openen(const chess::PgnGame& partij);
  // A game file was opened. One that follows is kept in this game's file
  // at once, which becomes the game's file again.
  void spel_geopend() override;

  // The warning for a file that does not follow, as a question with the
  // answers "take it anyway" (true) and "keep my game" (false). Without
  // one, the warning is a message box and the file is taken.
  std::function<bool(const Tekst& tekst)> overnemen;

  // The mail for a move (its name in the move list of standard chess, or
  // its squares): its subject and its text.
  std::string onderwerp(const std::string& zet) const;
  std::string brieftekst(const std::string& zet) const;

  // Whether an address may go to the mail program: one "@", no blanks and
  // nothing a program could take for an option.
  static bool geldig_adres(const std::string& adres);

 private:
  void versturen(const std::string& zet);
  Tekst waarschuwing() const;
  // The warning for a file that does not follow: asked (the answer), or
  // shown (true: the file is taken).
  bool waarschuw();
  // The move just made, as the mail names it.
  std::string zetnaam(const std::string& velden) const;

  Spel& s;
  Scherm& scherm_;
  Spelbestanden& bestanden_;
  const Regelkeuze& regels_;  // whether a received game follows from the one sent
  const StandaardRegels& schaak_;  // the game of standard chess
  Mailprogramma& mail_;
  bool actief_ = false;
  Kleur kant_ = Kleur::wit;
  std::string bestand_, adres_;
  // The board the other side's next file should follow from: the one sent
  // last, or one received with the other side still to move.
  std::optional<Bord> verzonden_;
  // The same in standard chess: the game sent, as its start and its moves.
  struct Schaakspel {
    chess::Position start;
    std::vector<chess::Move> zetten;
  };
  std::optional<Schaakspel> verzonden_partij_;
  void onthoud_verzonden();
  bool gewaarschuwd_ = false;  // the file being opened did not follow
};

}  // namespace ruitbord
