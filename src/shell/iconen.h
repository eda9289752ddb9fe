#pragma once
// The toolbar pictures, drawn as vectors at whatever size and pixel ratio
// the toolbar asks for.
#include <QIcon>

namespace ruitbord {

// The picture for a toolbar button key ("New", "Open", ... "Prefs").
QIcon knop_icoon(const QString& sleutel);

}  // namespace ruitbord
