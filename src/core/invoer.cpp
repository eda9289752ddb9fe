#include "core/invoer.h"

#include <array>
#include <string_view>

#include "core/scherm.h"
#include "opponent/niveaus.h"
#include "records/logboek.h"

namespace ruitbord {

namespace {
struct Keuze {
  std::string_view tekst;
  Regel regel;
};
// First validation: the first line whose text the code contains. Queens
// come before kings, since "koning" is part of "koningin".
constexpr std::array<Keuze, 7> kDispatch = {{
    {"pionw", &Regels::pionw},
    {"pionz", &Regels::pionz},
    {"loper", &Regels::loperz},
    {"toren", &Regels::toren},
    {"paard", &Regels::paard},
    {"koningin", &Regels::koningin},
    {"koning", &Regels::koning},
}};
}  // namespace

Regel regel_voor(std::string_view code) {
  for (const auto& keuze : kDispatch) {
    if (bevat(code, keuze.tekst)) return keuze.regel;
  }
  return nullptr;
}

void Invoer::Tegel_MouseMove(int index) {
  s.naar = index;
  k.status();
}

void Invoer::Tegel_MouseUp(int index) {
  if (s.timer1_aan) return;
  s.naar = index;

  if (s.klik == 0) {
    s.scherm.movefr_opschrift("Move to");
    const std::string& code = s.bord[s.naar];
    if (code.empty()) return;
    if (s.beurt == "zwart" && bevat(code, "w")) {
      s.scherm.bericht("Black!");
      return;
    }
    if (s.beurt == "wit" && bevat(code, "z")) {
      s.scherm.bericht("White!");
      return;
    }
    s.van = s.naar;
    s.klik = 1;
    s.scherm.bericht("From " + s.veldtekst + " to?");
    return;
  }

  if (s.klik == 1) {
    s.scherm.movefr_opschrift("Move from");
    for (int i = 1; i <= 88; ++i) s.vorig_bord.zet(i, s.bord[i]);
    const std::string& code = s.bord[s.van];
    if (const Regel regel = regel_voor(code)) (r.*regel)();
    s.partij_uit = false;
    if (s.fout != 1) k.plaatsstuk();
    if (s.fout == 1) {
      s.scherm.bericht("Can't move chess-man to destination");
      s.klik = 0;
      s.fout = 0;
      return;
    }
    log.zet_toevoegen();
    s.klik = 0;
    if (s.partij_uit) {
      // The king was taken and a new game stands on the board: no turn
      // hand-over, no reply.
      log.meld();
      return;
    }
    if (s.beurt == "zwart") {
      s.beurt = "wit";
      s.scherm.bericht("White");
    } else if (s.beurt == "wit") {
      s.beurt = "zwart";
      s.scherm.bericht("Black");
      if (s.spelers == 1) {
        s.scherm.piep();
        t.opponent();
        s.klik = 0;
        s.beurt = "wit";
      }
    }
    // A log that just failed is reported after the turn message, which
    // would otherwise hide the report at once.
    log.meld();
    s.scherm.zetlijst_naar_voren();
    return;
  }

  s.scherm.zetlijst_naar_voren();
}

}  // namespace ruitbord
