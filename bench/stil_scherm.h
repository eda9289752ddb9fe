#pragma once
// The benchmarks and the match program run the game without windows, on
// the game's screen that shows nothing.
#include "game/partij.h"
#include "game/stil_scherm.h"

namespace ruitbord {

// No e-mail play here: a mail program that takes every message and sends
// none.
struct GeenPost : Mailprogramma {
  std::optional<Tekst> stuur(const std::string&, const std::string&, const std::string&,
                             const std::string&) override {
    return std::nullopt;
  }
};
inline Mailprogramma& geen_post() {
  static GeenPost post;
  return post;
}

// The board as a new game sets it up.
inline Bord beginstelling() {
  StilScherm scherm;
  Partij p(scherm, "", geen_post());
  p.opstelling.opstelling();
  return p.spel.bord();
}

}  // namespace ruitbord
