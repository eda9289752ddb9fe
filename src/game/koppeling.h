#pragma once
// The link to another computer (koppeling: link): two programs, each with
// its own copy of one game, each playing one side. The waiting side plays
// White. Every move, castle and refused destination click of one computer
// is played on the other exactly as its own click handler would play it,
// and both compare the positions after every change. New game and Undo are
// offers the other side accepts or declines.
//
// The link speaks two versions of its protocol (docs/link-protocol.md):
// the first carries Ruitbord's rules only; the second names the rules, so
// that standard chess is played across it too. The waiting side's rules
// hold: a caller that plays others switches to them, and is told. A caller
// greets in the first version while it plays Ruitbord's rules, so that a
// waiting side of the first version plays with it as it always did, and
// in the second once a waiting side of the second turns that greeting
// away, or when it plays standard chess.
//
// The link works on any Lijn (a network connection, a serial cable); the
// transports (koppelaar.h) make the lines and call tik() regularly. Words:
// overkant (the other computer), beller (the caller), wachter (the waiting
// side), gast (a caller the waiting side is still greeting), aanbod (an
// offer), zetnummer (the count of the game's changes on the link),
// standcode (the digest of the position), overname (a game handed over).
//
// Nothing that comes from the other computer waits for the player: boxes
// it opens show without waiting (Scherm::ZonderWachten), and its offers are
// questions answered later. So no event loop ever runs inside a line's own
// report, and the line is read while any box is open.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/stukken.h"
#include "link/koppelfase.h"
#include "game/tegenpartij.h"
#include "link/koppelpunt.h"
#include "link/lijn.h"
#include "game/koppelspel.h"
#include "game/overname.h"
#include "link/koppelregels.h"

namespace ruitbord {


class Koppeling : public Tegenpartij, public Koppelpunt, private Lijnontvanger {
 public:
  // The link's times, in milliseconds.
  struct Tijden {
    int ping = 2000;        // a line goes out at least this often
    int stilte = 10000;     // nothing heard for this long: the link is lost
    int handdruk = 15000;   // longest wait for the other side's answer to a greeting
    int eerste_regel = 5000;  // longest wait for a caller's greeting
    int gasten = 8;         // callers greeted at once; a newer one pushes the oldest out
    int hallo = 2000;       // the caller on a standing line greets again this often
    int vloed = 100;        // more lines than this within one second are a flood
  };

  Koppeling(Scherm& scherm, Koppelspel& spel);
  ~Koppeling() override;
  Koppeling(const Koppeling&) = delete;
  Koppeling& operator=(const Koppeling&) = delete;

  // --- What the transports call -----------------------------------------

  // Waiting for a caller with this code; `waar` says where, for the dialog
  // (a port, or the serial line's name). Over the network each caller
  // comes with beller().
  void wachten(const std::string& code, const Tekst& waar) override;
  // A caller reached the waiting side. Several are greeted at once, each
  // with a short time for its greeting; the first with the right code is
  // linked.
  void beller(std::unique_ptr<Lijn> lijn) override;
  // Waiting on a standing line (a serial cable): callers greet on it.
  void wachten_op(std::unique_ptr<Lijn> lijn, const std::string& code) override;
  // Calling `wie` with this code; the transport makes the line.
  void bellen(const std::string& code, const std::string& wie) override;
  // The line of the call is there: the greeting goes out.
  void verbonden(std::unique_ptr<Lijn> lijn) override;
  // Waiting or calling could not go on (no port, no answer).
  void mislukt(const Tekst& reden) override;
  // Cancel: ends waiting, calling or the link; a link that is up is told
  // goodbye. A link that broke is remembered, so that calling again
  // resumes it.
  void stoppen() override;
  // "With one computer": as stoppen(), and the link that broke is
  // forgotten too.
  void beeindigen() override;
  // The waiting side whose link closed for bad input waits again, on the
  // same port (or cable) with the same code, once its player says so.
  void opnieuw_wachten();
  // Regularly, every tenth of a second or so: keeps the line alive, notices
  // silence, greets again, gives up on a greeting.
  void tik() override;

  // --- State ------------------------------------------------------------

