// libFuzzer entry of the uci check.
#include <cstddef>
#include <cstdint>

#include "controle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ruitbord::fuzz::controleer_uci({reinterpret_cast<const char*>(data), size});
  return 0;
}
