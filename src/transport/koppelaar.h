#pragma once
// The transports of the link (koppelaar: the one who links): waiting for a
// call and calling, over the network (TCP, IPv4 and IPv6) or a serial
// cable. It makes the lines, hands them to the link and keeps its clock.
#include <QObject>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/koppelpunt.h"
#include "link/poortinstellingen.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace ruitbord {

// The port a waiting computer listens on unless the user gives another: in
// the dynamic range, so that no registered service uses it.
constexpr int kStandaardPoort = 49198;

// Where to call: a host name or address, with an optional port.
struct Adres {
  std::string host;
  int poort = kStandaardPoort;
  bool operator==(const Adres&) const = default;
};
// "host", "host:port", "192.0.2.7:5000", "[2001:db8::7]:5000" or a bare
// IPv6 address; nothing when it is none of these.
std::optional<Adres> lees_adres(std::string_view tekst);

// This computer's addresses, for the waiting side to show: every address of
// an interface that is up, the loopback addresses only when there are no
// others.
std::vector<std::string> eigen_adressen();

class Koppelaar : public QObject {
  Q_OBJECT
 public:
  explicit Koppelaar(Koppelpunt& koppelpunt);
  ~Koppelaar() override;

  // Waits for a call on port `poort` (0: any free port) of every address,
  // IPv4 and IPv6. Nothing when it listens, otherwise why it cannot.
  std::optional<Tekst> wachten_tcp(int poort, const std::string& code);
  // The port it listens on while waiting.
  int luisterpoort() const;
  // Calls "host[:port]". How it goes, the link reports.
  void bellen_tcp(const std::string& adres, const std::string& code);

  // Waits for, or makes, a call on a serial port. Nothing when the port is
  // open, otherwise why it cannot be.
  std::optional<Tekst> wachten_serieel(const Poortinstellingen& p, const std::string& code);
  std::optional<Tekst> bellen_serieel(const Poortinstellingen& p, const std::string& code);

  // Cancel.
  void stoppen();
  // "With one computer": the link that broke is forgotten too.
  void beeindigen();

  // The clock's interval, in ms.
  static constexpr int kTik = 100;

 private:
  std::optional<Tekst> bezet() const;
  void fase(Koppelfase f);
  void start_klok();
  void stop_oproep();
  // The waiting side waits again after a drop: on the same port, or on the
  // cable it waited on.
  void opnieuw_wachten();
  void kabel_opnieuw();
  static constexpr int kKabelPoging = 1000 / kTik;  // ticks between tries to open the cable again

  Koppelpunt& k_;
  QTcpServer* server_ = nullptr;
  QTcpSocket* oproep_ = nullptr;  // the call being made
  QTimer* klok_ = nullptr;
  int poort_ = 0;                           // the port it waits on over the network
  std::optional<Poortinstellingen> kabel_;  // the cable it waits on
  int kabelpogingen_ = 0;
};

}  // namespace ruitbord