  Koppelfase fase() const override { return fase_; }
  // The side this computer plays while linked, or played before the link
  // broke.
  std::optional<Kleur> eigen_kant() const { return kant_; }
  // The other computer as the players know it ("192.0.2.7").
  const std::string& overkant() const { return overkant_; }
  const std::string& code() const override { return code_; }
  int zetnummer() const { return zetnummer_; }
  // The protocol's version of the link, or of the greeting being made.
  int versie() const { return versie_; }
  // Callers turned away for a wrong code while waiting; the third ends it.
  int foute_codes() const { return foute_codes_; }
  // Callers being greeted.
  std::size_t gasten() const override { return gasten_.size(); }
  // The line in use, if any.
  const Lijn* lijn() const override { return lijn_.get(); }

  Tijden tijden;

  // --- Tegenpartij: the other computer plays the other side -------------
  bool actief() const override { return gekoppeld(); }
  bool gekoppeld() const override;
  std::optional<Tekst> niet_aan_zet() const override;
  void bezig(bool aan) override;
  void zet_gedaan(int van, int naar) override;
  void zet_geweigerd(int van, int naar) override;
  void rokade_gedaan(int K) override;
  bool aanbieden(Aanbod aanbod) override;
  // This player's draw offer waits for its move, to go with it; Offer
  // draw now takes it back.
  bool remise_met_zet() const { return remise_met_zet_; }

 private:
  // A caller the waiting side greets: its own line and reader, until its
  // greeting is read.
  struct Gast : Lijnontvanger {
    Gast(Koppeling& k, std::unique_ptr<Lijn> l, std::int64_t tot);
    void ontvangen(std::string_view bytes) override;
    void lijn_gesloten() override;
    void lijn_fout(const Tekst& reden) override;
    Koppeling& k;
    std::unique_ptr<Lijn> lijn;
    Koppellezer lezer;
    std::deque<Koppellezer::Gelezen> gelezen;
    std::int64_t tot;  // the greeting must have come by then; 0 on a standing line
    bool weg = false;
    // A greeting of the first version turned away while standard chess is
    // in play, and when: a caller of the second greets again on the same
    // line.
    std::optional<Bericht> eerste_versie;
    std::int64_t eerste_versie_op = 0;
  };
  void gast_gelezen(Gast& g);
  void gast_weg(Gast& g, const Tekst& tekst);
  // Greets every guest whose first line is in, unless a command runs.
  void groet_gasten();
  void groet_gast(Gast& g, const Bericht& b);
  void sluit_gasten();
  // The guest's line becomes the link's; the rest of what it sent waits.
  void neem_gast(Gast& g);
  // The waiting side's game, handed to a caller whose board holds another.
  bool stuur_overname();

  // The line of this link from now on: its lines come here, from the start.
  void neem_lijn(std::unique_ptr<Lijn> lijn);
  enum class Rol { wachter, beller };
  // An incoming line as read, or a flood.
  struct Vloed {};
  using Binnen = std::variant<Bericht, Leesfout, Vloed>;

  // Lijnontvanger
  void ontvangen(std::string_view bytes) override;
  void lijn_gesloten() override;
  void lijn_fout(const Tekst& reden) override;

  void verwerk();
  void behandel(const Binnen& b);
  void behandel_handdruk(const Binnen& b);
  void behandel_welkom(const Bericht& b);
  void behandel_gekoppeld(const Bericht& b);
  void zet_van_overkant(const Bericht& b);
  void poging_van_overkant(const Bericht& b);
  void aanbod_van_overkant(const Bericht& b);
  void antwoord_van_overkant(const Bericht& b);
  void opgeven_van_overkant();
  void voer_uit(Voorstel v);
  void beantwoord(int vraag, bool ja);
  void opgeven_beantwoord(int vraag, int nummer, bool ja);
  void overname_beantwoord(int vraag, bool ja);
  // The caller takes the side WELCOME names and, when it agreed, the game.
  void gekoppeld_als_beller(const Bericht& welkom, bool overnemen);
  // This computer moves: the other computer's draw offer that its player
  // was asked about is declined by it, before the move goes.
  void remise_afgewezen_door_zet();
  // After this computer's move: the draw offer that waited for it goes.
  void stuur_remise_met_zet();

