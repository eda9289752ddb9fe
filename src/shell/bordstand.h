#pragma once
// The squares follow the game state after every event: the chosen piece's
// square (klik = 1, van) shows the selection outline, and each square's
// accessible name and description tell what stands on it, for screen
// readers.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "game/regelset.h"

namespace ruitbord {

struct Spel;
class Tegel;

// "white pawn", "black queen" ... for a piece code; "" for an empty square.
std::string stuk_omschrijving(std::string_view code);
// "E2, white pawn" or "E4, empty"; in standard chess the square goes by its
// own name there ("d2, white pawn").
QString veld_naam(int veld, std::string_view code, Regelset r = Regelset::ruitbord);
// "white pawn on a black square" or "empty white square", and ", chosen to
// move" on the chosen piece's square.
QString veld_beschrijving(int veld, std::string_view code, bool gekozen);

class Bordstand : public QObject {
  Q_OBJECT
 public:
  Bordstand(const Spel& spel, std::function<Tegel*(int)> tegel, QObject* parent);

  // Brings every square in line with the game state. Runs whenever the
  // event loop has handled its events, and right after a board click.
  void bijwerken();
  // The rules in play, which name the squares.
  void zet_regelset(Regelset r);

 private:
  struct Stand {
    std::string code;
    bool gekozen = false;
    bool gezet = false;
  };
  const Spel& s;
  std::function<Tegel*(int)> tegel_;
  std::array<Stand, kBordSlots> stand_{};
  Regelset regels_ = Regelset::ruitbord;
};

}  // namespace ruitbord
