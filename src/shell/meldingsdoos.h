#pragma once
// The program's message box: the text, one OK button (or Yes and No) and the title
// "Ruitbord '98", wide enough that the window manager shows the whole
// title. The text is plain text, whatever it holds: it may name what came
// from outside (an engine's name, a file's), which is never read as HTML.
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
// With `venster_vrij` the window under it goes on working while it stands.
QMessageBox* open_vraag(QWidget* ouder, const QString& tekst, std::function<void(bool)> antwoord,
                        bool venster_vrij = false);
// A box with two choices, the first the default, shown without waiting and
// without holding the window: the board and the menus go on working while
// it stands. `antwoord` hears true for the second choice; the first, Escape
// and closing the box are the first.
QMessageBox* open_keuze(QWidget* ouder, const QString& tekst, const QString& eerste, const QString& tweede,
                        std::function<void(bool)> antwoord);

}  // namespace ruitbord
