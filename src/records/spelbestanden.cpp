#include "records/spelbestanden.h"

namespace ruitbord {

void Spelbestanden::save() {}
void Spelbestanden::saveas() {}
void Spelbestanden::open() {}

}  // namespace ruitbord
