/*
 * Lays out the fixed-size Info dialog in twips. The title picture is centred at the top, two piece
 * pictures stand at the sides, and the credits text sits between them. A left click on the text
 * opens a message box with the pictures' credit. The dialog centres itself each time it is shown.
 */
#include "shell/info_venster.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "shell/centreren.h"
#include "shell/meldingsdoos.h"
#include "shell/titelplaatje.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {
void plaats(QWidget* w, int links, int boven, int breed, int hoog) {
  w->setGeometry(px(links), px(boven), px(breed), px(hoog));
}
}  // namespace

InfoVenster::InfoVenster(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form5");
  setWindowTitle(tr("Info"));
  setFixedSize(px(9225), px(4020));

  auto* titel = new Plaatjesvlak(Plaatjesvlak::Soort::titel, this);
  titel->setObjectName("Picture1");
  // Centred: (9225 - 8895) / 2 = 165 twips from the left.
  plaats(titel, (9225 - 8895) / 2, 120, 8895, 1370);

  auto* links = new Plaatjesvlak(Plaatjesvlak::Soort::paard, this);
  links->setObjectName("Picture2");
  plaats(links, 360, 1950, 1100, 1100);
  auto* rechts = new Plaatjesvlak(Plaatjesvlak::Soort::toren, this);
  rechts->setObjectName("Picture3");
  // Mirrors the left picture: 9225 - 360 - 1100 = 7765 twips from the left.
  plaats(rechts, 9225 - 360 - 1100, 1950, 1100, 1100);

  auto* tekst = new QLabel(credits_tekst(), this);
  tekst->setObjectName("Label1");
  tekst->setAlignment(Qt::AlignCenter);
  tekst->setWordWrap(true);
  tekst->setCursor(Qt::PointingHandCursor);
  tekst->setToolTip(tr("Credits for the pictures"));
  // The dialog filters the label's events, so a click on the text reaches eventFilter.
  tekst->installEventFilter(this);
  plaats(tekst, 1680, 1650, 9225 - 2 * 1680, 1900);
}

void InfoVenster::showEvent(QShowEvent* event) {
  centreer(this);
  QDialog::showEvent(event);
}

bool InfoVenster::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    credit();
    // Returning true swallows the release, so the label does nothing more with it.
    return true;
  }
  return QDialog::eventFilter(object, event);
}

void InfoVenster::credit() {
  toon_melding(this, plaatjes_credit());
}

}  // namespace ruitbord

