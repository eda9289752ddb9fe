#pragma once
// The words of the user's language (vertaling: translation). English is the
// program's own language and needs no file; another language takes the
// translation the program carries for it, when there is one.
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace ruitbord {

// The translator of the program's words for `taal`; nothing for English or
// a language without a translation.
std::unique_ptr<QTranslator> vertaling(const QLocale& taal);
// Qt's own words for `taal` (the buttons of its standard dialogs), when the
// system has them.
std::unique_ptr<QTranslator> qt_vertaling(const QLocale& taal);

}  // namespace ruitbord