  void stuur(const Bericht& b);
  // A change of the game and its position check, in one piece, so that
  // the other side never sees the one without the other.
  void stuur_met_controle(const Bericht& b);
  Bericht hallo() const;
  // The digest of this computer's game, by the rules in play.
  std::uint64_t eigen_standcode() const;
  bool standaard() const { return spel_.regelset() == Regelset::standaard; }
  // The link is up.
  void gekoppeld_met(Kleur kant);
  // Bad input from the other side: the link closes with `wat` named, the
  // game as it was.
  void fout_van_overkant(Tekstsoort wat);
  // The link is gone; the game stays. `melding` is told once. The waiting
  // side may go on waiting (`na`).
  void verbreek(const Tekst& melding, Koppelfase na = Koppelfase::verbroken);
  // The link closes, its box telling `melding`; the box may offer a
  // second choice (`keuze`, `gekozen`).
  void verbreek_met(const Tekst& melding, Koppelfase na, const Tekst& keuze, std::function<void()> gekozen);
  // The line of the link broke, or went silent: the waiting side waits
  // again on its own, the caller may call again.
  void verloren(const Tekst& reden);
  // Waiting or calling ends without a link.
  void einde_zonder_koppeling(const Tekst& melding);
  void sluit_lijn();
  void zet_fase(Koppelfase f, const Tekst& tekst);
  // Nothing came for the time of silence.
  Tekst stilte() const { return {.soort = Tekstsoort::stilte, .getal = tijden.stilte / 1000}; }
  // What a line that cannot be read was.
  static Tekstsoort leesfout_soort(Leesfout f);
  std::int64_t nu() const;
  Kleur andere(Kleur k) const { return k == Kleur::wit ? Kleur::zwart : Kleur::wit; }
  bool is_aan_zet(Kleur k) const;
  // Lines wait: a command of this computer runs, or its player is asked
  // whether to take over the other computer's game.
  bool wacht_met_lijnen() const { return bezig_ > 0 || overname_vraag_ != 0; }

  Scherm& scherm_;
  Koppelspel& spel_;
  Koppelfase fase_ = Koppelfase::los;
  Rol rol_ = Rol::wachter;
  std::unique_ptr<Lijn> lijn_;
  std::vector<std::unique_ptr<Lijn>> afval_;  // closed lines, deleted on the next tick
  std::vector<std::unique_ptr<Gast>> gasten_, gast_afval_;
  Koppellezer lezer_;
  std::deque<Binnen> wachtrij_;
  int bezig_ = 0;          // commands of this computer running
  bool verwerkend_ = false;
  int in_lijn_ = 0;        // inside a report of the line
  std::optional<Kleur> kant_;
  std::string overkant_, code_;
  Tekst waar_;
  int zetnummer_ = 0;
  int versie_ = kEersteVersie;
  int foute_codes_ = 0;
  // The other side changed the game; its position check comes next, and
  // this computer waits for it before it acts.
  bool controle_verwacht_ = false;
  std::optional<Voorstel> aanbod_;  // this computer's offer, waiting for an answer
  int aanbod_nummer_ = 0;           // the zetnummer it was made at
  // A draw offered on this computer's own turn waits for its move, and
  // goes with it, so that the other side answers it on its turn.
  bool remise_met_zet_ = false;
  // The other computer's offer, while this computer's player is asked.
  struct OpenAanbod {
    Voorstel voorstel;
    int zetnummer;
  };
  std::optional<OpenAanbod> open_aanbod_;
  int vraagnummer_ = 0;      // counts the questions; an answer names its own
  int aanbod_vraag_ = 0;     // the question of open_aanbod_
  int overname_vraag_ = 0;   // the question whether to take over a game, while open
  int opgeven_vraag_ = 0;    // the question whether this player resigns, while open
  std::optional<Overname> overname_;      // the waiting side's game, as it comes
  std::optional<Schaakovername> schaakovername_;  // the same, a game of standard chess
  std::optional<Bericht> welkom_;         // held while the player is asked
  std::optional<Bericht> aangenomen_hallo_;  // the greeting the waiting side took
  std::int64_t ontvangen_op_ = 0, verstuurd_op_ = 0, handdruk_tot_ = 0, hallo_op_ = 0;
  std::int64_t venster_ = 0;
  int regels_in_venster_ = 0;
};

// A game code of 6 random digits.
std::string willekeurige_code();

}  // namespace ruitbord
