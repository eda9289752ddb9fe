#pragma once
// Form1, the main window: the board, the menus, the toolbar and the status
// bar. It owns the game and is the game's screen.
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/partij.h"
#include "link/xdg_email.h"
#include "transport/koppelaar.h"
#include "game/scherm.h"
#include "shell/bordmaat.h"
#include "shell/koppel_dialoog.h"
#include "shell/opties_doel.h"

class QAction;
class QMenu;
class QMessageBox;
class QTimer;
class QToolBar;

namespace ruitbord {

class Achtergrond;
class Beginindeling;
class Bordstand;
class Bordtoetsen;
class CapturedPiecesWindow;
class Help;
class InfoVenster;
class MoveListWindow;
class Randschrift;
class StatusBalk;
class Tegel;
class Zijvolger;

class MainWindow : public QMainWindow, public Scherm, public OptiesDoel {
  Q_OBJECT
 public:
  // programmamap: the folder of the move log and the demo file.
  explicit MainWindow(const QString& programmamap = QCoreApplication::applicationDirPath(),
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  // Loading the window: closes the splash, shows the side windows, sets up
  // the game and shows itself maximised.
  void laden(QWidget* splash = nullptr);

  // The toolbar's button-click handler, by button key.
  void on_toolbar_button(const QString& key);

  Tegel* tegel(int veld) const;
  QString berichttekst() const;
  QString veldtekst() const;

  // The game this window shows.
  Partij& partij() { return partij_; }
  const Partij& partij() const { return partij_; }
  // The network and the cable of the link.
  Koppelaar& koppelaar() { return koppelaar_; }

  // What stands in for the dialogs that wait for a person, in tests: the
  // file dialog (save or open; the full path, or "" for Cancel), the
  // message box, the end of the program for "E&xit", and the question box
  // with Yes and No (true for Yes). An empty function keeps the real one.
  struct Dialogen {
    std::function<QString(bool opslaan)> bestandskeuze;
    std::function<void(const QString&)> melding;
    std::function<void()> einde;
    std::function<bool(const QString&)> vraag = {};
    // The other player's e-mail address; nothing for Cancel.
    std::function<std::optional<QString>()> adres = {};
    // The question before a game would be lost: Save, Discard or Cancel
    // (a QMessageBox::StandardButton).
    std::function<int(const QString&)> bewaarvraag = {};
    // A received file that does not follow: true to take it anyway.
    std::function<bool(const QString&)> overnemen = {};
    // The piece a pawn becomes; nothing for Cancel.
    std::function<std::optional<Soort>(Kleur)> promotie = {};
    // The game to open from a file of several; nothing for Cancel.
    std::function<std::optional<std::size_t>(const std::vector<Partijregel>&)> partijkeuze = {};
    // A game against an engine; nothing for Cancel or with no engine.
    std::function<std::optional<Motorkeuze>()> motorspel = {};
  };
  void vervang_dialogen(Dialogen dialogen) { dialogen_ = std::move(dialogen); }
  const Dialogen& dialogen() const { return dialogen_; }

  // Scherm
  void plaatje(int veld, Plaatje p) override;
  void bericht(const Tekst& tekst) override;
  void veldpaneel(const std::string& tekst) override;
  void melding(const Tekst& tekst) override;
  void piep() override;
  void zetlijst_toevoegen(int lijst, const std::string& tekst) override;
  void zetlijsten_leeg() override;
  void zetlijst_naar_voren() override;
  void teller(int index, int waarde) override;
  void movefr_opschrift(const Tekst& tekst) override;
  void spoor(const std::string& tekst) override;
  void titel(const Tekst& tekst) override;
  void menu_aan(Menu m, bool aan) override;
  void menu_vinkje(Menu m, bool aan) override;
  void demotimer(bool aan, int interval_ms) override;
  void bannertimer(bool aan) override;
  std::optional<int> demosnelheid() override;
  std::string bestand_opslaan() override;
  std::string bestand_openen() override;
  void koppelstand(Koppelfase fase, const Tekst& tekst) override;
  void titel_koppeling(const Tekst& tekst) override;
  void vraag(const Tekst& tekst, std::function<void(bool)> antwoord) override;
  void vraag_intrekken() override;
  void regelset(Regelset r) override;
  void markeringen(const Markeringen& m) override;
  void evaluatie(const Evaluatie& e) override;
  void analysetekst(const Tekst& tekst) override;
  void promotiekeuze(Kleur k, std::function<void(std::optional<Soort>)> antwoord) override;
  void melding_met_keuze(const Tekst& tekst, const Tekst& keuze, std::function<void()> gekozen) override;
  std::optional<std::size_t> kies_partij(const std::vector<Partijregel>& lijst) override;
  // A box that names the engine and its fault, without waiting: the game
  // goes on as two players unless the player asks for another engine.
  void motor_faalt(const Tekst& tekst) override;
  void klokstand(const std::optional<Klokstand>& stand) override;

  // Game > Rules: the game follows rules r from now on, once the player
  // agrees to end a game in progress; the choice holds for the next start
  // too. Not while linked or in e-mail play.
  void kies_regels(Regelset r);
  // The rules chosen at the last run; Ruitbord's own at the first.
  static Regelset bewaarde_regels();

  // Opens the Wait/Call dialog for a link by cable or over the network
  // (Speelweg::kabel or Speelweg::modem). It stays the window's until it
  // closes.
  KoppelDialoog* koppelen(Speelweg weg);
  KoppelDialoog* koppeldialoog() const { return koppeldialoog_; }

  // Whether the program may end now: moves that no game file holds are
  // saved first when the player wants them kept ("Save the game?").
  bool mag_sluiten();

  // View > Board size, as chosen; and the scale the board has now.
  const Bordmaat& bordmaat() const { return bordmaat_; }
  void zet_bordmaat(Bordmaat maat);
  double schaal() const { return schaal_; }
  // The size the window's inside needs for the board at Original size,
  // its labels and the bars.
  QSize kleinste_binnenmaat() const;

  // View > Flip board: the board turned half a circle from the diagram of
  // the rules in play. Kept in the settings.
  bool omgedraaid() const { return omgedraaid_; }
  void zet_omgedraaid(bool omgedraaid);
  // Whether the board shows turned from Ruitbord's own diagram (A1 at the
  // top left): in standard chess, or flipped, but not both.
  bool bord_gedraaid() const;

  // Where the file dialogs start: the folder of the game's file, else the
  // one last used, else the documents folder, else the home folder.
  QString startmap() const;

  // OptiesDoel
  bool toolbar_zichtbaar() const override;
  bool statusbar_zichtbaar() const override;
  bool toolbar_boven() const override { return toolbar_boven_; }
  bool statusbar_boven() const override { return statusbar_boven_; }
  void zet_toolbar_zichtbaar(bool zichtbaar) override;
  void zet_statusbar_zichtbaar(bool zichtbaar) override;
  void zet_toolbar_boven(bool boven) override;
  void zet_statusbar_boven(bool boven) override;
  int letters_top() const override { return 750 + verschuiving_; }
  void verschuif_bord(int dy) override;
  QString resolutie() const override;
  Poortinstellingen& poortinstellingen() override { return partij_.poort; }
  Niveau niveau() const override { return partij_.niveaus.niveau(); }
  void zet_niveau(Niveau niveau) override { partij_.niveaus.zet_niveau(niveau); }
  Speelweg speelweg() const override;
  void kies_speelweg(Speelweg weg) override;
  bool toon_doelen() const override { return toon_doelen_; }
  void zet_toon_doelen(bool aan) override;

 signals:
  // The engine failure box's "Choose another engine": the engines dialog
  // should open. The game is two players at this computer meanwhile.
  void andere_motor_gevraagd();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // Parts of this window that work on its controls.
  friend class Beginindeling;
  friend class Bordtoetsen;
  friend class Zijvolger;

  Dialogen dialogen_;
  // The game, with the mail program of e-mail play, and the transports of
  // the link to another computer.
  XdgEmail mail_;
  Partij partij_;
  Koppelaar koppelaar_{partij_.koppeling};

  // The windows and controls, under their own names.
  std::unique_ptr<MoveListWindow> moveListWindow_;
  std::unique_ptr<CapturedPiecesWindow> capturedWindow_;
  Achtergrond* achtergrond = nullptr;
  QToolBar* toolbar_ = nullptr;
  StatusBalk* statusBar_ = nullptr;
  Randschrift* letters = nullptr;
  Randschrift* cijfers = nullptr;
  QTimer* demoTimer_ = nullptr;
  QTimer* bannerTimer_ = nullptr;
  Help* help = nullptr;
  QPointer<InfoVenster> infoWindow_;
  // The squares' outlines and accessible names, and keyboard play. Declared
  // after partij_, so they go before it.
  std::unique_ptr<Bordstand> stand;
  std::unique_ptr<Bordtoetsen> toetsen;
  // The side windows' places at start; goes before them.
  std::unique_ptr<Beginindeling> beginindeling;

  QMenu* bestand = nullptr;
  QMenu* beeld = nullptr;
  QMenu* spel = nullptr;
  QMenu* mnudemo = nullptr;
  QMenu* hulp = nullptr;
  QMenu* rechter = nullptr;
  QMenu* bordgrootte = nullptr;
  QAction* new_ = nullptr;
  QAction* save = nullptr;
  QAction* saveas = nullptr;
  QAction* open = nullptr;
  QAction* afsluiten = nullptr;
  QAction* toolbar = nullptr;
  QAction* statusb = nullptr;
  QAction* hitten = nullptr;
  QAction* moveslist = nullptr;
  QAction* options = nullptr;
  QAction* roc = nullptr;
  QAction* undo = nullptr;
  QAction* starten = nullptr;
  QAction* mnustop = nullptr;
  QAction* een = nullptr;
  QAction* multi = nullptr;
  QAction* beide_kanten = nullptr;  // Game > Computer plays both sides
  QAction* index = nullptr;
  QAction* search = nullptr;
  QAction* info = nullptr;
  QAction* movefr = nullptr;
  QAction* kasteel = nullptr;
  QAction* ongedaan = nullptr;
  QAction* origineel = nullptr;
  QAction* passend = nullptr;
  QAction* groter = nullptr;
  QAction* kleiner = nullptr;
  QAction* flip = nullptr;
  // Standard chess: Game > Rules and its two sets, Resign, Offer draw and
  // Redo in the View menu and the popup.
  QMenu* regelsmenu = nullptr;
  QAction* regels_ruitbord = nullptr;
  QAction* regels_standaard = nullptr;
  QAction* opgeven = nullptr;
  QAction* remise = nullptr;
  QAction* fen_kopieren = nullptr;
  QAction* fen_plakken = nullptr;
  QAction* redo = nullptr;
  QAction* opnieuw = nullptr;
  // View > Hint and View > Analysis (checked while it is on; kept in the
  // settings).
  QAction* hintactie = nullptr;
  QAction* analyseactie = nullptr;


  void maak_bord();
  void maak_menus();
  void maak_toolbar();
  void maak_timers();
  void plaats_bord();
  void plaats_balken();
  void maak_bordgrootte_menu();
  void maak_draaiknop();
  // The edge labels as the board lies now.
  void randschrift_bijwerken();
  // The marks kept last, on the squares.
  void toon_markeringen();
  // The board's squares with their labels, on the screen.
  QRect bordvlak() const;
  void maak_regelsmenu();
  void maak_analysemenu();
  void zet_analyse(bool aan);
  // What Options > Engines chose, put to work.
  void volg_motorinstellingen();
  void maak_motorspel();
  // Game > Single player (and the toolbar's Single, which leaves the check
  // marks).
  void speel_alleen(Spelmodus::Vinkjes vinkjes);
  std::optional<Motorkeuze> kies_motor();
  // The menus and the title follow the rules in play.
  void regels_tonen();
  // The title: the file's part, the rules' part, the link's part.
  void titel_tonen();
  // The scale at which the board, with its labels, fills the room left.
  double passende_schaal_nu() const;
  void vinkjes_bordmaat();
  int statusbalk_hoogte() const;
  QAction* menu_actie(Menu m) const;
  // The message panel, a message box and the link's part of the title, in
  // words already.
  void bericht_tonen(const QString& tekst);
  void melding_tonen(const QString& tekst);
  void titel_koppeling_tonen(const QString& tekst);
  QString kies_bestand(bool opslaan);
  // The commands that are not available while linked follow the link.
  void koppelmenus();
  // "Via e-mail": the game's file and the other player's address, then
  // e-mail play begins. Cancel in either dialog changes nothing.
  void per_post();
  std::optional<QString> vraag_adres();
  bool vraag_overnemen(const QString& tekst);

  // Commands of the menus and the popup.
  void cmd_toolbar(bool aangevinkt);
  void cmd_options();
  void cmd_info();
  void tegel_losgelaten(int veld, Qt::MouseButton knop);

  std::array<Tegel*, kBordSlots> tegels_{};
  QString programmamap_;
  int verschuiving_ = 0;  // twips the board lies below its place with the toolbar shown
  bool toolbar_boven_ = true;
  bool statusbar_boven_ = false;
  QString titel_ = tr("Ruitbord '98 - [Untitled]");  // the file's part of the title
  QString titel_koppeling_;                                   // the link's part
  bool starten_aan_ = true;  // Demo > Start as the demo leaves it
  bool opnieuw_aan_ = true;  // Redo as the game leaves it, in standard chess
  Speelweg speelweg_ = Speelweg::modem;  // the way of the last link
  QPointer<KoppelDialoog> koppeldialoog_;
  QPointer<QMessageBox> vraagdoos_;  // the other computer's offer, while open
  Bordmaat bordmaat_;
  double schaal_ = 1.0;
  QString laatste_map_;  // the folder of the file last chosen in a file dialog
  // The rules the board shows, Flip board, the marks last given and whether
  // the legal destinations show (Options).
  Regelset regels_ = Regelset::ruitbord;
  bool omgedraaid_ = false;
  Markeringen markeringen_;
  bool toon_doelen_ = true;
  // Keeps the side windows with the main window once they have settled.
  std::unique_ptr<Zijvolger> volger;
};

}  // namespace ruitbord
