/*
 * Keeps each side's time as it stood when the running clock last started at sinds_, and charges
 * elapsed time lazily: readings subtract nu minus sinds_ on the fly, while changes fold it in
 * through bijwerken first.
 */
#include "game/schaakklok.h"

#include <algorithm>

namespace ruitbord {

Schaakklok::Schaakklok(Tijdcontrole tijdcontrole) : tc_(tijdcontrole) { zet_terug(); }

void Schaakklok::zet_terug() {
  wit_ms_ = zwart_ms_ = std::int64_t(tc_.minuten) * 60'000;
  loopt_.reset();
}

void Schaakklok::bijwerken(std::int64_t nu) {
  if (!loopt_) return;
  // E.g. 5000 left, sinds_ 1000, nu 3500: 2500 remain; a nu before sinds_ charges nothing, and the
  // rest never drops below 0.
  rest(*loopt_) = std::max<std::int64_t>(0, rest(*loopt_) - std::max<std::int64_t>(0, nu - sinds_));
  sinds_ = nu;
}

void Schaakklok::laat_lopen(Kleur k, std::int64_t nu) {
  if (gevallen(nu)) return;
  bijwerken(nu);
  loopt_ = k;
  sinds_ = nu;
}

void Schaakklok::zet_gedaan(std::int64_t nu) {
  if (!loopt_ || gevallen(nu)) return;
  bijwerken(nu);
  const Kleur k = *loopt_;
  rest(k) += std::int64_t(tc_.increment_s) * 1000;
  loopt_ = k == Kleur::wit ? Kleur::zwart : Kleur::wit;
  sinds_ = nu;
}

void Schaakklok::stop(std::int64_t nu) {
  bijwerken(nu);
  loopt_.reset();
}

std::int64_t Schaakklok::over(Kleur k, std::int64_t nu) const {
  if (loopt_ != k) return rest(k);
  return std::max<std::int64_t>(0, rest(k) - std::max<std::int64_t>(0, nu - sinds_));
}

std::optional<Kleur> Schaakklok::gevallen(std::int64_t nu) const {
  // White is checked first, so when both clocks are at 0 white is the side reported.
  for (Kleur k : {Kleur::wit, Kleur::zwart})
    if (over(k, nu) == 0) return k;
  return std::nullopt;
}

Klokstand Schaakklok::stand(std::int64_t nu) const { return {over(Kleur::wit, nu), over(Kleur::zwart, nu), loopt_}; }

}  // namespace ruitbord
