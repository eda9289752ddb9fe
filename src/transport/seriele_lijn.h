#pragma once
// A line over a serial port: a null-modem cable, or anything that looks
// like one (a pseudo-terminal pair in the tests).
#include <QSerialPort>

#include "transport/io_lijn.h"
#include "link/poortinstellingen.h"

namespace ruitbord {

class SerieleLijn : public IoLijn {
 public:
  // Opens the port with the settings; nothing, and `fout` set, when it
  // cannot.
  static std::unique_ptr<SerieleLijn> open(const Poortinstellingen& p, Tekst& fout);

  std::string naam() const override { return naam_; }
  bool staand() const override { return true; }

 private:
  SerieleLijn(QSerialPort* poort, std::string naam);
  QSerialPort* poort() const { return static_cast<QSerialPort*>(apparaat_.data()); }
  void verbind_meldingen(QObject* context) override;
  void spoel() override;
  void beeindig() override;
  std::string naam_;
};

}  // namespace ruitbord
