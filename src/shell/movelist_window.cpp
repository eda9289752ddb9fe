#include "shell/movelist_window.h"

#include <QLabel>
#include <QListWidget>

#include "shell/twips.h"

namespace ruitbord {

namespace {
QListWidget* maak_lijst(QWidget* ouder, const char* naam, int x, int y) {
  auto* lijst = new QListWidget(ouder);
  lijst->setObjectName(QString::fromLatin1(naam));
  lijst->setGeometry(px(x), px(y), px(1425), px(2400));
  lijst->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst->setUniformItemSizes(true);  // one line of text each
  return lijst;
}

void maak_kop(QWidget* ouder, const QString& tekst, int x) {
  auto* kop = new QLabel(tekst, ouder);
  kop->setGeometry(px(x), px(30), px(1425), px(240));
}
}  // namespace

MoveListWindow::MoveListWindow(QWidget* parent)
    : Zijvenster(QStringLiteral("Form7"), QStringLiteral("Move list"), QSize(px(3435), px(2775)),
                 parent) {
  maak_kop(this, QStringLiteral("White"), 195);
  maak_kop(this, QStringLiteral("Black:"), 1905);
  List1 = maak_lijst(this, "List1", 195, 270);
  List2 = maak_lijst(this, "List2", 1905, 285);
}

void MoveListWindow::toevoegen(int lijst, const QString& tekst) {
  QListWidget* doel = lijst == 2 ? List2 : lijst == 1 ? List1 : nullptr;
  if (!doel) return;
  doel->addItem(tekst);
  doel->scrollToBottom();
}

void MoveListWindow::leegmaken() {
  List1->clear();
  List2->clear();
}

}  // namespace ruitbord
