#include "game/plaatsen.h"

#include "game/regelroutine.h"
#include "game/tellers.h"

namespace ruitbord {

Zetuitslag Plaatsen::plaatsstuk() {
  // 1. Castling rights go with any move attempt from the king or the A rook.
  if (s.van() == 11 || s.van() == 41) s.rokade_kwijt(Kleur::wit);
  if (s.van() == 18 || s.van() == 48) s.rokade_kwijt(Kleur::zwart);

  // A move needs a piece on a square and a square to go to. Demo files and
  // game files can name other numbers, and a game file can put text on a
  // square that names no piece; such a move is refused like one the
  // rules refuse, so nothing is captured and no piece leaves the board.
  const int van = s.van(), naar = s.naar();
  const Bord& bord = s.bord();
  if (!is_veld(van) || !is_veld(naar) || !plaatje_voor(bord[van], van)) {
    s.weiger();
    return Zetuitslag::geweigerd;
  }

  // 2. The colour of the destination decides the pictures below.
  // 3. Capture.
  if (!bord.leeg(naar)) {
    if (s.spelers() != 1) {
      const std::string& a = bord[van];
      const std::string& b = bord[naar];
      if ((is_zwart(a) && is_zwart(b)) || (is_wit(a) && is_wit(b))) {
        s.weiger();
        scherm_.melding({Tekstsoort::helaas});
        return Zetuitslag::geweigerd;
      }
    }
    if (sla()) return Zetuitslag::partij_uit;
  }

  // 4. Second validation and the destination picture.
  if (const auto stuk = plaatsstuk_stuk(bord[van])) {
    regelroutine(s, regel_van(*stuk));
    if (s.fout() == 1) return Zetuitslag::geweigerd;
    scherm_.plaatje(naar, plaatje_van(*stuk, naar));
  }

  // 5. The from square.
  movelist(van, naar, s.beurt());
  scherm_.plaatje(van, leeg_plaatje(van));
  s.verplaats(van, naar);
  return Zetuitslag::gezet;
}

bool Plaatsen::sla() {
  const std::string code = s.bord()[s.naar()];
  const auto stuk = geslagen_stuk(code);
  if (!stuk) return false;
  s.noteer_slag(code);
  if (const auto teller = teller_van(*stuk)) {
    teller_op(s, scherm_, *teller);
    return false;
  }
  scherm_.melding({.soort = Tekstsoort::gewonnen, .kleur = stuk->kleur == Kleur::wit ? Kleur::zwart : Kleur::wit});
  opstelling_.nieuw();
  return true;
}

void Plaatsen::movelist(int vanzet, int nr, const Beurt& moetzet) {
  const std::string tekst = veldnaam(vanzet) + "," + veldnaam(nr);
  const auto kant = moetzet.zetlijst();
  if (kant == Kleur::zwart) scherm_.zetlijst_toevoegen(2, tekst);
  if (kant == Kleur::wit) scherm_.zetlijst_toevoegen(1, tekst);
}

}  // namespace ruitbord
