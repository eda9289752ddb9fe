#include "game/analyse.h"

#include <QFileInfo>
#include <cstdlib>

#include "chess/movegen.h"
#include "chess/san.h"
#include "game/motorreden.h"
#include "motor/engine_finder.h"

namespace ruitbord {

namespace {

// A hint taken from the running analysis: at this depth at least, or
// whatever it has after kHintMs.
constexpr int kHintDiepte = 12;

bool heeft_zetten(const chess::Position& p) { return chess::legal_moves(p).size > 0; }


}  // namespace

Evaluatie evaluatie_van(const chess::Position& stand, const motor::Analysis& update) {
  Evaluatie e;
  e.diepte = update.depth;
  const bool wit = stand.side_to_move() == chess::white;
  if (update.score) {
    const int waarde = wit ? update.score->value : -update.score->value;
    if (update.score->kind == engine::Score::mate) e.mat = waarde;
    else e.centipionnen = waarde;
  }
  int nummer = stand.fullmove_number();
  bool wit_zet = wit;
  for (std::size_t i = 0; i < update.pv_san.size(); ++i) {
    if (i > 0) e.variant += ' ';
    if (wit_zet) e.variant += std::to_string(nummer) + ". ";
    else if (i == 0) e.variant += std::to_string(nummer) + "... ";
    e.variant += update.pv_san[i];
    if (!wit_zet) ++nummer;
    wit_zet = !wit_zet;
  }
  return e;
}

Analyse::Analyse(Scherm& scherm, StandaardRegels& standaard, const Regelkeuze& regels,
                 motor::EngineProcess::Timeouts timeouts)
    : scherm_(scherm), standaard_(standaard), regels_(regels), timeouts_(timeouts) {
  qRegisterMetaType<Evaluatie>();
  qRegisterMetaType<chess::Move>();
  standaard_.volg_stand([this] { volg(); });
  hinttimer_.setSingleShot(true);
  connect(&hinttimer_, &QTimer::timeout, this, [this] {
    if (!hint_gevraagd_) return;
    hint_diepte_ = 1;
    if (const auto m = beste_tot_nu(1)) geef_hint(*m);
  });
}

Analyse::~Analyse() {
  if (motor_) {
    disconnect(motor_, nullptr, this, nullptr);
    delete motor_.data();  // kills the engine
  }
}

void Analyse::zet_motor(const QString& programma, const QStringList& argumenten) {
  if (programma == programma_ && argumenten == argumenten_) return;
  programma_ = programma;
  argumenten_ = argumenten;
  mislukt_ = false;
  beeindig_motor(false);
  toon_paneel();
  bijwerken();
}

void Analyse::zet_aan(bool aan) {
  aan_ = aan;
  if (aan) {
    mislukt_ = false;
    toon_paneel();
  }
  bijwerken();
}

void Analyse::hint() {
  if (!regels_.standaard()) return scherm_.bericht({Tekstsoort::geen_analyse_ruitbord});
  if (!heeft_zetten(standaard_.partij().stand())) return scherm_.bericht({Tekstsoort::geen_zet_meer});
  if (programma().isEmpty()) return scherm_.bericht({Tekstsoort::geen_motor});
  mislukt_ = false;
  hint_gevraagd_ = true;
  hint_diepte_ = kHintDiepte;
  if (const auto m = beste_tot_nu(kHintDiepte)) return geef_hint(*m);
  bijwerken();
  // The analysis of this position runs already: its best move, at the
  // latest after a hint's time.
  if (hint_gevraagd_ && motor_ && gezocht_nr_ == stand_nr_ && analyseert_) hinttimer_.start(kHintMs);
}

void Analyse::volg() {
  ++stand_nr_;
  laatste_.reset();
  hint_gevraagd_ = false;
  hinttimer_.stop();
  toon_paneel();
  bijwerken();
}

// What the panel says before the first update of a position, or instead of
// one.
void Analyse::toon_paneel() {
  if (!aan_) return;
  if (!regels_.standaard()) return scherm_.analysetekst({Tekstsoort::geen_analyse_ruitbord});
  if (mislukt_) return;  // the failure stays said
  if (programma().isEmpty()) return scherm_.analysetekst({Tekstsoort::geen_motor});
  if (!heeft_zetten(standaard_.partij().stand())) return scherm_.analysetekst({Tekstsoort::geen_zet_meer});
  if (!motor_ || !(motor_->is_ready() || motor_->is_searching() || gezocht_nr_)) return scherm_.analysetekst(starttekst());
  scherm_.analysetekst({});
}

// The one place that decides what the engine does next: started, stopped,
// ended, or set to search the position on the board.
void Analyse::bijwerken() {
  const bool nodig = (aan_ || hint_gevraagd_) && !mislukt_ && regels_.standaard() && !programma().isEmpty();
  if (!nodig) {
    hint_gevraagd_ = false;
    return beeindig_motor(false);
  }
  const Schaakpartij& partij = standaard_.partij();
  if (!heeft_zetten(partij.stand())) {
    hint_gevraagd_ = false;
    if (!aan_) return beeindig_motor(false);
    if (motor_ && motor_->is_searching()) motor_->stop();
    return;
  }
  if (!motor_) return start_motor();
  if (motor_->is_searching() || gezocht_nr_) {
    if (gezocht_nr_ == stand_nr_) return;  // the right search runs
    // A search for a position gone. A CECP engine may think on to its
    // limit: a new one is quicker.
    if (motor_->protocol() == motor::Protocol::cecp) {
      beeindig_motor(false);
      return start_motor();
    }
    motor_->stop();  // its best move comes, and then the new search
    return;
  }
  if (!motor_->is_ready()) return;  // still starting
  if (!hint_gevraagd_ && klaar_nr_ == stand_nr_) return;  // analysed to its limit

  motor::Search zoek;
  zoek.start = partij.beginstand();
  zoek.moves = partij.zetten();
  analyseert_ = aan_;
  if (!aan_) zoek.limits.movetime_ms = kHintMs;
  else if (motor_->protocol() == motor::Protocol::cecp) zoek.limits.movetime_ms = kCecpAnalyseMs;
  if (!motor_->go(zoek)) return;
  gezocht_nr_ = stand_nr_;
  if (hint_gevraagd_ && analyseert_) hinttimer_.start(kHintMs);
}

void Analyse::start_motor() {
  auto* motor = new motor::EngineProcess(timeouts_, this);
  motor_ = motor;
  gezocht_nr_.reset();
  klaar_nr_.reset();
  connect(motor, &motor::EngineProcess::ready, this, &Analyse::gereed);
  connect(motor, &motor::EngineProcess::analysis, this, &Analyse::update);
  connect(motor, &motor::EngineProcess::best_move, this, &Analyse::beste_zet);
  connect(motor, &motor::EngineProcess::failed, this, &Analyse::faalt);
  connect(motor, &motor::EngineProcess::resigned, this, [this] {
    // A CECP engine that gives up names no move: nothing to show.
    gezocht_nr_.reset();
    if (hint_gevraagd_ && !aan_) hint_gevraagd_ = false;
    klaar_nr_ = stand_nr_;
    bijwerken();
  });
  // The start may take a while (a large network to load): the seconds go
  // by in the panel, and for a hint in the message panel.
  start_seconden_ = 0;
  connect(motor, &motor::EngineProcess::starting, this, [this](int seconden) {
    start_seconden_ = seconden;
    toon_paneel();
    if (hint_gevraagd_ && !aan_) scherm_.bericht(starttekst());
  });
  toon_paneel();
  motor->start(programma(), argumenten_);
}

Tekst Analyse::starttekst() const {
  Tekst t{.soort = Tekstsoort::motor_start, .naam = motornaam()};
  if (motor_ && motor_->is_starting() && start_seconden_ > 0) {
    t.getal = start_seconden_;
    t.getal2 = motor_->start_seconds();
  }
  return t;
}

// The engine goes: asked to quit, or, when it failed, already ended. It
// says nothing more to this object; it deletes itself once gone.
void Analyse::beeindig_motor(bool gefaald) {
  hinttimer_.stop();
  gezocht_nr_.reset();
  klaar_nr_.reset();
  if (!motor_) return;
  motor::EngineProcess* motor = motor_.data();
  motor_ = nullptr;
  disconnect(motor, nullptr, this, nullptr);
  if (!motor->is_running()) {
    motor->deleteLater();
    return;
  }
  connect(motor, &motor::EngineProcess::finished, motor, &QObject::deleteLater);
  if (!gefaald) motor->quit();
}

void Analyse::gereed() {
  toon_paneel();
  bijwerken();
}

void Analyse::update(const motor::Analysis& a) {
  // With several lines (multipv) the first is the engine's best: the
  // others are not the evaluation.
  if (gezocht_nr_ != stand_nr_ || !a.score || a.multipv != 1) return;
  // A bound (the search failed high or low) comes with a short PV: the
  // last exact update stands until the next one.
  if (a.score->bound != engine::Score::exact && laatste_) return;
  laatste_ = a;
  if (aan_ && analyseert_) {
    const Evaluatie e = evaluatie_van(standaard_.partij().stand(), a);
    scherm_.evaluatie(e);
    emit bijgewerkt(e);
  }
  if (hint_gevraagd_)
    if (const auto m = beste_tot_nu(hint_diepte_)) geef_hint(*m);
}

void Analyse::beste_zet(chess::Move m) {
  const bool geldig = gezocht_nr_ == stand_nr_;
  gezocht_nr_.reset();
  if (geldig) {
    if (analyseert_) klaar_nr_ = stand_nr_;
    if (hint_gevraagd_ && !m.is_null()) geef_hint(m);
  }
  bijwerken();
}

void Analyse::faalt(const motor::Failure& f) {
  const Tekst tekst{.soort = Tekstsoort::motor_mislukt, .naam = motornaam(), .delen = {motorreden(f)}};
  mislukt_ = true;
  hint_gevraagd_ = false;
  beeindig_motor(true);
  if (aan_) scherm_.analysetekst(tekst);
  scherm_.bericht(tekst);
  emit mislukt();
}

void Analyse::geef_hint(chess::Move m) {
  const chess::Position& stand = standaard_.partij().stand();
  if (!chess::legal_moves(stand).contains(m)) return;
  hint_gevraagd_ = false;
  hinttimer_.stop();
  standaard_.toon_hint(m);
  scherm_.bericht({.soort = Tekstsoort::hint, .naam = chess::write_san(stand, m)});
  emit hint_getoond(m);
}

std::optional<chess::Move> Analyse::beste_tot_nu(int diepte) const {
  if (!laatste_ || laatste_->depth < diepte || laatste_->pv_san.empty()) return std::nullopt;
  return chess::read_san(standaard_.partij().stand(), laatste_->pv_san.front());
}

QString Analyse::programma() const {
  if (!programma_.isEmpty()) return programma_;
  if (!gevonden_) {
    const char* path = std::getenv("PATH");
    const auto motoren = motor::find_engines(motor::engine_directories(path ? path : ""), motor::is_executable_file);
    gevonden_ = motoren.empty() ? QString() : QString::fromStdString(motoren.front().path);
  }
  return *gevonden_;
}

std::string Analyse::motornaam() const {
  if (motor_ && !motor_->name().empty()) return motor_->name();
  return QFileInfo(programma()).fileName().toStdString();
}

}  // namespace ruitbord
