#include <array>
#include <cctype>
#include <string_view>

#include "core/kern.h"
#include "core/scherm.h"

namespace ruitbord {

namespace {
using Regel = void (Regels::*)();

// Second validation: exact kind and colour of the moving piece.
struct Stuk {
  std::string_view tekst;
  Regel regel;
};
constexpr std::array<Stuk, 12> kStukken = {{
    {"pionz", &Regels::pionz},        {"pionw", &Regels::pionw},
    {"loperz", &Regels::loperz},      {"loperw", &Regels::loperz},
    {"paardz", &Regels::paard},       {"paardw", &Regels::paard},
    {"koningw", &Regels::koning},     {"koningz", &Regels::koning},
    {"koninginw", &Regels::koningin}, {"koninginz", &Regels::koningin},
    {"torenz", &Regels::toren},       {"torenw", &Regels::toren},
}};

// Capture bookkeeping: which counter a captured code raises (-1: a king).
struct Slag {
  std::string_view tekst;
  int teller;
};
constexpr std::array<Slag, 12> kSlagen = {{
    {"pionw", 0}, {"pionz", 1}, {"paardw", 2}, {"paardz", 3}, {"torenw", 4}, {"torenz", 5},
    {"loperw", 6}, {"loperz", 7}, {"koningw", -1}, {"koningz", -1}, {"koninginw", 9},
    {"koninginz", 8},
}};
}  // namespace

void Kern::plaatsstuk() {
  s.partij_uit = false;
  // 1. Castling rights go with any move attempt from the king or the A rook.
  if (s.van == 11 || s.van == 41) s.rokade[2] = 1;
  if (s.van == 18 || s.van == 48) s.rokade[1] = 1;

  // A move needs a piece on a square and a square to go to. Demo files and
  // game files can name other numbers, and a game file can put text on a
  // square that names no piece; such a move is refused like one the
  // rules refuse, so nothing is captured and no piece leaves the board.
  if (!is_veld(s.van) || !is_veld(s.naar) || !plaatje_voor(s.bord[s.van], s.van)) {
    s.fout = 1;
    return;
  }

  // 2. The colour of the destination decides the pictures below.
  // 3. Capture.
  if (!s.bord.leeg(s.naar)) {
    if (s.spelers != 1) {
      const std::string& a = s.bord[s.van];
      const std::string& b = s.bord[s.naar];
      if ((bevat(a, "z") && bevat(b, "z")) || (bevat(a, "w") && bevat(b, "w"))) {
        s.fout = 1;
        s.scherm.melding("helaas!");
        return;
      }
    }
    sla();
    if (s.partij_uit) return;
  }

  // 4. Second validation and the destination picture.
  const std::string& code = s.bord[s.van];
  for (const auto& stuk : kStukken) {
    if (!bevat(code, stuk.tekst)) continue;
    (r.*stuk.regel)();
    if (s.fout == 1) return;
    s.scherm.plaatje(s.naar, *plaatje_voor(stuk.tekst, s.naar));
    break;
  }

  // 5. The from square.
  movelist(s.van, s.naar, s.beurt);
  s.scherm.plaatje(s.van, leeg_plaatje(s.van));
  s.bord.zet(s.naar, s.bord[s.van]);
  s.bord.zet(s.van, "");
}

void Kern::sla() {
  const std::string& code = s.bord[s.naar];
  for (const auto& slag : kSlagen) {
    if (!bevat(code, slag.tekst)) continue;
    s.geslagen = code;
    if (slag.teller >= 0) {
      s.teller_op(slag.teller);
      return;
    }
    s.scherm.melding(slag.tekst == "koningw" ? "Black wons!" : "White wons!");
    s.partij_uit = true;
    new_();
    return;
  }
}

void Kern::movelist(int vanzet, int nr, const std::string& moetzet) {
  const std::string tekst = veldnaam(vanzet) + "," + veldnaam(nr);
  std::string kant = moetzet;
  for (auto& c : kant) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (kant == "ZWART") {
    s.List2.push_back(tekst);
    s.scherm.zetlijst_toevoegen(2, tekst);
  }
  if (kant == "WIT") {
    s.List1.push_back(tekst);
    s.scherm.zetlijst_toevoegen(1, tekst);
  }
}

}  // namespace ruitbord
