// Adding a game file to arbitrary bytes as the recent-files list.
#include <QByteArray>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

#include "controle.h"
#include "records/recent.h"

namespace ruitbord::fuzz {

namespace {

// The addresses of the list's entries in order; nothing when the bytes are
// not an XBEL list.
std::optional<std::vector<QString>> adressen(std::string_view xml) {
  QXmlStreamReader r(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
  std::vector<QString> uit;
  int diepte = 0;
  bool wortel = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      ++diepte;
      if (diepte == 1) {
        if (!r.namespaceUri().isEmpty() || r.name() != QLatin1String("xbel")) return std::nullopt;
        wortel = true;
      }
      if (diepte == 2 && r.namespaceUri().isEmpty() && r.name() == QLatin1String("bookmark"))
        uit.push_back(r.attributes().value(QLatin1String("href")).toString());
    } else if (r.isEndElement()) {
      --diepte;
    }
  }
  if (r.hasError() || !wortel) return std::nullopt;
  return uit;
}

// The same file: the same text, or a valid address that means the same (an
// address with a broken host is no address of the file, however Qt then
// compares it).
bool zelfde_bestand(const QString& a, const QString& b) {
  if (a == b) return true;
  const QUrl ua(a);
  return ua.isValid() && ua == QUrl(b);
}

RecentBestand spelbestand() {
  RecentBestand b;
  b.href = "file:///tmp/partij%20&%20co%C3%AB.rb2";
  b.exec = "''\\''ruitbord'\\'' %u'";
  b.tijd = "2024-05-01T12:00:00.000Z";
  return b;
}

}  // namespace

void controleer_recent(std::string_view bytes) {
  const auto b = spelbestand();
  const QString href = QString::fromStdString(b.href);
  const auto nieuw = recent_bijwerken(bytes, b);
  const bool leeg = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).trimmed().isEmpty();
  if (!nieuw) {
    eis(!leeg, "a missing list becomes a new one");
    return;
  }
  const auto oud = leeg ? std::vector<QString>{} : adressen(bytes);
  eis(oud.has_value(), "only an XBEL list is brought up to date");
  const auto na = adressen(*nieuw);
  eis(na.has_value(), "the new list reads again");

  bool had_het = false;
  for (const auto& a : *oud) had_het = had_het || zelfde_bestand(a, href);
  eis(na->size() == oud->size() + (had_het ? 0 : 1), "the list gains one entry, or none for a file it held");
  for (std::size_t i = 0; i < oud->size(); ++i) eis((*na)[i] == (*oud)[i], "every entry is kept, in order");
  if (!had_het) eis(na->back() == href, "the new entry is the game file");

  // Adding the same file again changes no entry.
  const auto nog_eens = recent_bijwerken(*nieuw, b);
  eis(nog_eens.has_value(), "the new list can be brought up to date again");
  eis(adressen(*nog_eens) == na, "the same file is not added twice");
}

}  // namespace ruitbord::fuzz
