#pragma once
// A line over a network connection (TCP, IPv4 or IPv6).
#include <QTcpSocket>

#include "transport/io_lijn.h"

namespace ruitbord {

class TcpLijn : public IoLijn {
 public:
  explicit TcpLijn(QTcpSocket* socket);
  // The other end's address: "192.0.2.7", "2001:db8::7".
  std::string naam() const override { return naam_; }

 private:
  QTcpSocket* socket() const { return static_cast<QTcpSocket*>(apparaat_.data()); }
  void verbind_meldingen(QObject* context) override;
  void spoel() override;
  void beeindig() override;
  std::string naam_;
};

}  // namespace ruitbord
