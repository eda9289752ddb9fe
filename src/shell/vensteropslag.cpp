/*
 * Makes a hidden window's backing store at its final size and writes each memory page once, so the
 * page faults happen before the first paint.
 */
#include "shell/vensteropslag.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <algorithm>

namespace ruitbord {

Opslaggeheugen opslag_vooraf(QWidget* venster, QSize maat) {
  if (!venster || maat.isEmpty()) return {};
  // Makes the native window, so that the widget has a backing store to resize.
  venster->winId();
  QBackingStore* opslag = venster->backingStore();
  if (!opslag) return {};
  opslag->resize(maat);
  // Only a store that paints into a QImage yields memory here; any other paint device gives none.
  auto* beeld = dynamic_cast<QImage*>(opslag->paintDevice());
  if (!beeld || beeld->isNull()) return {};
  return {beeld->bits(), beeld->sizeInBytes()};
}

void aanraken(const Opslaggeheugen& geheugen, const std::atomic<bool>* stop) {
  constexpr qsizetype kPagina = 4096;
  constexpr qsizetype kStap = 64 * kPagina;
  // One byte written per 4096-byte page brings that page in; `stop` is checked only between chunks
  // of 64 pages.
  for (qsizetype deel = 0; deel < geheugen.lengte && !(stop && *stop); deel += kStap) {
    const qsizetype eind = std::min(geheugen.lengte, deel + kStap);
    for (qsizetype i = deel; i < eind; i += kPagina) geheugen.begin[i] = 0;
  }
}

}  // namespace ruitbord
