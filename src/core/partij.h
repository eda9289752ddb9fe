#pragma once
// One game of Ruitbord: the game state and every routine that works on it.
// The main window owns one of these for the whole run.
#include <string>

#include "core/invoer.h"
#include "core/kern.h"
#include "core/spel.h"
#include "opponent/niveaus.h"
#include "opponent/tegenstander.h"
#include "records/demo.h"
#include "records/logboek.h"
#include "records/ongedaan.h"
#include "records/spelbestanden.h"
#include "rules/regels.h"
#include "rules/rokade.h"

namespace ruitbord {

struct Partij {
  Partij(Scherm& scherm, std::string programmamap) : spel(scherm) {
    spel.programmamap = std::move(programmamap);
  }
  Partij(const Partij&) = delete;
  Partij& operator=(const Partij&) = delete;

  Spel spel;
  Regels regels{spel};
  Kern kern{spel, regels};
  Logboek logboek{spel};
  Tegenstander tegenstander{spel, kern};
  Niveaus niveaus{spel, regels, kern, tegenstander};
  Invoer invoer{spel, regels, kern, niveaus, logboek};
  Rokade rokade{spel, logboek};
  Ongedaan ongedaan{spel};
  Spelbestanden bestanden{spel, kern};
  Demo demo{spel, kern, rokade};
};

}  // namespace ruitbord
