#pragma once
#include <QWidget>

namespace ruitbord {

// Puts the window in the middle of its screen: left (screen width - window
// width) / 2, top (screen height - window height) / 2.
void centreer(QWidget* venster);

}  // namespace ruitbord
