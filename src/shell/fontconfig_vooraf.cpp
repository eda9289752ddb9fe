#include "shell/fontconfig_vooraf.h"

#include <dlfcn.h>

#include <system_error>

namespace ruitbord {

// fontconfig comes with the toolkit's GUI library; where the program runs
// without it there is nothing to read ahead. FcInit may run on any thread:
// the toolkit's own call later finds the configuration read.
FontconfigVooraf::FontconfigVooraf() {
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (!init) return;
  try {
    draad_ = std::thread([init] { init(); });
  } catch (const std::system_error&) {
    // No thread: the toolkit reads the configuration when it needs it.
  }
}

FontconfigVooraf::~FontconfigVooraf() { wachten(); }

void FontconfigVooraf::wachten() {
  if (draad_.joinable()) draad_.join();
}

}  // namespace ruitbord
