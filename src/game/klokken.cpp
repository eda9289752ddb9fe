#include "game/klokken.h"

namespace ruitbord {

namespace {
// Often enough for tenths of seconds in the last seconds.
constexpr int kTikMs = 100;

Kleur aan_zet(const StandaardRegels& regels) {
  return regels.partij().stand().side_to_move() == chess::white ? Kleur::wit : Kleur::zwart;
}
}  // namespace

Klokken::Klokken(Scherm& scherm, StandaardRegels& regels, std::function<bool()> mag_lopen)
    : scherm_(scherm), regels_(regels), mag_lopen_(std::move(mag_lopen)) {
  sinds_.start();
  nu_ = [this] { return sinds_.elapsed(); };
  timer_.setInterval(kTikMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tik(); });
}

std::optional<Tijdcontrole> Klokken::tijdcontrole() const {
  if (!klok_) return std::nullopt;
  return klok_->tijdcontrole();
}

void Klokken::zet_tijdcontrole(std::optional<Tijdcontrole> tc) {
  if (tc) klok_.emplace(*tc);
  else klok_.reset();
  volg(StandaardRegels::Wijziging::anders);
}

bool Klokken::lopen() const { return klok_ && mag_lopen_(); }

void Klokken::volg(StandaardRegels::Wijziging w) {
  if (!lopen()) return toon();
  const std::int64_t nu = nu_();
  if (w == StandaardRegels::Wijziging::nieuw) {
    klok_->zet_terug();
    bespeeld_ = false;
  }
  if (w == StandaardRegels::Wijziging::zet) bespeeld_ = true;
  // The clocks start with the first move played in the game on the board:
  // until then nobody is playing yet (the program just opened, a dialog is
  // up, an engine is starting, an opened game is only looked at).
  if (regels_.uit() || regels_.partij().gespeeld() == 0 || !bespeeld_) {
    klok_->stop(nu);
  } else if (w == StandaardRegels::Wijziging::zet && klok_->loopt() && *klok_->loopt() != aan_zet(regels_)) {
    klok_->zet_gedaan(nu);
  } else {
    klok_->laat_lopen(aan_zet(regels_), nu);
  }
  toon();
}

std::optional<Klokstand> Klokken::stand() const {
  if (!lopen()) return std::nullopt;
  return klok_->stand(nu_());
}

std::optional<engine::uci::Clocks> Klokken::voor_motor() const {
  if (!lopen() || !klok_->loopt()) return std::nullopt;
  const Klokstand k = klok_->stand(nu_());
  const std::int64_t inc = std::int64_t(klok_->tijdcontrole().increment_s) * 1000;
  return engine::uci::Clocks{k.wit_ms, k.zwart_ms, inc, inc};
}

void Klokken::toon() {
  const auto st = stand();
  if (st || getoond_) scherm_.klokstand(st);
  getoond_ = st.has_value();
  if (st && st->loopt) {
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

void Klokken::tik() {
  if (!lopen()) return toon();
  const std::int64_t nu = nu_();
  if (const auto k = klok_->gevallen(nu); k && klok_->loopt() == k) {
    klok_->stop(nu);
    toon();
    regels_.tijd_om(*k);
    return;
  }
  toon();
}

}  // namespace ruitbord
