#pragma once
// Two computers in one test: two games, each with its own recorder and
// folder, linked through a real line: a TCP connection on the loopback
// interface (through a relay that can cut it), or a serial pair of
// pseudo-terminals made by socat.
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/standcode.h"
#include "support/recorder.h"
#include "transport/koppelaar.h"

namespace ruitbord::test {

// Runs the event loop until `klaar` holds; false after `ms`.
inline bool wacht(const std::function<bool()>& klaar, int ms = 10000) { return QTest::qWaitFor(klaar, ms); }

// One computer.
struct Computer {
  TestPartij t;
  Spel& s = t.s;
  Recorder& scherm = t.scherm;
  Koppeling& k = t.partij.koppeling;
  // The transports, put together with the game as the main window does.
  Koppelaar ka{t.partij.koppeling};
  std::string log() const { return lees(t.partij.logboek.pad()); }
};

// A TCP relay: what comes in on its port goes to the target port and back.
// cut() breaks every connection through it, as a network that goes away.
class Relais {
 public:
  Relais() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (server_.hasPendingConnections()) {
        QTcpSocket* binnen = server_.nextPendingConnection();
        auto* buiten = new QTcpSocket(&server_);
        paren_.push_back({binnen, buiten});
        QObject::connect(binnen, &QIODevice::readyRead, buiten, [binnen, buiten] { buiten->write(binnen->readAll()); });
        QObject::connect(buiten, &QIODevice::readyRead, binnen, [binnen, buiten] { binnen->write(buiten->readAll()); });
        QObject::connect(binnen, &QAbstractSocket::disconnected, buiten, &QAbstractSocket::disconnectFromHost);
        QObject::connect(buiten, &QAbstractSocket::disconnected, binnen, &QAbstractSocket::disconnectFromHost);
        buiten->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(doel));
      }
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }
  int poort() const { return server_.serverPort(); }
  void cut() {
    for (auto& [a, b] : paren_) {
      a->abort();
      b->abort();
    }
    paren_.clear();
  }
  int doel = 0;

 private:
  QTcpServer server_;
  std::vector<std::pair<QTcpSocket*, QTcpSocket*>> paren_;
};

// A serial null-modem pair: two pseudo-terminals joined by socat.
class SocatPaar {
 public:
  static bool er() { return !QStandardPaths::findExecutable("socat").isEmpty(); }
  SocatPaar() : a(map.str() + "/a"), b(map.str() + "/b") {}
  ~SocatPaar() { stop(); }
  bool start() {
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    proces_.start("socat", {QString::fromStdString("pty,raw,echo=0,link=" + a),
                            QString::fromStdString("pty,raw,echo=0,link=" + b)});
    return proces_.waitForStarted(5000) &&
           wacht([this] { return std::filesystem::exists(a) && std::filesystem::exists(b); }, 5000);
  }
  void stop() {
    if (proces_.state() == QProcess::NotRunning) return;
    proces_.kill();
    proces_.waitForFinished(5000);
  }
  Poortinstellingen poort(const std::string& pad) const {
    Poortinstellingen p;
    p.Apparaat = pad;
    return p;
  }
  TijdelijkeMap map;
  std::string a, b;

 private:
  QProcess proces_;
};

// What a game is, for comparing two.
inline bool zelfde_spel(const Spel& x, const Spel& y) {
  return x.bord() == y.bord() && x.vorig_bord() == y.vorig_bord() && x.beurt() == y.beurt() &&
         x.rokade() == y.rokade() && x.geslagen() == y.geslagen() && x.tellers() == y.tellers();
}

}  // namespace ruitbord::test
