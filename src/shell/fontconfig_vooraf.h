#pragma once
// The first font the program asks for makes fontconfig read the system's
// font configuration, which takes about as long as the toolkit's own start.
// FontconfigVooraf has it read on a thread of its own while the toolkit
// starts; wachten() waits for it before the first window asks for a font.
#include <thread>

namespace ruitbord {

class FontconfigVooraf {
 public:
  FontconfigVooraf();
  ~FontconfigVooraf();
  FontconfigVooraf(const FontconfigVooraf&) = delete;
  FontconfigVooraf& operator=(const FontconfigVooraf&) = delete;

  void wachten();

 private:
  std::thread draad_;
};

}  // namespace ruitbord
