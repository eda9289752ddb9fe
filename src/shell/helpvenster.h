#pragma once
// The help viewer's window: one help page at a time in a text browser, with
// buttons for the contents, the search dialog and going back.
#include <QWidget>

class QTextBrowser;

namespace ruitbord {

class HelpVenster : public QWidget {
  Q_OBJECT
 public:
  explicit HelpVenster(QWidget* parent = nullptr);
  // Shows the page, such as "contents.html" or "demo.html#speed".
  void toon(const QString& pagina);
  QString pagina() const;  // the page shown, without the folder

 signals:
  void zoeken_gevraagd();

 private:
  QTextBrowser* tekst_;
};

}  // namespace ruitbord
