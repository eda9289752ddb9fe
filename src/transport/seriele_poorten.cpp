/*
 * Builds the serial port list: first the fixed COMM 1 to kCommPoorten entries, whatever the system
 * has, then each port Qt finds whose device file is not already in the list.
 */
#include "transport/seriele_poorten.h"

#include <QSerialPortInfo>

#include "link/poortinstellingen.h"

namespace ruitbord {

std::vector<Poortkeuze> seriele_poorten() {
  std::vector<Poortkeuze> uit;
  for (int n = 1; n <= kCommPoorten; ++n) {
    Poortinstellingen p;
    p.CommPort = n;
    uit.push_back({poortnaam(p), apparaat_van(p)});
  }
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    const std::string apparaat = info.systemLocation().toStdString();
    bool al = false;
    // Each added port joins `uit`, so a device Qt reports twice is listed once.
    for (const auto& k : uit) al = al || k.apparaat == apparaat;
    if (!al) uit.push_back({apparaat, apparaat});
  }
  return uit;
}

}  // namespace ruitbord
