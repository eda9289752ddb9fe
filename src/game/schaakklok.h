#pragma once
// The chess clocks of one game (schaakklok: chess clock): the time each
// side has left, whose clock runs, the increment after each move and the
// fall of a flag. Pure: every reading and every change takes the time now,
// in milliseconds from any fixed point, from the caller.
#include <cstdint>
#include <optional>

#include "board/stukken.h"
#include "game/klokstand.h"
#include "game/motorkeuze.h"

namespace ruitbord {

class Schaakklok {
 public:
  explicit Schaakklok(Tijdcontrole tijdcontrole);

  const Tijdcontrole& tijdcontrole() const { return tc_; }
  // Both sides' full time, both clocks still.
  void zet_terug();
  // Side k's clock runs from nu; the other stands. Nothing changes for a
  // fallen flag.
  void laat_lopen(Kleur k, std::int64_t nu);
  // The running side moved at nu: its time is charged, its increment
  // added, and the other side's clock runs.
  void zet_gedaan(std::int64_t nu);
  // Both clocks stand still from nu, each keeping what it has left.
  void stop(std::int64_t nu);

  std::optional<Kleur> loopt() const { return loopt_; }
  // What side k has left at nu; never below 0.
  std::int64_t over(Kleur k, std::int64_t nu) const;
  // The side whose flag has fallen at nu: its clock ran out.
  std::optional<Kleur> gevallen(std::int64_t nu) const;
  Klokstand stand(std::int64_t nu) const;

 private:
  std::int64_t& rest(Kleur k) { return k == Kleur::wit ? wit_ms_ : zwart_ms_; }
  std::int64_t rest(Kleur k) const { return k == Kleur::wit ? wit_ms_ : zwart_ms_; }
  // Charges the running side up to nu.
  void bijwerken(std::int64_t nu);

  Tijdcontrole tc_;
  std::int64_t wit_ms_ = 0, zwart_ms_ = 0;  // left when the running clock last started
  std::optional<Kleur> loopt_;
  std::int64_t sinds_ = 0;  // when the running clock started
};

}  // namespace ruitbord
