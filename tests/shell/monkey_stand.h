#pragma once
// What must hold of the main window's game after every event of the monkey
// test, whatever happened before.
#include <QAction>
#include <QProgressBar>
#include <QTimer>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/captured_pieces_window.h"
#include "onderdelen.h"
#include "shell/mainwindow.h"
#include "shell/tegel.h"

namespace ruitbord::test::aap {

static_assert(std::is_same_v<decltype(Spelstand::beurt), std::string>, "a game file names the side to move in text");

inline std::string getoond(const std::string& code) { return "\"" + code + "\""; }

// Every fault found, one line each; empty when the game is consistent.
inline std::vector<std::string> gebreken(const MainWindow& w) {
  std::vector<std::string> uit;
  const Spel& s = w.partij().spel;

  for (int i = 0; i < kBordSlots; ++i) {
    if (is_veld(i)) continue;
    if (!s.bord()[i].empty()) uit.push_back("bord(" + std::to_string(i) + ") holds " + getoond(s.bord()[i]));
    if (!s.vorig_bord()[i].empty())
      uit.push_back("vorig_bord(" + std::to_string(i) + ") holds " + getoond(s.vorig_bord()[i]));
  }

  for (int t = 0; t < kAantalTellers; ++t) {
    const int waarde = s.tellers()[static_cast<unsigned>(t)];
    if (waarde < 0 || waarde > kTellerMax[static_cast<unsigned>(t)])
      uit.push_back("counter " + std::to_string(t) + " is " + std::to_string(waarde));
    const int balk = Form6(w).tellers[static_cast<unsigned>(t)]->value();
    if (balk != waarde)
      uit.push_back("ProgressBar1(" + std::to_string(t) + ") shows " + std::to_string(balk) + ", counter is " +
                    std::to_string(waarde));
  }

  std::set<std::string> codes;
  int stukken = 0;
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    const std::string& code = s.bord()[veld];
    if (!code.empty()) {
      ++stukken;
      if (!codes.insert(code).second) uit.push_back(getoond(code) + " twice, again on " + veldnaam(veld));
    }
    // A square shows nothing until its first picture (rows 3 to 6 before
    // the first New); once it shows one, it must be the one for its code.
    const auto op_scherm = w.tegel(veld)->plaatje();
    const Plaatje verwacht = plaatje_voor(code, veld).value_or(leeg_plaatje(veld));
    if (op_scherm && *op_scherm != verwacht)
      uit.push_back(veldnaam(veld) + " shows " + std::string(plaatjenaam(*op_scherm)) + " but holds " +
                    getoond(code));
  }
  if (stukken > 32) uit.push_back(std::to_string(stukken) + " pieces on the board");

  // Between events the user can always reach the board and the menus, and
  // stop a playback that runs.
  if (!w.isEnabled()) uit.push_back("the main window stays disabled");
  const bool speelt = w.partij().demo.speelt();
  if (Timer1(w).isActive() != speelt)
    uit.push_back(std::string("Timer1 is ") + (Timer1(w).isActive() ? "on" : "off") + ", the demo says otherwise");
  if (speelt && !actie(w, "mnustop")->isEnabled()) uit.push_back("playback runs and Stop is disabled");
  return uit;
}

}  // namespace ruitbord::test::aap
