#pragma once
// A tooltip reads its text as HTML when it looks like HTML. A text from
// outside (an engine's name, a path, an engine's line) goes through this
// to show as it is written: escaped, in a paragraph that keeps its blanks.
#include <QString>

namespace ruitbord {

inline QString platte_tip(const QString& tekst) {
  if (tekst.isEmpty()) return {};
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + tekst.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace ruitbord
