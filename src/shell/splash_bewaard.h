#pragma once
// The splash's finished pictures and texts, kept in the user's cache folder:
// every start after the first shows them from small files instead of drawing
// them, which needs no fonts. A file is named by everything its pixels
// depend on; one that is missing or does not fit is drawn again and
// rewritten.
#include <QImage>
#include <QString>

namespace ruitbord {

class SplashBewaard {
 public:
  // Raised whenever the drawing of the splash's pictures or texts changes.
  static constexpr int kTekenversie = 1;

  // The folder of the user's cache (XDG_CACHE_HOME); asked on the main
  // thread, the rest may run on any.
  SplashBewaard();

  // The image kept under this description, with these device pixels and
  // this ratio; a null image when there is none that fits.
  QImage laden(const QString& beschrijving, QSize pixels, qreal dpr) const;
  // Keeps the image; failures (a read-only home) are ignored.
  void bewaren(const QString& beschrijving, const QImage& beeld) const;

 private:
  QString pad(const QString& beschrijving, QSize pixels, qreal dpr) const;

  QString map_;
};

}  // namespace ruitbord
