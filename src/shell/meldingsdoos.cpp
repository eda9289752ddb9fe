#include "shell/meldingsdoos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace ruitbord {

namespace {

const QString kTitel = QStringLiteral("Ruitbord '98");

// The width the box needs for its title in a window manager's title bar:
// the title in bold, with room for the bar's icon and buttons.
int meldingsbreedte_voor_titel() {
  QFont vet = QApplication::font();
  vet.setBold(true);
  const int knop = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QFontMetrics(vet).horizontalAdvance(kTitel) + 6 * knop;
}

// A message box is as wide as its text and buttons; a row of that width
// below them widens it.
void verbreed(QMessageBox& doos) {
  if (auto* rooster = qobject_cast<QGridLayout*>(doos.layout())) {
    rooster->addItem(new QSpacerItem(meldingsbreedte_voor_titel(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                     rooster->rowCount(), 0, 1, rooster->columnCount());
  }
}

}  // namespace

void toon_melding(QWidget* ouder, const QString& tekst) {
  QMessageBox doos(QMessageBox::NoIcon, kTitel, tekst, QMessageBox::Ok, ouder);
  verbreed(doos);
  doos.exec();
}

bool toon_vraag(QWidget* ouder, const QString& tekst) {
  QMessageBox doos(QMessageBox::Question, kTitel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
  doos.setDefaultButton(QMessageBox::Yes);
  doos.setEscapeButton(QMessageBox::No);
  verbreed(doos);
  return doos.exec() == QMessageBox::Yes;
}

}  // namespace ruitbord
