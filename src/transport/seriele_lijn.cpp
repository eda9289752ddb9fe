/*
 * Opens a serial port for the link and wraps it as an IoLijn. open checks the device before the
 * settings, then opens the port and applies baud, data bits, parity, stop bits and flow control in
 * that order; on any failure it fills `fout` and deletes the port. After opening, port errors
 * other than NoError and TimeoutError are passed to fout with Qt's text. beeindig flushes, closes
 * and schedules the port's deletion.
 */
#include "transport/seriele_lijn.h"

namespace ruitbord {

namespace {
// Caps the unread incoming bytes the port holds at 64 KiB.
constexpr qint64 kLeesbuffer = 64 * 1024;

// Maps a parity letter to Qt's parity; any letter other than e, o, m or s means no parity.
QSerialPort::Parity pariteit(char p) {
  switch (p) {
    case 'e': return QSerialPort::EvenParity;
    case 'o': return QSerialPort::OddParity;
    case 'm': return QSerialPort::MarkParity;
    case 's': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

// Xon/RTS asks for both; a port does one, and RTS/CTS is the safer.
QSerialPort::FlowControl stroom(int handshaking) {
  // 1 gives software flow control and 2 and 3 both hardware; 0 and any value outside 1 to 3 give
  // none.
  switch (handshaking) {
    case 1: return QSerialPort::SoftwareControl;
    case 2:
    case 3: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
  }
}
}  // namespace

SerieleLijn::SerieleLijn(QSerialPort* poort, std::string naam) : IoLijn(poort), naam_(std::move(naam)) {
  poort->setReadBufferSize(kLeesbuffer);
}

std::unique_ptr<SerieleLijn> SerieleLijn::open(const Poortinstellingen& p, Tekst& fout) {
  const std::string apparaat = apparaat_van(p);
  const auto stand = lees_settings(p.Settings);
  // The device is checked first, so a port number with no device reports that even when the
  // settings are bad too.
  if (apparaat.empty()) {
    fout = {.soort = Tekstsoort::geen_seriele_poort, .getal = p.CommPort};
    return nullptr;
  }
  if (!stand) {
    fout = {.soort = Tekstsoort::foute_instellingen, .naam = p.Settings};
    return nullptr;
  }
  // The port is not owned by anything until it is wrapped below, so each failing path must delete
  // it.
  auto* poort = new QSerialPort(QString::fromStdString(apparaat));
  bool goed = poort->open(QIODevice::ReadWrite);
  // The && chain stops at the first step the port refuses, so errorString then describes that
  // step. Any stop bits value other than 2 becomes one stop bit.
  goed = goed && poort->setBaudRate(stand->baud) &&
         poort->setDataBits(static_cast<QSerialPort::DataBits>(stand->databits)) &&
         poort->setParity(pariteit(stand->pariteit)) &&
         poort->setStopBits(stand->stopbits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
         poort->setFlowControl(stroom(p.Handshaking));
  if (!goed) {
    fout = {.soort = Tekstsoort::poort_niet_open,
            .naam = poortnaam(p),
            .naam2 = apparaat,
            .delen = {letterlijk(poort->errorString().toStdString())}};
    // The error text was read above, before the port is gone.
    delete poort;
    return nullptr;
  }
  return std::unique_ptr<SerieleLijn>(new SerieleLijn(poort, poortnaam(p)));
}

void SerieleLijn::verbind_meldingen(QObject* context) {
  QObject::connect(poort(), &QSerialPort::errorOccurred, context, [this](QSerialPort::SerialPortError e) {
    // A timeout is not treated as a broken line.
    if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError) return;
    fout(poort() ? letterlijk(poort()->errorString().toStdString()) : Tekst{Tekstsoort::seriele_lijn_brak});
  });
}

void SerieleLijn::spoel() { poort()->flush(); }

void SerieleLijn::beeindig() {
  QSerialPort* p = poort();
  // Flushing before close pushes out bytes still queued; deleteLater leaves the deletion to the
  // event loop.
  p->flush();
  p->close();
  p->deleteLater();
}

}  // namespace ruitbord
