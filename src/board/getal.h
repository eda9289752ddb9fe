#pragma once
// A whole-number game variable that may never have been given a value.
// Until it is, it compares as 0; game files write it as an empty line and
// read an empty line back as "not set".

namespace ruitbord {

class Getal {
 public:
  constexpr Getal() = default;
  constexpr Getal(int waarde) : waarde_(waarde), gezet_(true) {}  // NOLINT: plain assignment reads as in the game
  constexpr operator int() const { return waarde_; }               // NOLINT
  constexpr bool gezet() const { return gezet_; }
  constexpr void wis() { *this = Getal{}; }

 private:
  int waarde_ = 0;
  bool gezet_ = false;
};

}  // namespace ruitbord
