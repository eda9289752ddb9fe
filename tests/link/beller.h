#pragma once
// A caller made by hand: a bare TCP connection that sends whatever a test
// wants, as another program could.
#include <QTcpSocket>

#include "game/standcode.h"
#include "twee_computers.h"

namespace ruitbord::test {

class Beller {
 public:
  bool verbind(int poort) {
    sock.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(poort));
    wacht([this] {
      const auto t = sock.state();
      return t == QAbstractSocket::ConnectedState || t == QAbstractSocket::UnconnectedState;
    }, 5000);
    return sock.state() == QAbstractSocket::ConnectedState;
  }
  void stuur(const std::string& bytes) {
    sock.write(bytes.data(), static_cast<qint64>(bytes.size()));
    sock.flush();
  }
  // The next line that comes, or "" when none comes.
  std::string regel() {
    wacht([this] { return sock.canReadLine() || sock.state() == QAbstractSocket::UnconnectedState; }, 5000);
    return sock.canReadLine() ? sock.readLine().toStdString() : "";
  }
  // The other side closed the connection.
  bool dicht() {
    return wacht([this] { return sock.state() == QAbstractSocket::UnconnectedState; }, 5000);
  }
  QTcpSocket sock;
};

// The greeting of a caller with this code and the game `s`.
inline std::string hallo(const std::string& code, const Spel& s) {
  Bericht b;
  b.soort = Berichtsoort::hallo;
  b.naam = "Ruitbord";
  b.versie = 1;
  b.code = code;
  b.standcode = standcode(s);
  return schrijf_bericht(b);
}

}  // namespace ruitbord::test
