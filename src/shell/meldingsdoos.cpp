/*
 * Builds the boxes of meldingsdoos.h on one shape: the title kTitel, plain text, and a spacer row
 * that widens the box to fit that title. toon_melding and toon_vraag live on the stack and block
 * in exec(). The open_ variants come from nieuwe_doos on the heap, delete themselves when closed,
 * and pass their answer on through a connection to finished.
 */
#include "shell/meldingsdoos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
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
  // Acts only when the box's layout is a QGridLayout; otherwise the box keeps its natural width.
  // The spacer takes a new row below the others and spans every column.
  if (auto* rooster = qobject_cast<QGridLayout*>(doos.layout())) {
    rooster->addItem(new QSpacerItem(meldingsbreedte_voor_titel(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                     rooster->rowCount(), 0, 1, rooster->columnCount());
  }
}

QMessageBox* nieuwe_doos(QMessageBox::Icon icoon, const QString& tekst, QMessageBox::StandardButtons knoppen,
                        QWidget* ouder) {
  auto* doos = new QMessageBox(icoon, kTitel, tekst, knoppen, ouder);
  doos->setTextFormat(Qt::PlainText);
  // The box deletes itself once it is closed, so the pointer that is returned is valid only while
  // the box stands.
  doos->setAttribute(Qt::WA_DeleteOnClose);
  verbreed(*doos);
  return doos;
}

}  // namespace

void toon_melding(QWidget* ouder, const QString& tekst) {
  QMessageBox doos(QMessageBox::NoIcon, kTitel, tekst, QMessageBox::Ok, ouder);
  doos.setTextFormat(Qt::PlainText);
  verbreed(doos);
  doos.exec();
}

bool toon_vraag(QWidget* ouder, const QString& tekst) {
  QMessageBox doos(QMessageBox::Question, kTitel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
  doos.setTextFormat(Qt::PlainText);
  // Yes is the default and Escape means No, so closing the box gives false.
  doos.setDefaultButton(QMessageBox::Yes);
  doos.setEscapeButton(QMessageBox::No);
  verbreed(doos);
  return doos.exec() == QMessageBox::Yes;
}

QMessageBox* open_melding(QWidget* ouder, const QString& tekst) {
  QMessageBox* doos = nieuwe_doos(QMessageBox::NoIcon, tekst, QMessageBox::Ok, ouder);
  // open() makes the box window-modal over ouder and returns at once.
  doos->open();
  return doos;
}

QMessageBox* open_vraag(QWidget* ouder, const QString& tekst, std::function<void(bool)> antwoord, bool venster_vrij) {
  QMessageBox* doos = nieuwe_doos(QMessageBox::Question, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
  doos->setDefaultButton(QMessageBox::Yes);
  doos->setEscapeButton(QMessageBox::No);
  // The box is the connection's context, so the handler goes away with it. Any button other than
  // Yes counts as false.
  QObject::connect(doos, &QDialog::finished, doos, [doos, antwoord = std::move(antwoord)] {
    antwoord(doos->standardButton(doos->clickedButton()) == QMessageBox::Yes);
  });
  // Without a modality, the window underneath stays usable; otherwise open() blocks that window
  // but not the caller.
  if (venster_vrij) {
    doos->setWindowModality(Qt::NonModal);
    doos->show();
  } else {
    doos->open();
  }
  return doos;
}

QMessageBox* open_keuze(QWidget* ouder, const QString& tekst, const QString& eerste, const QString& tweede,
                        std::function<void(bool)> antwoord) {
  QMessageBox* doos = nieuwe_doos(QMessageBox::Warning, tekst, QMessageBox::NoButton, ouder);
  QPushButton* een = doos->addButton(eerste, QMessageBox::AcceptRole);
  // The second choice alone gives true: Enter, Escape and the first button all give false.
  QPushButton* twee = doos->addButton(tweede, QMessageBox::ActionRole);
  doos->setDefaultButton(een);
  doos->setEscapeButton(een);
  QObject::connect(doos, &QDialog::finished, doos,
                   [doos, twee, antwoord = std::move(antwoord)] { antwoord(doos->clickedButton() == twee); });
  doos->setWindowModality(Qt::NonModal);
  doos->show();
  return doos;
}

}  // namespace ruitbord
