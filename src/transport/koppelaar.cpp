/*
 * Connects two programs over TCP or a serial cable and drives the Koppelpunt k_ through these
 * links. lees_adres turns address text into a host and port. Waiting opens a QTcpServer or a
 * serial line, and calling opens a QTcpSocket or a serial line; each line is then handed to k_. k_
 * reports every phase change through bij_fase. On that change the server stops or resumes
 * listening, an outgoing call is dropped, and the tick clock stops or starts. The clock also tries
 * to reopen a lost cable while waiting.
 */
#include "transport/koppelaar.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "transport/seriele_lijn.h"
#include "transport/tcp_lijn.h"
#include "records/waarden.h"

namespace ruitbord {

namespace {
// Only one to five decimal digits from 1 to 65535 pass; "0", "65536" and "+80" give nothing.
std::optional<int> poortnummer(std::string_view t) {
  if (t.empty() || t.size() > 5) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  const auto n = heel_getal(t);
  if (!n || *n < 1 || *n > 65535) return std::nullopt;
  return n;
}

bool hostteken(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}
}  // namespace

std::optional<Adres> lees_adres(std::string_view t) {
  Adres a;
  std::string_view host = t;
  // In the bracketed form, "[::1]:5000", the part inside the brackets must parse as IPv6; a port
  // after ']' is optional but must follow a colon.
  if (!t.empty() && t.front() == '[') {
    const std::size_t sluit = t.find(']');
    if (sluit == std::string_view::npos) return std::nullopt;
    host = t.substr(1, sluit - 1);
    const std::string_view rest = t.substr(sluit + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      const auto p = poortnummer(rest.substr(1));
      if (!p) return std::nullopt;
      a.poort = *p;
    }
    if (QHostAddress(QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()))).protocol() !=
        QAbstractSocket::IPv6Protocol)
      return std::nullopt;
    a.host = std::string(host);
    return a;
  }
  const std::size_t eerste = t.find(':');
  if (eerste != std::string_view::npos && t.find(':', eerste + 1) != std::string_view::npos) {
    // Two colons or more: a bare IPv6 address, without a port.
    if (QHostAddress(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))).protocol() !=
        QAbstractSocket::IPv6Protocol)
      return std::nullopt;
    a.host = std::string(t);
    return a;
  }
  // A single colon splits host and port, so "host:80" gives port 80; without a colon, a.poort
  // stays as Adres starts it.
  if (eerste != std::string_view::npos) {
    host = t.substr(0, eerste);
    const auto p = poortnummer(t.substr(eerste + 1));
    if (!p) return std::nullopt;
    a.poort = *p;
  }
  // An empty host, as in ":80", fails here, as does a name longer than 253 characters or one
  // starting with a hyphen or a dot.
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return std::nullopt;
  for (char c : host)
    if (!hostteken(c)) return std::nullopt;
  a.host = std::string(host);
  return a;
}

// Loopback addresses are returned only when no up interface has another address; scope ids are
// dropped before the text is made.
std::vector<std::string> eigen_adressen() {
  std::vector<std::string> uit, lus;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    if (!(i.flags() & QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& e : i.addressEntries()) {
      QHostAddress a = e.ip();
      a.setScopeId(QString());
      (a.isLoopback() ? lus : uit).push_back(a.toString().toStdString());
    }
  }
  return uit.empty() ? lus : uit;
}

Koppelaar::Koppelaar(Koppelpunt& koppelpunt) : k_(koppelpunt) {
  // k_ calls back on each phase change; the destructor clears this before ending the call.
  k_.bij_fase = [this](Koppelfase f) { fase(f); };
}

Koppelaar::~Koppelaar() {
  k_.bij_fase = nullptr;
  stop_oproep();
}

std::optional<Tekst> Koppelaar::bezet() const {
  const Koppelfase f = k_.fase();
  // Any phase but los or verbroken counts as busy, so each start below refuses while a link waits,
  // calls or runs.
  if (f == Koppelfase::los || f == Koppelfase::verbroken) return std::nullopt;
  return Tekst{Tekstsoort::koppeling_bezig};
}

void Koppelaar::start_klok() {
  if (!klok_) {
    klok_ = new QTimer(this);
    klok_->setInterval(kTik);
    connect(klok_, &QTimer::timeout, this, [this] {
      k_.tik();
      kabel_opnieuw();
    });
  }
  klok_->start();
}

void Koppelaar::stop_oproep() {
  if (!oproep_) return;
  oproep_->disconnect(this);
  oproep_->abort();
  oproep_->deleteLater();
  oproep_ = nullptr;
}

// The listening ends once a caller is linked or the waiting is over, and
// starts again when the waiting side waits again after a drop; the call
// being made ends with its phase.
void Koppelaar::fase(Koppelfase f) {
  // The server listens only during wachten and handdruk; it is closed, not deleted, so it can
  // listen on poort_ again.
  if (server_ && f != Koppelfase::wachten && f != Koppelfase::handdruk) server_->close();
  if (f == Koppelfase::wachten) {
    opnieuw_wachten();
    // Waiting again after the link closed: the clock had stopped.
    if (server_ || kabel_) start_klok();
  }
  if (f != Koppelfase::bellen) stop_oproep();
  if (klok_ && (f == Koppelfase::los || f == Koppelfase::verbroken)) {
    klok_->stop();
    // One more tick clears the lines that were closed.
    QTimer::singleShot(0, this, [this] { k_.tik(); });
  }
}

