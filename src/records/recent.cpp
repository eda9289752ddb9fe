/*
 * Adds a game file to the desktop's recent-files list. recent_toevoegen locks and reads the list,
 * and recent_bijwerken counts its entries and lets a Bijwerker copy it token by token while adding
 * or updating one entry. The result is written only when it reads back with the expected count.
 * Bijwerker tracks the depth and which levels of the matching entry it saw, and writes missing
 * levels just before the end tags that close them.
 */
#include "records/recent.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ruitbord {

namespace {
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kEigenaar = QStringLiteral("http://freedesktop.org");

QString q(const std::string& s) { return QString::fromStdString(s); }

// Exact text matches at once; otherwise both hrefs are parsed, so two spellings that QUrl takes as
// the same address also match.
bool zelfde_adres(QStringView a, const QString& b) {
  if (a == b) return true;
  const QUrl ua(a.toString());
  return ua.isValid() && ua == QUrl(b);
}

bool is(const QXmlStreamReader& r, const QString& ns, QLatin1String naam) {
  return r.namespaceUri() == ns && r.name() == naam;
}

// The number of entries of a list, or nothing when it is not an XBEL list
// that can be read.
std::optional<int> tel_bladwijzers(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  int diepte = 0, aantal = 0;
  bool wortel = false;
  while (!r.atEnd()) {
    const auto t = r.readNext();
    if (t == QXmlStreamReader::StartElement) {
      ++diepte;
      // The first start element must be an unnamespaced xbel root; anything else fails the whole
      // count.
      if (diepte == 1) {
        if (!is(r, QString(), QLatin1String("xbel"))) return std::nullopt;
        wortel = true;
      }
      // Only bookmarks that are direct children of the root count; one inside a folder does not.
      if (diepte == 2 && is(r, QString(), QLatin1String("bookmark"))) ++aantal;
    } else if (t == QXmlStreamReader::EndElement) {
      --diepte;
    }
  }
  if (r.hasError() || !wortel) return std::nullopt;
  return aantal;
}

// Copies the old list token by token and adds or brings up to date the one
// entry on the way.
class Bijwerker {
 public:
  Bijwerker(const QByteArray& oud, const RecentBestand& b)
      : r(oud), w(&uit), href(q(b.href)), mime(q(b.mime)), programma(q(b.programma)),
        exec(q(b.exec)), tijd(q(b.tijd)) {}

  // Whether the list already held an entry for the file.
  bool gevonden = false;

  // For when there is no list yet: a fresh xbel root with both namespaces, holding only the new
  // entry.
  std::optional<QByteArray> nieuwe_lijst() {
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("xbel"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeNamespace(kBookmarkNs, QStringLiteral("bookmark"));
    w.writeNamespace(kMimeNs, QStringLiteral("mime"));
    bladwijzer();
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError()) return std::nullopt;
    return uit;
  }

  // Copies every token, with begin_element and eind_element stepping in at tags; diepte is the
  // depth of the element just opened or being closed.
  std::optional<QByteArray> bijgewerkte_lijst() {
    while (!r.atEnd()) {
      const auto t = r.readNext();
      if (r.hasError()) return std::nullopt;
      if (t == QXmlStreamReader::StartElement) {
        ++diepte;
        begin_element();
      } else if (t == QXmlStreamReader::EndElement) {
        eind_element();
        w.writeCurrentToken(r);
        if (--diepte == 0) w.writeCharacters(QStringLiteral("\n"));
      } else {
        w.writeCurrentToken(r);
        // The reader does not pass on the line breaks between the parts
        // before the root; they go back in.
        if (diepte == 0 && t != QXmlStreamReader::EndDocument) w.writeCharacters(QStringLiteral("\n"));
      }
    }
    if (r.hasError() || w.hasError()) return std::nullopt;
    return uit;
  }

