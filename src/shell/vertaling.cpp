/*
 * Loads translators for a locale: the program's own catalogue from the resources and Qt's from the
 * installed Qt, or nothing.
 */
#include "shell/vertaling.h"

#include <QLibraryInfo>

namespace ruitbord {

namespace {
// The C locale counts as English, so a default or unset locale loads no translation.
bool engels(const QLocale& taal) { return taal.language() == QLocale::English || taal.language() == QLocale::C; }
}  // namespace

std::unique_ptr<QTranslator> vertaling(const QLocale& taal) {
  if (engels(taal)) return nullptr;
  auto t = std::make_unique<QTranslator>();
  // :/i18n/ruitbord_nl.qm for nl_NL, built from translations/ruitbord_nl.ts.
  if (!t->load(taal, QStringLiteral("ruitbord"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return nullptr;
  return t;
}

std::unique_ptr<QTranslator> qt_vertaling(const QLocale& taal) {
  if (engels(taal)) return nullptr;
  auto t = std::make_unique<QTranslator>();
  // Qt's catalogue is looked up only in Qt's translations folder, so it loads only where the
  // system has it.
  if (!t->load(taal, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return t;
}

}  // namespace ruitbord
