#pragma once
// The serial-port settings the Options dialog shows and writes. Nothing in the
// program opens a port; this only holds the three values.
#include <QString>

namespace ruitbord {

struct SerielePoort {
  int CommPort = 1;
  int Handshaking = 0;
  QString Settings = QStringLiteral("9600,n,8,1");
};

}  // namespace ruitbord
