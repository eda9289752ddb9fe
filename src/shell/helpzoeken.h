#pragma once
// The help viewer's search dialog: an index of keywords, narrowed by the
// first letters typed (a partial key); the chosen keyword's topic is shown.
#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QListWidget;

namespace ruitbord {

struct Trefwoord {
  QString woord;
  QString pagina;  // such as "demo.html" or "demo.html#speed"
};

// The keywords of the help file, from its index (one "keyword|page" a line).
QList<Trefwoord> lees_index(const QString& bestand);

// Whether a keyword matches a partial key: the keyword, or one of its words,
// begins with the key (case ignored). The empty key matches every keyword.
bool past(const QString& woord, const QString& sleutel);

class HelpZoeken : public QDialog {
  Q_OBJECT
 public:
  explicit HelpZoeken(QList<Trefwoord> index, QWidget* parent = nullptr);
  // Opens the dialog with the key typed in.
  void open_met(const QString& sleutel);

 signals:
  void gekozen(const QString& pagina);

 private:
  void filter();
  void tonen();

  QList<Trefwoord> index_;
  QLineEdit* sleutel_;
  QListWidget* lijst_;
};

}  // namespace ruitbord
