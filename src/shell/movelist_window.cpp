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

QLabel* maak_kop(QWidget* ouder, const QString& tekst, int x) {
  auto* kop = new QLabel(tekst, ouder);
  kop->setGeometry(px(x), px(30), px(1425), px(240));
  return kop;
}
}  // namespace

MoveListWindow::MoveListWindow(QWidget* parent)
    : Zijvenster(QStringLiteral("Form7"), tr("Move list"), QSize(px(3435), px(2775)),
                 parent) {
  kop1_ = maak_kop(this, tr("White"), 195);
  kop2_ = maak_kop(this, tr("Black:"), 1905);
  witte_zetten = maak_lijst(this, "List1", 195, 270);
  zwarte_zetten = maak_lijst(this, "List2", 1905, 285);
}

void MoveListWindow::toevoegen(int lijst, const QString& tekst) {
  QListWidget* doel = lijst == 2 ? zwarte_zetten : lijst == 1 ? witte_zetten : nullptr;
  if (!doel) return;
  doel->addItem(tekst);
  doel->scrollToBottom();
}

void MoveListWindow::zet_breedte(int breedte) {
  const int vol = px(3435);
  if (breedte <= 0 || breedte >= vol) breedte = vol;
  if (breedte == width()) return;
  setFixedWidth(breedte);
  // The margins stay; the lists share what is left.
  const int links = px(195), tussen = px(1905) - px(195) - px(1425), rechts = vol - px(1905) - px(1425);
  const int lijst = (breedte - links - tussen - rechts) / 2;
  const int x2 = breedte == vol ? px(1905) : links + lijst + tussen;
  const int b = breedte == vol ? px(1425) : lijst;
  witte_zetten->setGeometry(links, witte_zetten->y(), b, witte_zetten->height());
  zwarte_zetten->setGeometry(x2, zwarte_zetten->y(), b, zwarte_zetten->height());
  kop1_->setGeometry(links, kop1_->y(), b, kop1_->height());
  kop2_->setGeometry(x2, kop2_->y(), b, kop2_->height());
}

void MoveListWindow::leegmaken() {
  witte_zetten->clear();
  zwarte_zetten->clear();
}

}  // namespace ruitbord
