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
  // Reads the demo file into demo_van / demo_naar; false when it cannot.
  bool laden();
  void speel_zet();

  Spel& s;
  Kern& k;
  Rokade& rok;
  bool bezig_ = false;  // a tick is running (its message box may be open)
};

}  // namespace ruitbord
