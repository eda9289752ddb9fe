#pragma once
// One game of Ruitbord: the game state and every part that works on it.
// The main window owns one of these for the whole run.
#include <string>

#include "game/demo.h"
#include "game/correspondentie.h"
#include "game/invoer.h"
#include "game/koppelaar.h"
#include "game/koppeling.h"
#include "game/mailprogramma.h"
#include "game/niveaus.h"
#include "game/ongedaan.h"
#include "game/opstelling.h"
#include "game/poortinstellingen.h"
#include "game/plaatsen.h"
#include "game/rokade.h"
#include "game/ruitbordregels.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "game/speelwijze.h"
#include "game/spelbestanden.h"
#include "game/spelmodus.h"
#include "game/statusregel.h"
#include "records/logboek.h"

namespace ruitbord {

struct Partij {
  // programmamap: the folder of the program, its move log and its demo file.
  Partij(Scherm& scherm, const std::string& programmamap)
      : scherm(scherm), logboek(programmamap),
        bestanden(spel, scherm, opstelling, regels, programmamap, &wijze),
        demo(spel, scherm, opstelling, regels, rokade, programmamap, &wijze) {}
  Partij(const Partij&) = delete;
  Partij& operator=(const Partij&) = delete;

  Scherm& scherm;
  Spel spel;
  Logboek logboek;
  Opstelling opstelling{spel, scherm, regels, &wijze};
  Plaatsen plaatsen{spel, scherm, opstelling};
  Statusregel status{spel, scherm};
  Niveaus niveaus{spel, scherm, regels};
  Spelmodus spelmodus{spel, scherm, &wijze};
  Rokade rokade{spel, scherm, regels, logboek, &wijze};
  Ongedaan ongedaan{spel, scherm, regels, &wijze};
  Spelbestanden bestanden;
  Demo demo;
  Invoer invoer{spel, scherm, regels, status, logboek, demo, &wijze};
  // The rules of the game being played, which the commands above ask;
  // Ruitbord's place with Plaatsen and reply with Niveaus.
  RuitbordRegels regels{spel, plaatsen, niveaus};
  // The link to another computer, and its transports; e-mail play; and how
  // this computer plays, which the parts above ask. They take its address
  // before it is made; none uses it until the game runs.
  Koppeling koppeling{*this};
  Koppelaar koppelaar{koppeling};
  XdgEmail mailprogramma;
  Correspondentie post{spel, scherm, bestanden, mailprogramma};
  Speelwijze wijze{koppeling, post};
  // The serial port the link cable uses, as the Options dialog sets it.
  Poortinstellingen poort;
};

}  // namespace ruitbord
