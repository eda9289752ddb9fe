/*
 * Wraps a connected TCP socket as an IoLijn named by the peer's address, with a capped read buffer
 * and Nagle's algorithm off. A disconnect or remote close is reported through gesloten, any other
 * socket error through fout with Qt's text. beeindig closes gracefully and schedules the socket's
 * deletion however the close ends.
 */
#include "transport/tcp_lijn.h"

#include <QTimer>

namespace ruitbord {

namespace {
constexpr qint64 kLeesbuffer = 64 * 1024;  // the most that waits unread
constexpr int kSluittijd = 3000;           // ms for the last bytes to go out

std::string adres_van(const QHostAddress& a) {
  bool v4 = false;
  const quint32 ip4 = a.toIPv4Address(&v4);
  if (v4) return QHostAddress(ip4).toString().toStdString();
  QHostAddress zonder = a;
  zonder.setScopeId(QString());
  return zonder.toString().toStdString();
}
}  // namespace

TcpLijn::TcpLijn(QTcpSocket* socket) : IoLijn(socket), naam_(adres_van(socket->peerAddress())) {
  socket->setReadBufferSize(kLeesbuffer);
  // Sends small writes at once instead of batching them.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void TcpLijn::verbind_meldingen(QObject* context) {
  QTcpSocket* s = socket();
  QObject::connect(s, &QAbstractSocket::disconnected, context, [this] { gesloten(); });
  QObject::connect(s, &QAbstractSocket::errorOccurred, context, [this](QAbstractSocket::SocketError e) {
    if (e == QAbstractSocket::RemoteHostClosedError) gesloten();
    else fout(socket() ? letterlijk(socket()->errorString().toStdString()) : Tekst{Tekstsoort::verbinding_brak});
  });
}

void TcpLijn::spoel() { socket()->flush(); }

void TcpLijn::beeindig() {
  QTcpSocket* s = socket();
  s->flush();
  // The socket is deleted on disconnect, or aborted and deleted after kSluittijd if the other end
  // never completes the close.
  QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
  QTimer::singleShot(kSluittijd, s, [s] {
    s->abort();
    s->deleteLater();
  });
  s->disconnectFromHost();
  // When the socket is already unconnected, deletion is scheduled here as well; calling
  // deleteLater more than once is harmless.
  if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
}

}  // namespace ruitbord
