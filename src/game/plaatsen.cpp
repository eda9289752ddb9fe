#include "game/plaatsen.h"

#include <cctype>

#include "game/regelroutine.h"
#include "game/tellers.h"

namespace ruitbord {

Zetuitslag Plaatsen::plaatsstuk() {
  // 1. Castling rights go with any move attempt from the king or the A rook.
  if (s.van == 11 || s.van == 41) s.rokade[2] = 1;
  if (s.van == 18 || s.van == 48) s.rokade[1] = 1;

  // A move needs a piece on a square and a square to go to. Demo files and
  // game files can name other numbers, and a game file can put text on a
  // square that names no piece; such a move is refused like one the
  // rules refuse, so nothing is captured and no piece leaves the board.
  if (!is_veld(s.van) || !is_veld(s.naar) || !plaatje_voor(s.bord[s.van], s.van)) {
    s.fout = 1;
    return Zetuitslag::geweigerd;
  }

  // 2. The colour of the destination decides the pictures below.
  // 3. Capture.
  if (!s.bord.leeg(s.naar)) {
    if (s.spelers != 1) {
      const std::string& a = s.bord[s.van];
      const std::string& b = s.bord[s.naar];
      if ((is_zwart(a) && is_zwart(b)) || (is_wit(a) && is_wit(b))) {
        s.fout = 1;
        scherm_.melding({Tekstsoort::helaas});
        return Zetuitslag::geweigerd;
      }
    }
    if (sla()) return Zetuitslag::partij_uit;
  }

  // 4. Second validation and the destination picture.
  if (const auto stuk = plaatsstuk_stuk(s.bord[s.van])) {
    regelroutine(s, regel_van(*stuk));
    if (s.fout == 1) return Zetuitslag::geweigerd;
    scherm_.plaatje(s.naar, plaatje_van(*stuk, s.naar));
  }

  // 5. The from square.
  movelist(s.van, s.naar, s.beurt);
  scherm_.plaatje(s.van, leeg_plaatje(s.van));
  s.bord.zet(s.naar, s.bord[s.van]);
  s.bord.zet(s.van, "");
  return Zetuitslag::gezet;
}

bool Plaatsen::sla() {
  const std::string code = s.bord[s.naar];
  const auto stuk = geslagen_stuk(code);
  if (!stuk) return false;
  s.geslagen = code;
  if (const auto teller = teller_van(*stuk)) {
    teller_op(s, scherm_, *teller);
    return false;
  }
  scherm_.melding({.soort = Tekstsoort::gewonnen, .kleur = stuk->kleur == Kleur::wit ? Kleur::zwart : Kleur::wit});
  opstelling_.nieuw();
  return true;
}

void Plaatsen::movelist(int vanzet, int nr, const std::string& moetzet) {
  const std::string tekst = veldnaam(vanzet) + "," + veldnaam(nr);
  std::string kant = moetzet;
  for (auto& c : kant) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (kant == "ZWART") scherm_.zetlijst_toevoegen(2, tekst);
  if (kant == "WIT") scherm_.zetlijst_toevoegen(1, tekst);
}

}  // namespace ruitbord
