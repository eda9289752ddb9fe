#include "records/demo.h"

namespace ruitbord {

void Demo::starten() {}
void Demo::mnustop() {}
void Demo::Timer1_Timer() {}

}  // namespace ruitbord
