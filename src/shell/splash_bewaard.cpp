/*
 * Stores prebuilt images in the user's cache folder and reads them back as raw premultiplied
 * ARGB32 pixels behind a fixed header. pad names each file by a SHA-1 of the drawing version,
 * device pixel size, ratio and description, so a change to any of these leads to a different file.
 * laden accepts a file only when its marker, size, format, stride and byte count all match the
 * expected image, and otherwise returns a null image. bewaren converts the image to that format
 * and writes it through QSaveFile.
 */
#include "shell/splash_bewaard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdint>
#include <cstring>

namespace ruitbord {

namespace {

// A file holds a small header and the pixels as they lie in memory: reading
// it is one copy, where a compressed picture would cost a decode on every
// start.
struct Kop {
  char merk[8];
  std::int32_t breed;
  std::int32_t hoog;
  std::int32_t formaat;
  std::int32_t regel;  // bytes per line
};
constexpr char kMerk[8] = {'R', 'B', 'S', 'P', 'L', 'S', 'H', '1'};
constexpr auto kFormaat = QImage::Format_ARGB32_Premultiplied;

}  // namespace

SplashBewaard::SplashBewaard() {
  const QString basis = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // With no cache location map_ stays empty, and laden and bewaren then do nothing.
  if (!basis.isEmpty()) map_ = basis + QStringLiteral("/splash");
}

QString SplashBewaard::pad(const QString& beschrijving, QSize pixels, qreal dpr) const {
  // For example, version 1, 200x100 device pixels at ratio 2 and description d give
  // "1|200x100@2|d", which is hashed to forty hex characters.
  const QString volledig = QStringLiteral("%1|%2x%3@%4|%5")
                               .arg(kTekenversie)
                               .arg(pixels.width())
                               .arg(pixels.height())
                               .arg(dpr)
                               .arg(beschrijving);
  const QByteArray naam =
      QCryptographicHash::hash(volledig.toUtf8(), QCryptographicHash::Sha1).toHex();
  return map_ + QLatin1Char('/') + QString::fromLatin1(naam) + QStringLiteral(".beeld");
}

QImage SplashBewaard::laden(const QString& beschrijving, QSize pixels, qreal dpr) const {
  if (map_.isEmpty() || pixels.isEmpty()) return {};
  QFile bestand(pad(beschrijving, pixels, dpr));
  if (!bestand.open(QIODevice::ReadOnly)) return {};
  Kop kop{};
  if (bestand.read(reinterpret_cast<char*>(&kop), sizeof kop) != sizeof kop) return {};
  if (std::memcmp(kop.merk, kMerk, sizeof kMerk) != 0 || kop.breed != pixels.width() ||
      kop.hoog != pixels.height() || kop.formaat != static_cast<int>(kFormaat))
    return {};
  QImage beeld(pixels, kFormaat);
  // The stride is checked so that the single read below fills the rows exactly as a QImage of this
  // size lays them out.
  if (beeld.isNull() || kop.regel != beeld.bytesPerLine()) return {};
  const qint64 grootte = beeld.sizeInBytes();
  // A truncated or padded file is rejected before any pixels are read.
  if (bestand.size() != static_cast<qint64>(sizeof kop) + grootte) return {};
  if (bestand.read(reinterpret_cast<char*>(beeld.bits()), grootte) != grootte) return {};
  beeld.setDevicePixelRatio(dpr);
  return beeld;
}

void SplashBewaard::bewaren(const QString& beschrijving, const QImage& beeld) const {
  if (map_.isEmpty() || beeld.isNull()) return;
  const QImage pixels = beeld.convertToFormat(kFormaat);
  if (!QDir().mkpath(map_)) return;
  // The ratio comes from the original image and the size from the converted one, which is the same
  // size; laden must be given the same two values to find this file.
  QSaveFile bestand(pad(beschrijving, pixels.size(), beeld.devicePixelRatio()));
  if (!bestand.open(QIODevice::WriteOnly)) return;
  Kop kop{};
  std::memcpy(kop.merk, kMerk, sizeof kMerk);
  kop.breed = pixels.width();
  kop.hoog = pixels.height();
  kop.formaat = static_cast<int>(kFormaat);
  kop.regel = static_cast<std::int32_t>(pixels.bytesPerLine());
  bestand.write(reinterpret_cast<const char*>(&kop), sizeof kop);
  bestand.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
  // commit replaces the file only if every write succeeded, so a failed write leaves no partial
  // file for laden to read.
  bestand.commit();
}

}  // namespace ruitbord