 private:
  void begin_element() {
    if (diepte == 1) return wortel();
    // Only the first bookmark for our file is treated as ours; a later one with the same href is
    // copied unchanged.
    if (diepte == 2 && !gevonden && is(r, QString(), QLatin1String("bookmark")) &&
        zelfde_adres(r.attributes().value(QLatin1String("href")), href)) {
      gevonden = in_ons = true;
      // modified and visited become the visit time; added and every other attribute are kept.
      return kopie_met({{"modified", tijd}, {"visited", tijd}});
    }
    // Inside our entry each level is followed down by flags: in_* while the element is open, zag_*
    // once it was seen, so eind_element knows what to add.
    if (in_ons) {
      if (diepte == 3 && is(r, QString(), QLatin1String("info"))) in_info = zag_info = true;
      // Only metadata with the owner kEigenaar counts; metadata of other owners is copied
      // untouched.
      if (diepte == 4 && in_info && is(r, QString(), QLatin1String("metadata")) &&
          r.attributes().value(QLatin1String("owner")) == kEigenaar)
        in_meta = zag_meta = true;
      if (diepte == 5 && in_meta && is(r, kBookmarkNs, QLatin1String("applications")))
        in_apps = zag_apps = true;
      if (diepte == 6 && in_apps && !zag_app && is(r, kBookmarkNs, QLatin1String("application")) &&
          r.attributes().value(QLatin1String("name")) == programma) {
        zag_app = true;
        // A count that is missing or not a number reads as 0, so count="4" becomes 5 and a missing
        // one becomes 1.
        const int keer = r.attributes().value(QLatin1String("count")).toInt();
        return kopie_met({{"modified", tijd}, {"count", QString::number(keer + 1)}});
      }
    }
    w.writeCurrentToken(r);
  }

  // Before the end tag is copied: what our entry still lacks goes in here.
  void eind_element() {
    // At the root's end tag, with no entry for the file found, the new bookmark goes in as the
    // root's last child, indented to match.
    if (diepte == 1 && !gevonden) {
      w.writeCharacters(QStringLiteral("  "));
      bladwijzer();
      w.writeCharacters(QStringLiteral("\n"));
    }
    // Each level of our entry, when it closes, gets the one child it never saw, and that child
    // brings all levels below it; e.g. a bookmark without info gets info, metadata, applications
    // and application.
    if (!in_ons) return;
    if (diepte == 5 && in_apps) {
      if (!zag_app) applicatie();
      in_apps = false;
    } else if (diepte == 4 && in_meta) {
      if (!zag_apps) applicaties();
      in_meta = false;
    } else if (diepte == 3 && in_info) {
      if (!zag_meta) metadata();
      in_info = false;
    } else if (diepte == 2) {
      if (!zag_info) info();
      in_ons = false;
    }
  }

  // The root, with the two namespaces the entries use declared on it.
  void wortel() {
    w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
    // Each namespace the entries use is declared on the root unless the old root already declares
    // it; when its usual prefix is taken by another namespace, the empty prefix lets the writer
    // pick a free one.
    bool bookmark = false, mime_ns = false, prefix_bezet = false, mime_bezet = false;
    for (const auto& d : r.namespaceDeclarations()) {
      w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
      bookmark = bookmark || d.namespaceUri() == kBookmarkNs;
      mime_ns = mime_ns || d.namespaceUri() == kMimeNs;
      prefix_bezet = prefix_bezet || d.prefix() == QLatin1String("bookmark");
      mime_bezet = mime_bezet || d.prefix() == QLatin1String("mime");
    }
    if (!bookmark) w.writeNamespace(kBookmarkNs, prefix_bezet ? QString() : QStringLiteral("bookmark"));
    if (!mime_ns) w.writeNamespace(kMimeNs, mime_bezet ? QString() : QStringLiteral("mime"));
    w.writeAttributes(r.attributes());
  }

  // Copies the current start tag with some attributes set to new values.
  void kopie_met(std::initializer_list<std::pair<const char*, QString>> nieuw) {
    // Only unnamespaced attributes with a listed name are dropped; the new values are written
    // after the kept ones.
    w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
    for (const auto& d : r.namespaceDeclarations())
      w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    for (const auto& a : r.attributes()) {
      bool vervangen = false;
      for (const auto& [naam, waarde] : nieuw)
        vervangen = vervangen || (a.namespaceUri().isEmpty() && a.name() == QLatin1String(naam));
      if (!vervangen) w.writeAttribute(a);
    }
    for (const auto& [naam, waarde] : nieuw) w.writeAttribute(QLatin1String(naam), waarde);
  }