void Koppelaar::opnieuw_wachten() {
  // poort_ is 0 after a call or a serial wait, so only a TCP wait listens again, on the port bound
  // first.
  if (server_ && poort_ && !server_->isListening()) {
    if (!server_->listen(QHostAddress::Any, static_cast<quint16>(poort_))) {
      // Told on the next turn of the loop, outside the change of phase.
      const Tekst fout{.soort = Tekstsoort::opnieuw_luisteren_mislukt,
                       .getal = poort_,
                       .delen = {letterlijk(server_->errorString().toStdString())}};
      QTimer::singleShot(0, this, [this, fout] { k_.mislukt(fout); });
    }
  }
  // The cable is opened again by the clock, at once and then every second
  // until it is there: a port that went with its adapter may come back.
  kabelpogingen_ = kKabelPoging;
}

void Koppelaar::kabel_opnieuw() {
  if (!kabel_ || k_.fase() != Koppelfase::wachten || k_.lijn() || k_.gasten() > 0) return;
  // After opnieuw_wachten the counter starts at kKabelPoging, so the first tick opens the port at
  // once; after that there is one try every kKabelPoging ticks.
  if (++kabelpogingen_ < kKabelPoging) return;
  kabelpogingen_ = 0;
  Tekst fout;
  // A failed open is not reported; the next try waits for the counter.
  if (auto lijn = SerieleLijn::open(*kabel_, fout)) k_.wachten_op(std::move(lijn), k_.code());
}

std::optional<Tekst> Koppelaar::wachten_tcp(int poort, const std::string& code) {
  if (auto b = bezet()) return b;
  // A cable remembered from an earlier serial wait is forgotten, so the clock stops retrying it.
  kabel_.reset();
  if (!server_) {
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, [this] {
      while (server_->hasPendingConnections()) k_.beller(std::make_unique<TcpLijn>(server_->nextPendingConnection()));
    });
  }
  // Callers are greeted as soon as they come, several at once.
  server_->setMaxPendingConnections(64);
  if (!server_->listen(QHostAddress::Any, static_cast<quint16>(poort)))
    return Tekst{.soort = Tekstsoort::luisteren_mislukt,
                 .getal = poort,
                 .delen = {letterlijk(server_->errorString().toStdString())}};
  // When port 0 was asked for, this is the port the system chose.
  poort_ = server_->serverPort();
  k_.wachten(code, {.soort = Tekstsoort::poort, .getal = server_->serverPort()});
  start_klok();
  return std::nullopt;
}

int Koppelaar::luisterpoort() const { return server_ && server_->isListening() ? server_->serverPort() : 0; }

void Koppelaar::bellen_tcp(const std::string& adres, const std::string& code) {
  // A busy Koppelpunt makes this call return silently, unlike the other starts, which return the
  // reason.
  if (bezet()) return;
  poort_ = 0;
  kabel_.reset();
  const auto a = lees_adres(adres);
  // k_ enters the calling phase before the address is checked, so a bad address is reported
  // through mislukt.
  k_.bellen(code, adres);
  if (!a) {
    k_.mislukt({.soort = Tekstsoort::geen_host, .naam = adres});
    return;
  }
  start_klok();
  oproep_ = new QTcpSocket(this);
  connect(oproep_, &QAbstractSocket::connected, this, [this] {
    // The socket leaves oproep_ before k_ gets it, so the stop_oproep run by the next phase change
    // cannot abort the new line.
    QTcpSocket* s = oproep_;
    s->disconnect(this);
    oproep_ = nullptr;
    k_.verbonden(std::make_unique<TcpLijn>(s));
  });
  connect(oproep_, &QAbstractSocket::errorOccurred, this, [this, adres] {
    // The reason is read before stop_oproep deletes the socket.
    const std::string reden = oproep_->errorString().toStdString();
    stop_oproep();
    k_.mislukt({.soort = Tekstsoort::onbereikbaar, .naam = adres, .delen = {letterlijk(reden)}});
  });
  oproep_->connectToHost(QString::fromStdString(a->host), static_cast<quint16>(a->poort));
}

std::optional<Tekst> Koppelaar::wachten_serieel(const Poortinstellingen& p, const std::string& code) {
  if (auto b = bezet()) return b;
  Tekst fout;
  auto lijn = SerieleLijn::open(p, fout);
  if (!lijn) return fout;
  poort_ = 0;
  // The settings are kept so that the clock can reopen the cable after a drop.
  kabel_ = p;
  k_.wachten_op(std::move(lijn), code);
  start_klok();
  return std::nullopt;
}

std::optional<Tekst> Koppelaar::bellen_serieel(const Poortinstellingen& p, const std::string& code) {
  if (auto b = bezet()) return b;
  Tekst fout;
  auto lijn = SerieleLijn::open(p, fout);
  if (!lijn) return fout;
  poort_ = 0;
  kabel_.reset();
  k_.bellen(code, poortnaam(p));
  start_klok();
  // The serial line counts as connected at once, right after the calling phase begins.
  k_.verbonden(std::move(lijn));
  return std::nullopt;
}

// Both calls go straight to k_; any phase change comes back through fase.
void Koppelaar::stoppen() { k_.stoppen(); }
void Koppelaar::beeindigen() { k_.beeindigen(); }

}  // namespace ruitbord
