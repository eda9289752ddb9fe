/*
 * Shows the dialog that picks an engine, the player's side and the engine's strength, and holds
 * kies_motorspel, which runs it. The combo box lists the engines in the order of motoren_, with
 * each path as item data, so keuze maps the current index straight back into that vector. The ids
 * of the button group are the Spelerskant values. kies_motorspel reads the list and the last
 * choice from Motorinstellingen, shows a message instead when the list is empty, and keeps the
 * choice only on OK.
 */
#include "shell/motorspel_dialoog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/meldingsdoos.h"

namespace ruitbord {

MotorspelDialoog::MotorspelDialoog(std::vector<Motor> motoren, const std::optional<std::string>& standaard,
                                   const std::optional<Motorkeuze>& vorige, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      motoren_(std::move(motoren)) {
  setObjectName(QStringLiteral("motorspel"));
  setWindowTitle(tr("Play against an engine"));
  // When there was no last game, a default Motorkeuze supplies the starting side and strength.
  const Motorkeuze begin = vorige.value_or(Motorkeuze{});

  auto* g = new QGridLayout(this);
  g->setColumnStretch(1, 1);
  g->setColumnMinimumWidth(1, 320);
  g->setVerticalSpacing(10);

  auto* motoruitleg = new QLabel(tr("&Engine:"));
  g->addWidget(motoruitleg, 0, 0);
  motor_ = new QComboBox;
  motor_->setObjectName(QStringLiteral("motor"));
  motoruitleg->setBuddy(motor_);
  for (const Motor& m : motoren_) motor_->addItem(QString::fromStdString(m.naam()), QString::fromStdString(m.pad));
  // The engine of the last game by path, else the default engine, else the first. findData gives
  // -1 for a path that is not listed, and max turns a final -1 into 0.
  int gekozen = motor_->findData(QString::fromStdString(begin.pad));
  if (gekozen < 0 && standaard) gekozen = motor_->findData(QString::fromStdString(*standaard));
  motor_->setCurrentIndex(std::max(gekozen, 0));
  g->addWidget(motor_, 0, 1);

  g->addWidget(new QLabel(tr("You play:")), 1, 0);
  auto* kanten = new QHBoxLayout;
  kant_ = new QButtonGroup(this);
  // QT_TR_NOOP only marks these texts for translation; tr in the loop translates them.
  const std::pair<Spelerskant, const char*> knoppen[] = {{Spelerskant::wit, QT_TR_NOOP("&White")},
                                                         {Spelerskant::zwart, QT_TR_NOOP("&Black")},
                                                         {Spelerskant::willekeurig, QT_TR_NOOP("&Random")}};
  const char* namen[] = {"wit", "zwart", "willekeurig"};
  for (int i = 0; i < 3; ++i) {
    auto* knop = new QRadioButton(tr(knoppen[i].second));
    knop->setObjectName(QLatin1String(namen[i]));
    // Each button's id is the side's enum value, which keuze casts back.
    kant_->addButton(knop, static_cast<int>(knoppen[i].first));
    kanten->addWidget(knop);
    if (knoppen[i].first == begin.speler) knop->setChecked(true);
  }
  kanten->addStretch();
  g->addLayout(kanten, 1, 1);

  auto* sterkteuitleg = new QLabel(tr("&Strength:"));
  g->addWidget(sterkteuitleg, 2, 0, Qt::AlignTop);
  auto* sterkte = new QGridLayout;
  sterkte_ = new QSlider(Qt::Horizontal);
  sterkte_->setObjectName(QStringLiteral("sterkte"));
  sterkte_->setRange(1, kVolleSterkte);
  sterkte_->setPageStep(4);
  sterkte_->setTickPosition(QSlider::TicksBelow);
  sterkte_->setTickInterval(1);
  // Clamped so that a kept strength out of range still opens on a valid tick.
  sterkte_->setValue(std::clamp(begin.sterkte, 1, kVolleSterkte));
  sterkteuitleg->setBuddy(sterkte_);
  sterktewaarde_ = new QLabel;
  sterktewaarde_->setObjectName(QStringLiteral("sterktewaarde"));
  sterktewaarde_->setMinimumWidth(sterktewaarde_->fontMetrics().horizontalAdvance(QStringLiteral("00 / 00")));
  sterktewaarde_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Called once at once so the label is filled before any move, then again on every valueChanged.
  const auto toon_waarde = [this](int waarde) {
    sterktewaarde_->setText(tr("%1 of %2").arg(waarde).arg(kVolleSterkte));
  };
  toon_waarde(sterkte_->value());
  connect(sterkte_, &QSlider::valueChanged, this, toon_waarde);
  sterkte->addWidget(sterkte_, 0, 0, 1, 2);
  sterkte->addWidget(sterktewaarde_, 0, 2);
  sterkte->addWidget(new QLabel(tr("Beginner")), 1, 0, Qt::AlignLeft);
  sterkte->addWidget(new QLabel(tr("Full strength")), 1, 1, Qt::AlignRight);
  sterkte->setColumnStretch(0, 1);
  sterkte->setColumnStretch(1, 1);
  g->addLayout(sterkte, 2, 1);

  auto* onder = new QHBoxLayout;
  onder->addStretch();
  auto* annuleren = new QPushButton(tr("Cancel"));
  annuleren->setObjectName(QStringLiteral("annuleren"));
  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  onder->addWidget(annuleren);
  onder->addWidget(ok);
  g->addLayout(onder, 3, 0, 1, 2);
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

Motorkeuze MotorspelDialoog::keuze() const {
  Motorkeuze k;
  const int i = motor_->currentIndex();
  // Guards against an index of -1 from an empty combo box; the name and path then stay as a
  // default Motorkeuze has them.
  if (i >= 0 && i < static_cast<int>(motoren_.size())) {
    const Motor& m = motoren_[static_cast<std::size_t>(i)];
    k.naam = m.naam();
    k.pad = m.pad;
  }
  // With no button checked, checkedId gives -1, and max turns it into 0, the side whose enum value
  // is 0.
  k.speler = static_cast<Spelerskant>(std::max(kant_->checkedId(), 0));
  k.sterkte = sterkte_->value();
  return k;
}

std::optional<Motorkeuze> kies_motorspel(QWidget* ouder) {
  // The list is read anew with each engine's kept probe, so names come from probes where they
  // exist.
  const std::vector<Motor> motoren = Motorinstellingen::motoren();
  if (motoren.empty()) {
    toon_melding(ouder, MotorspelDialoog::tr("No chess engine was found, so Ruitbord's own computer plays. For a "
                                             "stronger opponent, install the stockfish package, or add an engine "
                                             "in Options > Engines."));
    return std::nullopt;
  }
  // The kept default counts only if it is still listed; otherwise kies_standaardmotor falls back
  // to Stockfish, then to the first engine.
  MotorspelDialoog dialoog(motoren, kies_standaardmotor(motoren, Motorinstellingen::bewaarde_standaardmotor()),
                           Motorinstellingen::laatste_keuze(), ouder);
  if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
  Motorkeuze keuze = dialoog.keuze();
  // Kept only after OK, so Cancel leaves the last choice as it was.
  Motorinstellingen::bewaar_keuze(keuze);
  return keuze;
}

}  // namespace ruitbord
