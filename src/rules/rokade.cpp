/*
 * Castling's entry points; the popup's kasteel simply runs the menu's roc.
 */
#include "rules/rokade.h"

#include "records/logboek.h"

namespace ruitbord {

void Rokade::roc() {}
void Rokade::kasteel() { roc(); }
void Rokade::toolbar_castle() {}
void Rokade::Tegel_DblClick(int) {}

}  // namespace ruitbord
