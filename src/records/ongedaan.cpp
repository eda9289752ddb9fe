#include "records/ongedaan.h"

namespace ruitbord {

void Ongedaan::undo() {}
void Ongedaan::ongedaan() { undo(); }

}  // namespace ruitbord
