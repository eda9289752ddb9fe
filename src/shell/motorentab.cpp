/*
 * A settings tab that lists chess engines and edits working copies of the engine changes
 * (wijzigingen_) and the default path (standaard_). Only bewaar writes these back through
 * Motorinstellingen, and laad must run first to fill them and the clock choices. vernieuw rebuilds
 * the list from the copy after every change and keeps the chosen row by its path. A Motorproever
 * probes the engines once the tab is shown and reports through geproefd. Test runs one engine
 * process, proefrit_, which asks for a move from the starting position and reports each outcome in
 * the label under the buttons.
 */
#include "shell/motorentab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "chess/san.h"
#include "motor/engine_process.h"
#include "shell/platte_tip.h"
#include "shell/teksten.h"

namespace ruitbord {

namespace {

// Column indices of the engine list.
enum Kolom { kNaam, kProtocol, kPad };

// How long the test lets an engine think about its move.
constexpr std::int64_t kProefritMs = 500;

// For 5 minutes with a 3-second increment this gives "5 min + 3 s".
QString tijdtekst(const Tijdcontrole& t) {
  return QCoreApplication::translate("ruitbord::MotorenTab", "%1 min + %2 s").arg(t.minuten).arg(t.increment_s);
}

// The stored text form serves as each item's data, so findData can match a kept time control to
// its item.
QString tijdsleutel(const Tijdcontrole& t) { return QString::fromStdString(schrijf_tijdcontrole(t)); }

}  // namespace

MotorenTab::MotorenTab(QWidget* parent)
    : QWidget(parent), proever_(new Motorproever(this)) {
  setObjectName(QStringLiteral("motorentab"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(6, 6, 6, 6);
  l->setSpacing(4);

  lijstweergave_ = new QTreeWidget;
  lijstweergave_->setObjectName(QStringLiteral("motoren"));
  lijstweergave_->setRootIsDecorated(false);
  lijstweergave_->setUniformRowHeights(true);
  lijstweergave_->setAllColumnsShowFocus(true);
  lijstweergave_->setHeaderLabels({tr("Name"), tr("Protocol"), tr("Path")});
  lijstweergave_->header()->setStretchLastSection(true);
  lijstweergave_->header()->setSectionsMovable(false);
  lijstweergave_->setColumnWidth(kNaam, 190);
  lijstweergave_->setColumnWidth(kProtocol, 70);
  l->addWidget(lijstweergave_, 1);

  auto* knoppen = new QHBoxLayout;
  knoppen->setSpacing(4);
  toevoegen_ = new QPushButton(tr("Add…"));
  toevoegen_->setObjectName(QStringLiteral("motor_toevoegen"));
  verwijderen_ = new QPushButton(tr("Remove"));
  verwijderen_->setObjectName(QStringLiteral("motor_verwijderen"));
  testen_ = new QPushButton(tr("Test"));
  testen_->setObjectName(QStringLiteral("motor_testen"));
  standaard_knop_ = new QPushButton(tr("Set as default"));
  standaard_knop_->setObjectName(QStringLiteral("motor_standaard"));
  for (QPushButton* k : {toevoegen_, verwijderen_, testen_, standaard_knop_}) {
    // Keeps Enter in the surrounding dialog from pressing these buttons.
    k->setAutoDefault(false);
    knoppen->addWidget(k);
  }
  l->addLayout(knoppen);

  melding_ = new QLabel;
  melding_->setObjectName(QStringLiteral("motor_melding"));
  melding_->setWordWrap(true);
  // Engine names and paths reach this label, so its text is never read as markup.
  melding_->setTextFormat(Qt::PlainText);
  melding_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  melding_->setMinimumHeight(2 * melding_->fontMetrics().lineSpacing());
  l->addWidget(melding_);

  auto* klok = new QHBoxLayout;
  auto* klokuitleg = new QLabel(tr("Clock in standard chess:"));
  klok->addWidget(klokuitleg);
  tijd_ = new QComboBox;
  tijd_->setObjectName(QStringLiteral("tijdcontrole"));
  klokuitleg->setBuddy(tijd_);
  klok->addWidget(tijd_, 1);
  l->addLayout(klok);

  // The default chooser opens in /usr/games; zet_bestandskeuze can replace it.
  kies_bestand_ = [this] {
    return QFileDialog::getOpenFileName(this, tr("Add a chess engine"), QStringLiteral("/usr/games"));
  };

  connect(toevoegen_, &QPushButton::clicked, this, &MotorenTab::toevoegen);
  connect(verwijderen_, &QPushButton::clicked, this, &MotorenTab::verwijderen);
  connect(testen_, &QPushButton::clicked, this, &MotorenTab::testen);
  connect(standaard_knop_, &QPushButton::clicked, this, &MotorenTab::maak_standaard);
  connect(proever_, &Motorproever::geproefd, this, &MotorenTab::geproefd);
  connect(lijstweergave_, &QTreeWidget::currentItemChanged, this, [this] {
    const Motor* m = gekozen();
    for (QPushButton* k : {verwijderen_, testen_, standaard_knop_}) k->setEnabled(m != nullptr);
    // Why the chosen engine cannot be used, when its probe says so.
    if (m && m->proef && m->proef->fout) meld(tr("%1 %2.").arg(QString::fromStdString(m->naam()), Teksten::motorfout(*m->proef->fout)));
  });
}

MotorenTab::~MotorenTab() = default;

// An empty function makes toevoegen do nothing.
void MotorenTab::zet_bestandskeuze(std::function<QString()> kies) { kies_bestand_ = std::move(kies); }

void MotorenTab::laad() {
  wijzigingen_ = Motorinstellingen::wijzigingen();
  standaard_ = Motorinstellingen::bewaarde_standaardmotor();
  melding_->clear();
  vernieuw();
  if (lijst_.empty())
    meld(tr("No chess engine was found. Install the stockfish package, or add an engine with Add…"));

  tijd_->clear();
  // "None" is always item 0, and stays chosen when no time control is stored.
  tijd_->addItem(tr("None"), QStringLiteral("none"));
  for (const Tijdcontrole& t : kVasteTijdcontroles) tijd_->addItem(tijdtekst(t), tijdsleutel(t));
  const std::optional<Tijdcontrole> tijd = Motorinstellingen::tijdcontrole();
  int keuze = 0;
  if (tijd) {
    // A stored time control is found by its text form among the fixed ones.
    keuze = tijd_->findData(tijdsleutel(*tijd));
    // A time control kept that is none of the usual ones stays offered.
    if (keuze < 0) {
      tijd_->addItem(tijdtekst(*tijd), tijdsleutel(*tijd));
      keuze = tijd_->count() - 1;
    }
  }
  tijd_->setCurrentIndex(keuze);
}

void MotorenTab::bewaar() {
  Motorinstellingen::zet_wijzigingen(wijzigingen_);
  Motorinstellingen::zet_standaardmotor(standaard_);
  Motorinstellingen::zet_tijdcontrole(tijdcontrole());
}

// Derived from the current list and standaard_ by kies_standaardmotor, rather than returned as
// stored.
std::optional<std::string> MotorenTab::standaard() const { return kies_standaardmotor(lijst_, standaard_); }

std::optional<Tijdcontrole> MotorenTab::tijdcontrole() const {
  return lees_tijdcontrole(tijd_->currentData().toString().toStdString());
}

void MotorenTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only now: a dialog opened for another tab starts no engine.
  proever_->proef(lijst_);
  vernieuw();
}

// A failed probe takes precedence, then a known protocol, then "probing…" while the probe of that
// path is pending. Otherwise the cell is empty.
QString MotorenTab::protocoltekst(const Motor& m) const {
  if (m.proef && m.proef->fout) return tr("does not work");
  if (m.proef) return Teksten::protocol(m.proef->protocol);
  if (proever_->wacht_op(m.pad)) return tr("probing…");
  return {};
}

void MotorenTab::vernieuw() {
  // The chosen path is saved before lijst_ is replaced, because gekozen() points into lijst_ and
  // the reassignment makes that pointer dangle.
  const Motor* voor = gekozen();
  const std::string gekozen_pad = voor ? voor->pad : std::string();
  lijst_ = Motorinstellingen::motoren(wijzigingen_);
  const std::optional<std::string> standaard = kies_standaardmotor(lijst_, standaard_);
  lijstweergave_->clear();
  QTreeWidgetItem* terug = nullptr;
  for (const Motor& m : lijst_) {
    const QString naam = QString::fromStdString(m.naam());
    // The default engine's row carries "(default)" and a bold name.
    const bool is_standaard = standaard && *standaard == m.pad;
    auto* rij = new QTreeWidgetItem(lijstweergave_);
    rij->setText(kNaam, is_standaard ? tr("%1 (default)").arg(naam) : naam);
    rij->setText(kProtocol, protocoltekst(m));
    rij->setText(kPad, QString::fromStdString(m.pad));
    rij->setToolTip(kPad, platte_tip(QString::fromStdString(m.pad)));
    rij->setToolTip(kNaam, platte_tip(naam));
    if (is_standaard) {
      QFont vet = rij->font(kNaam);
      vet.setBold(true);
      rij->setFont(kNaam, vet);
    }
    if (m.pad == gekozen_pad) terug = rij;
  }
  {
    // Blocking signals keeps this restored selection from firing currentItemChanged and
    // overwriting the message. For that reason the buttons are set by hand below.
    const QSignalBlocker stil(lijstweergave_);
    // Falls back to the first row; with an empty list that is null and no row is current.
    lijstweergave_->setCurrentItem(terug ? terug : lijstweergave_->topLevelItem(0));
  }
  for (QPushButton* k : {verwijderen_, testen_, standaard_knop_}) k->setEnabled(gekozen() != nullptr);
}

const Motor* MotorenTab::gekozen() const {
  // Row i stands for lijst_[i], because vernieuw adds one row per engine in list order. The result
  // is null when no row is current.
  const int i = lijstweergave_->indexOfTopLevelItem(lijstweergave_->currentItem());
  return i >= 0 && i < static_cast<int>(lijst_.size()) ? &lijst_[static_cast<std::size_t>(i)] : nullptr;
}

void MotorenTab::meld(const QString& tekst) { melding_->setText(tekst); }

void MotorenTab::toevoegen() {
  const QString pad = kies_bestand_ ? kies_bestand_() : QString();
  if (pad.isEmpty()) return;
  const std::string p = pad.toStdString();
  // Only an absolute path to an executable file is accepted.
  if (!pad.startsWith(QLatin1Char('/')) || !motor::is_executable_file(p)) {
    meld(tr("%1 is not a program that can be run.").arg(pad));
    return;
  }
  voeg_toe(wijzigingen_, p);
  // Remembers the path so that geproefd reports the result of this probe alone.
  toegevoegd_ = p;
  proever_->proef_opnieuw(p);
  vernieuw();
  // Selects the new engine's row, which vernieuw has just rebuilt in step with lijst_.
  for (int i = 0; i < lijstweergave_->topLevelItemCount(); ++i)
    if (lijst_[static_cast<std::size_t>(i)].pad == p) lijstweergave_->setCurrentItem(lijstweergave_->topLevelItem(i));
  meld(tr("Starting %1 to learn its name and protocol…").arg(pad));
}

void MotorenTab::geproefd(const QString& pad) {
  // Every finished probe refreshes the list, but only the engine just added gets a message.
  vernieuw();
  if (pad.toStdString() != toegevoegd_) return;
  toegevoegd_.clear();
  const std::optional<Motorproef> proef = Motorinstellingen::proef(pad.toStdString());
  if (!proef) return;
  if (proef->fout) {
    meld(tr("%1 %2.").arg(pad, Teksten::motorfout(*proef->fout)));
  } else {
    // Without a reported name, the path stands in for it.
    meld(tr("Added %1 (%2).").arg(QString::fromStdString(proef->naam.empty() ? pad.toStdString() : proef->naam),
                                  Teksten::protocol(proef->protocol)));
  }
}

void MotorenTab::verwijderen() {
  const Motor* m = gekozen();
  if (!m) return;
  const std::string pad = m->pad;
  // A running test of the removed engine ends with its process.
  if (proefrit_pad_ == pad) proefrit_.reset();
  verwijder(wijzigingen_, pad);
  melding_->clear();
  vernieuw();
}

void MotorenTab::maak_standaard() {
  const Motor* m = gekozen();
  if (!m) return;
  standaard_ = m->pad;
  vernieuw();
}

void MotorenTab::testen() {
  const Motor* m = gekozen();
  if (!m) return;
  // One test at a time: a test still running ends.
  proefrit_ = std::make_unique<motor::EngineProcess>();
  proefrit_pad_ = m->pad;
  const QString programma = QString::fromStdString(m->naam());
  motor::EngineProcess* rit = proefrit_.get();
  const std::string pad = m->pad;
  // The file's modification time is taken before the start, so the stored probe records the
  // version that was tested.
  const std::int64_t gewijzigd = Motorinstellingen::wijzigingstijd(pad);
  // Once the engine is ready, its probe result is stored and a search limited to kProefritMs is
  // started.
  connect(rit, &motor::EngineProcess::ready, this, [this, rit, pad, gewijzigd] {
    // Its name and protocol are what a probe learns: kept too.
    Motorinstellingen::bewaar_proef(
        pad, Motorproef{.protocol = rit->protocol(), .naam = rit->name(), .fout = std::nullopt, .gewijzigd = gewijzigd});
    vernieuw();
    const QString naam = QString::fromStdString(rit->name().empty() ? pad : rit->name());
    meld(tr("%1 (%2) is thinking about its first move…").arg(naam, Teksten::protocol(rit->protocol())));
    motor::Search zoek;
    zoek.limits.movetime_ms = kProefritMs;
    rit->go(zoek);
  });
  connect(rit, &motor::EngineProcess::best_move, this, [this, rit, pad](chess::Move zet) {
    const QString naam = QString::fromStdString(rit->name().empty() ? pad : rit->name());
    // The engine quits as soon as its move arrives. A null move is reported as an illegal-move
    // failure.
    rit->quit();
    if (zet.is_null()) {
      meld(tr("%1 %2.").arg(naam, Teksten::motorfout({motor::Failure::illegal_move, {}})));
      return;
    }
    // The move is written in SAN from the starting position.
    const std::string san = chess::write_san(chess::Position::start(), zet);
    meld(tr("%1 works: from the starting position it plays 1. %2").arg(naam, QString::fromStdString(san)));
  });
  connect(rit, &motor::EngineProcess::resigned, this, [this, rit, pad] {
    rit->quit();
    meld(tr("%1 resigned instead of moving.").arg(QString::fromStdString(rit->name().empty() ? pad : rit->name())));
  });
  connect(rit, &motor::EngineProcess::failed, this, [this, rit, programma](const motor::Failure& fout) {
    // Falls back to the listed name when the engine reported none.
    const QString naam = rit->name().empty() ? programma : QString::fromStdString(rit->name());
    meld(tr("%1 %2.").arg(naam, Teksten::motorfout(fout)));
  });
  // A slow start (a large network to load): the seconds go by.
  connect(rit, &motor::EngineProcess::starting, this, [this, rit, programma](int seconden) {
    meld(Teksten::van({.soort = Tekstsoort::motor_start, .naam = programma.toStdString(), .getal = seconden,
                       .getal2 = rit->start_seconds()}));
  });
  meld(tr("Starting %1…").arg(programma));
  // The start comes after every connection, so no signal from the process is missed.
  rit->start(QString::fromStdString(pad));
}

}  // namespace ruitbord
