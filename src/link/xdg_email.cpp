#include "link/xdg_email.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace ruitbord {

namespace {
// xdg-email starts the mail program and ends; with some mail programs it
// stays until their window closes. It is waited for this long, then left to
// end on its own.
constexpr int kWachtMs = 10000;
}  // namespace

std::optional<Tekst> XdgEmail::stuur(const std::string& bestand, const std::string& onderwerp,
                                     const std::string& tekst, const std::string& adres) {
  const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (programma.isEmpty()) return Tekst{Tekstsoort::mail_ontbreekt};
  QStringList argumenten{QStringLiteral("--attach"), QString::fromStdString(bestand),
                         QStringLiteral("--subject"), QString::fromStdString(onderwerp),
                         QStringLiteral("--body"), QString::fromStdString(tekst)};
  if (!adres.empty()) argumenten << QString::fromStdString(adres);

  auto* proces = new QProcess;
  proces->setProgram(programma);
  proces->setArguments(argumenten);
  proces->setProcessChannelMode(QProcess::ForwardedChannels);
  proces->start();
  if (!proces->waitForStarted(kWachtMs)) {
    delete proces;
    return Tekst{Tekstsoort::mail_start_niet};
  }
  if (!proces->waitForFinished(kWachtMs)) {
    // Still running with the mail program: it goes when it ends.
    QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    return std::nullopt;
  }
  const bool goed = proces->exitStatus() == QProcess::NormalExit && proces->exitCode() == 0;
  const int code = proces->exitCode();
  delete proces;
  if (goed) return std::nullopt;
  return Tekst{.soort = Tekstsoort::mail_faalde, .getal = code};
}

}  // namespace ruitbord
