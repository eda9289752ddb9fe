// The main window's side of the two rule sets: Game > Rules, the commands
// of standard chess (Resign, Offer draw, Redo), the rules' part of the
// title, and the list of games of a PGN file.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSettings>

#include "shell/mainwindow.h"
#include "shell/partijkeuze_dialoog.h"
#include "shell/teksten.h"

namespace ruitbord {

namespace {

// Kept in ~/.config/ruitbord/ruitbord.conf, as "ruitbord" or "standard".
const char* const kRegelsSleutel = "game/rules";

QSettings instellingen() { return QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")); }

Tekst naam_van(Regelset r) {
  return {r == Regelset::standaard ? Tekstsoort::regels_standaard : Tekstsoort::regels_ruitbord};
}

}  // namespace

Regelset MainWindow::bewaarde_regels() {
  const QString naam = instellingen().value(QLatin1String(kRegelsSleutel)).toString();
  return regelset_van_naam(naam.toStdString()).value_or(Regelset::ruitbord);
}

// Game > Rules, after the game modes, and Resign and Offer draw below it.
// The two sets check like radio buttons, but the command moves the check:
// the player may still say No.
void MainWindow::maak_regelsmenu() {
  spel->addSeparator();
  regelsmenu = spel->addMenu(tr("&Rules"));
  regelsmenu->setObjectName(QStringLiteral("regels"));
  auto* groep = new QActionGroup(regelsmenu);
  regels_ruitbord = regelsmenu->addAction(tr("&Ruitbord rules"));
  regels_ruitbord->setObjectName(QStringLiteral("regels_ruitbord"));
  regels_standaard = regelsmenu->addAction(tr("&Standard chess"));
  regels_standaard->setObjectName(QStringLiteral("regels_standaard"));
  for (QAction* a : {regels_ruitbord, regels_standaard}) {
    a->setCheckable(true);
    groep->addAction(a);
  }
  spel->addSeparator();
  opgeven = spel->addAction(tr("R&esign"));
  opgeven->setObjectName(QStringLiteral("opgeven"));
  remise = spel->addAction(tr("&Offer draw"));
  remise->setObjectName(QStringLiteral("remise"));
  // While linked, a draw offered on one's own turn waits for the move that
  // takes it along: until then the entry takes it back.
  connect(spel, &QMenu::aboutToShow, this, [this] {
    remise->setText(partij_.koppeling.remise_met_zet() ? Teksten::van({Tekstsoort::menu_remise_intrekken})
                                                        : tr("&Offer draw"));
  });
  spel->addSeparator();
  fen_kopieren = spel->addAction(tr("&Copy position (FEN)"));
  fen_kopieren->setObjectName(QStringLiteral("fen_kopieren"));
  fen_plakken = spel->addAction(tr("&Paste position (FEN)"));
  fen_plakken->setObjectName(QStringLiteral("fen_plakken"));

  connect(regels_ruitbord, &QAction::triggered, this, [this] { kies_regels(Regelset::ruitbord); });
  connect(regels_standaard, &QAction::triggered, this, [this] { kies_regels(Regelset::standaard); });
  connect(opgeven, &QAction::triggered, this, [this] { partij_.opgeven(); });
  connect(remise, &QAction::triggered, this, [this] { partij_.remise_aanbieden(); });
  connect(fen_kopieren, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(partij_.fen())); });
  connect(fen_plakken, &QAction::triggered, this,
          [this] { partij_.neem_fen(QGuiApplication::clipboard()->text().toStdString()); });
}

void MainWindow::kies_regels(Regelset r) {
  regels_tonen();  // the check stays where it is until the rules change
  if (r == partij_.regelset()) return;
  // Two computers or two mailboxes share one game, with its rules.
  const auto geweigerd = [this] {
    if (partij_.koppeling.gekoppeld()) bericht({Tekstsoort::niet_gekoppeld});
    else if (partij_.post.actief()) bericht({Tekstsoort::niet_per_post});
    else return false;
    return true;
  };
  if (geweigerd()) return;
  const auto wisselen = [this, r, geweigerd](bool ja) {
    // The answer may come after a link began.
    if (!ja || r == partij_.regelset() || geweigerd()) return;
    partij_.speel_volgens(r);
    instellingen().setValue(QLatin1String(kRegelsSleutel), QString::fromUtf8(regelset_naam(r).data()));
  };
  if (!partij_.partij_bezig()) return wisselen(true);
  vraag({.soort = Tekstsoort::vraag_regels, .delen = {naam_van(r)}}, wisselen);
}

void MainWindow::regels_tonen() {
  const bool standaard = partij_.regels.standaard();
  regels_ruitbord->setChecked(!standaard);
  regels_standaard->setChecked(standaard);
  for (QAction* a : {opgeven, remise, fen_kopieren}) a->setEnabled(standaard);
  for (QAction* a : {redo, opnieuw}) a->setEnabled(standaard && opnieuw_aan_);
  titel_tonen();
}

// Ruitbord's rules keep the title as it always was; standard chess says so
// after the file's name.
void MainWindow::titel_tonen() {
  const QString regels = partij_.regels.standaard() ? QStringLiteral(" - ") + Teksten::van(naam_van(Regelset::standaard)) : QString();
  setWindowTitle(titel_ + regels + titel_koppeling_);
}

std::optional<std::size_t> MainWindow::kies_partij(const std::vector<Partijregel>& lijst) {
  if (lijst.empty()) return std::nullopt;
  if (dialogen_.partijkeuze) return dialogen_.partijkeuze(lijst);
  PartijkeuzeDialoog dialoog(lijst, this);
  return dialoog.kies();
}

}  // namespace ruitbord
