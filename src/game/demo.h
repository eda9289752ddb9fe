#pragma once
// Demo playback from "Demo.dat" in the program's folder: one recorded move
// on every tick of the playback timer (Timer1).
#include <array>
#include <string>

#include "game/tegenpartij.h"
#include "game/opstelling.h"
#include "game/scherm.h"
#include "game/spel.h"
#include "records/demo_bestand.h"

namespace ruitbord {

class Rokade;
class Spelregels;

class Demo {
 public:
  Demo(Spel& spel, Scherm& scherm, Opstelling& opstelling, Spelregels& regels, Rokade& rokade,
       std::string programmamap, Tegenpartij* wacht = nullptr)
      : s(spel), scherm_(scherm), opstelling_(opstelling), regels_(regels), rok_(rokade),
        pad_(std::move(programmamap) + "/Demo.dat"), wacht_(wacht) {}

  void starten();  // Game > Demo > Start, toolbar "Demo"
  void stoppen();  // Game > Demo > Stop
  // One tick of the playback timer: the next recorded move.
  void speel_volgende_zet();

  // The playback timer is on: playback runs, and the board takes no clicks.
  bool speelt() const { return demotimer_aan_; }
  const std::string& pad() const { return pad_; }
  // The entries loaded last, numbered from 1.
  int demo_van(int n) const { return demo_van_[static_cast<unsigned>(n)]; }
  int demo_naar(int n) const { return demo_naar_[static_cast<unsigned>(n)]; }

 private:
  // Reads the demo file into demo_van / demo_naar; false when it cannot.
  bool laden();
  void speel_zet_uit_bestand();

  Spel& s;
  Scherm& scherm_;
  Opstelling& opstelling_;
  Spelregels& regels_;
  Rokade& rok_;
  std::string pad_;
  Tegenpartij* wacht_;  // linked, there is no demo
  std::array<int, kDemoPlaatsen + 1> demo_van_{}, demo_naar_{};
  bool demotimer_aan_ = false;
  int demotimer_interval_ = 0;
  bool bezig_ = false;  // a tick is running (its message box may be open)
  bool eigen_ = false;  // the rules replay their own game, not the demo file
};

}  // namespace ruitbord
