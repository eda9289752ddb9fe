#pragma once
// Demo playback from "Demo.dat" in the program's folder.
#include "core/kern.h"

namespace ruitbord {

class Rokade;

class Demo {
 public:
  Demo(Spel& spel, Kern& kern, Rokade& rokade) : s(spel), k(kern), rok(rokade) {}
  void starten();  // Game > Demo > Start, toolbar "Demo"
  void mnustop();  // Game > Demo > Stop
  void Timer1_Timer();

 private:
  Spel& s;
  Kern& k;
  Rokade& rok;
};

}  // namespace ruitbord
