#include "game/motorspeler.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include "game/motorreden.h"
#include "game/schaakvelden.h"

namespace ruitbord {

namespace {

chess::Color kleur_van(Kleur k) { return k == Kleur::wit ? chess::white : chess::black; }

std::optional<Soort> promotie_van(chess::Move m) {
  if (m.kind() != chess::Move::promotion) return std::nullopt;
  switch (m.promoted()) {
    case chess::knight: return Soort::paard;
    case chess::bishop: return Soort::loper;
    case chess::rook: return Soort::toren;
    default: return Soort::koningin;
  }
}


}  // namespace

Motorspeler::~Motorspeler() {
  // The engine's destructor kills its process.
  if (motor_) motor_->disconnect();
}

bool Motorspeler::actief() const {
  return keuze_.has_value() && s.spelers() == 1 && partij_.regelset() == Regelset::standaard;
}

bool Motorspeler::speelt_kant(chess::Color c) const { return beide_ || kleur_van(motorkant_) == c; }

bool Motorspeler::mag_denken() const {
  return motor_ && actief() && !regels_.uit() && !demo_.speelt() &&
         speelt_kant(partij_.schaakpartij().stand().side_to_move());
}

std::optional<Tekst> Motorspeler::niet_aan_zet() const {
  if (!motor_ || !actief() || regels_.uit()) return std::nullopt;
  if (!speelt_kant(partij_.schaakpartij().stand().side_to_move())) return std::nullopt;
  return Tekst{.soort = Tekstsoort::motor_denkt, .naam = keuze_->naam};
}

void Motorspeler::speel_tegen(const Motorkeuze& keuze, Kleur motorkant) {
  los_motor();
  keuze_ = keuze;
  motorkant_ = motorkant;
  regels_.zet_computerkant(motorkant);
  klaar_ = false;
  gezocht_.reset();
  uitgesteld_.reset();
  motor_ = std::make_unique<motor::EngineProcess>();
  motor::EngineProcess* m = motor_.get();
  QObject::connect(m, &motor::EngineProcess::ready, m, [this] { klaar(); });
  QObject::connect(m, &motor::EngineProcess::best_move, m, [this](chess::Move z) { zet_ontvangen(z); });
  QObject::connect(m, &motor::EngineProcess::resigned, m, [this] {
    if (!gezocht_) return;
    gezocht_.reset();
    const Scherm::ZonderWachten zonder(scherm_);
    partij_.opgegeven(partij_.schaakpartij().stand().side_to_move() == chess::white ? Kleur::wit : Kleur::zwart);
  });
  QObject::connect(m, &motor::EngineProcess::failed, m, [this](const motor::Failure& f) { fout(f); });
  // An engine slow to start (a large network to load) while the board
  // waits for it: the seconds go by in the message panel.
  QObject::connect(m, &motor::EngineProcess::starting, m, [this, m](int seconden) {
    if (mag_denken())
      scherm_.bericht({.soort = Tekstsoort::motor_start, .naam = keuze_->naam, .getal = seconden, .getal2 = m->start_seconds()});
  });
  m->start(QString::fromStdString(keuze.pad));
}

void Motorspeler::los_motor() {
  gezocht_.reset();
  uitgesteld_.reset();
  klaar_ = false;
  if (!motor_) return;
  motor::EngineProcess* m = motor_.release();
  m->disconnect();
  if (m->is_running()) {
    // It may take its time to quit; it goes once its process is gone.
    QObject::connect(m, &motor::EngineProcess::finished, m, &QObject::deleteLater);
    m->quit();
  } else {
    m->deleteLater();
  }
}

void Motorspeler::beeindig() {
  los_motor();
  keuze_.reset();
  regels_.zet_computerkant(Kleur::zwart);
}

void Motorspeler::andere_partij() {
  if (!keuze_) return;
  beeindig();
  if (s.spelers() == 1) {
    s.zet_spelers(2);
    scherm_.menu_vinkje(Menu::multi, true);
    scherm_.menu_vinkje(Menu::een, false);
  }
}

bool Motorspeler::aanbieden(Aanbod aanbod) {
  if (aanbod == Aanbod::nieuw) andere_partij();
  return false;
}

void Motorspeler::beide_kanten(bool aan) {
  beide_ = aan;
  volg();
}

void Motorspeler::bezig(bool aan) {
  bezig_ += aan ? 1 : -1;
  if (bezig_ == 0 && uitgesteld_) {
    const chess::Move m = *uitgesteld_;
    uitgesteld_.reset();
    speel(m);
  }
}

void Motorspeler::klaar() {
  klaar_ = true;
  instelling_ = motorsterkte(keuze_->sterkte, motor_->protocol(), motor_->strength_options());
  for (const auto& [naam, waarde] : instelling_.opties) motor_->set_option(naam, waarde);
  volg();
}

bool Motorspeler::gezocht_is_stand(const motor::Search& z) const {
  const Schaakpartij& p = partij_.schaakpartij();
  return z.start == p.beginstand() && z.moves == p.zetten();
}

void Motorspeler::volg() {
  if (!motor_) return;
  if (gezocht_ && (!mag_denken() || !gezocht_is_stand(*gezocht_))) {
    // Its move would be for a game that is no longer on the board.
    motor_->cancel();
    gezocht_.reset();
  }
  if (gezocht_ || uitgesteld_ || !klaar_ || !mag_denken()) return;
  const Schaakpartij& p = partij_.schaakpartij();
  motor::Search z{p.beginstand(), p.zetten(), instelling_.limieten};
  if (klokken_)
    if (const auto k = klokken_()) z.limits = met_klokken(z.limits, *k);
  if (vaste_limieten_) z.limits = *vaste_limieten_;
  if (!motor_->go(z)) return;
  gezocht_ = std::move(z);
  // Said once the command that gave it the turn has said whose turn it is.
  QTimer::singleShot(0, motor_.get(), [this] {
    if (denkt()) scherm_.bericht({.soort = Tekstsoort::motor_denkt, .naam = keuze_->naam});
  });
}

void Motorspeler::zet_ontvangen(chess::Move m) {
  if (!gezocht_) return;
  const motor::Search z = *gezocht_;
  gezocht_.reset();
  if (!gezocht_is_stand(z)) return volg();
  if (m.is_null()) return;  // no legal move: the game has ended already
  if (bezig_ > 0) {
    uitgesteld_ = m;
    return;
  }
  speel(m);
}

void Motorspeler::speel(chess::Move m) {
  if (!mag_denken()) return volg();
  const int van = bordveld(m.from()), naar = bordveld(m.to());
  const auto promotie = promotie_van(m);
  // The engine's move passed the chess core; the game's own check is asked
  // all the same, as for the other computer's moves.
  if (partij_.proefzet(van, naar, promotie).uitslag == Zetuitslag::geweigerd) {
    fout({motor::Failure::illegal_move, "refused by the game"});
    return;
  }
  // Inside the process's handler: the box that ends a game must not wait.
  const Scherm::ZonderWachten zonder(scherm_);
  partij_.zet_van_overkant(van, naar, promotie);
  volg();
}

void Motorspeler::fout(const motor::Failure& f) {
  const std::string naam = keuze_ ? keuze_->naam : std::string();
  beeindig();
  // The game goes on as two players at this computer.
  s.zet_spelers(2);
  scherm_.menu_vinkje(Menu::multi, true);
  scherm_.menu_vinkje(Menu::een, false);
  scherm_.bericht(regels_.beurttekst(s.beurt().kleur().value_or(Kleur::wit)));
  scherm_.motor_faalt({.soort = Tekstsoort::motor_fout, .naam = naam, .delen = {motorreden(f)}});
  if (bij_fout_) bij_fout_();
}

}  // namespace ruitbord
