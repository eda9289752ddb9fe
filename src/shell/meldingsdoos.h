#pragma once
// The program's message box: the text, one OK button (or Yes and No) and the title
// "Ruitbord '98", wide enough that the window manager shows the whole
// title.
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace ruitbord {

// Shows the box over `ouder` and returns when it is closed.
void toon_melding(QWidget* ouder, const QString& tekst);
// The same box with Yes and No, Yes first; true for Yes. Closing it is No.
bool toon_vraag(QWidget* ouder, const QString& tekst);

// The same boxes, shown without waiting: they stay above `ouder` until
// answered and then go. `antwoord` hears true for Yes, and false for No or
// when the box is closed another way.
QMessageBox* open_melding(QWidget* ouder, const QString& tekst);
QMessageBox* open_vraag(QWidget* ouder, const QString& tekst, std::function<void(bool)> antwoord);

}  // namespace ruitbord