  // A whole new entry: added, modified and visited all get the visit time, and the application
  // starts at count 1.
  void bladwijzer() {
    w.writeStartElement(QStringLiteral("bookmark"));
    w.writeAttribute(QStringLiteral("href"), href);
    w.writeAttribute(QStringLiteral("added"), tijd);
    w.writeAttribute(QStringLiteral("modified"), tijd);
    w.writeAttribute(QStringLiteral("visited"), tijd);
    info();
    w.writeEndElement();
  }
  void info() {
    w.writeStartElement(QStringLiteral("info"));
    metadata();
    w.writeEndElement();
  }
  void metadata() {
    w.writeStartElement(QStringLiteral("metadata"));
    w.writeAttribute(QStringLiteral("owner"), kEigenaar);
    w.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), mime);
    applicaties();
    w.writeEndElement();
  }
  void applicaties() {
    w.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
    applicatie();
    w.writeEndElement();
  }
  void applicatie() {
    w.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
    w.writeAttribute(QStringLiteral("name"), programma);
    w.writeAttribute(QStringLiteral("exec"), exec);
    w.writeAttribute(QStringLiteral("modified"), tijd);
    w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
  }

  // uit is declared before w, so it is built before w, which writes into it.
  QXmlStreamReader r;
  QByteArray uit;
  QXmlStreamWriter w;
  QString href, mime, programma, exec, tijd;
  int diepte = 0;
  bool in_ons = false, in_info = false, in_meta = false, in_apps = false;
  bool zag_info = false, zag_meta = false, zag_apps = false, zag_app = false;
};

// Single quotes around a text for the desktop's command lines.
std::string shell_citaat(const std::string& tekst) {
  // Each quote inside becomes '\'' (close, escaped quote, open again), so it's gives 'it'\''s'.
  std::string uit = "'";
  for (char c : tekst) uit += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return uit + "'";
}
}  // namespace

std::optional<std::string> recent_bijwerken(std::string_view oud, const RecentBestand& bestand) {
  const QByteArray oude(oud.data(), static_cast<qsizetype>(oud.size()));
  Bijwerker b(oude, bestand);
  std::optional<QByteArray> nieuw;
  int verwacht = 1;
  if (oude.trimmed().isEmpty()) {
    nieuw = b.nieuwe_lijst();
  } else {
    // The old list is counted before it is copied, so one that cannot be read is left alone.
    const auto aantal = tel_bladwijzers(oude);
    if (!aantal) return std::nullopt;
    nieuw = b.bijgewerkte_lijst();
    // E.g. 3 entries and no entry for the file expect 4; with an entry for it, 3.
    verwacht = *aantal + (b.gevonden ? 0 : 1);
  }
  // The new list must read back with every entry in it.
  if (!nieuw || tel_bladwijzers(*nieuw) != verwacht) return std::nullopt;
  return nieuw->toStdString();
}

bool recent_toevoegen(const std::string& xbel_pad, const RecentBestand& bestand) {
  const QString pad = q(xbel_pad);
  if (!QDir().mkpath(QFileInfo(pad).absolutePath())) return false;
  QLockFile slot(pad + QStringLiteral(".lock"));
  // Waits up to 2000 ms for the lock beside the list; the lock is freed when slot goes out of
  // scope, on every return below.
  if (!slot.tryLock(2000)) return false;

  QByteArray oud;
  QFile bestaand(pad);
  if (bestaand.exists()) {
    if (!bestaand.open(QIODevice::ReadOnly)) return false;
    oud = bestaand.readAll();
    if (bestaand.error() != QFileDevice::NoError) return false;
    bestaand.close();
  }
  const auto nieuw = recent_bijwerken(std::string_view(oud.constData(), static_cast<std::size_t>(oud.size())), bestand);
  if (!nieuw) return false;

  // QSaveFile writes to a new file and replaces the list only on commit; a short write cancels, so
  // the old list stays.
  QSaveFile uit(pad);
  if (!uit.open(QIODevice::WriteOnly)) return false;
  if (uit.write(nieuw->data(), static_cast<qint64>(nieuw->size())) != static_cast<qint64>(nieuw->size())) {
    uit.cancelWriting();
    return false;
  }
  return uit.commit();
}

std::string recent_lijst_pad() {
  const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (map.isEmpty()) return "";
  return (map + QStringLiteral("/recently-used.xbel")).toStdString();
}

void recent_document(const std::string& pad, const std::string& programma_pad) {
  RecentBestand b;
  b.href = QUrl::fromLocalFile(QFileInfo(q(pad)).absoluteFilePath()).toEncoded().toStdString();
  // The program's path is quoted, %u added, and the whole command quoted again; e.g. ruitbord
  // gives ''\''ruitbord'\'' %u'.
  b.exec = shell_citaat(shell_citaat(programma_pad) + " %u");
  b.tijd = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
  const std::string lijst = recent_lijst_pad();
  if (!lijst.empty()) recent_toevoegen(lijst, b);
}

}  // namespace ruitbord
