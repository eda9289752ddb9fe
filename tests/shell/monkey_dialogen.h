#pragma once
// How the monkey answers the main window's modal dialogs and its popup:
// at random, as a user would, with the dialog's own buttons.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "monkey_bestanden.h"

namespace ruitbord::test::aap {

// Adds a text to the current event's line of the report.
using Noteer = std::function<void(const std::string&)>;

// The board's popup: a click on one of `keuzes`, or closed when the choice
// is nullptr. False when the popup stayed open after the click.
inline bool popup_beantwoorden(QMenu* menu, const std::vector<QAction*>& keuzes, Rng& r, const Noteer& noteer) {
  QAction* a = een_van(r, keuzes);
  if (!a) {
    noteer(" popup closed");
    menu->close();
    return true;
  }
  noteer(" popup " + a->objectName().toStdString());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
  if (!menu->isVisible()) return true;
  menu->close();
  return false;
}

// Form2, "Options": up to four changes, then OK, Cancel or the close box.
inline void opties_beantwoorden(QWidget* d, Rng& r, const Noteer& noteer) {
  auto kind = [d](const char* naam) { return d->findChild<QWidget*>(QString::fromLatin1(naam)); };
  for (int n = tussen(r, 0, 4); n > 0; --n) {
    const int k = tussen(r, 0, 5);
    if (k <= 1) {
      auto* vak = static_cast<QCheckBox*>(kind(k == 0 ? "toon_toolbar" : "toon_statusbar"));
      QTest::mouseClick(vak, Qt::LeftButton, {}, QPoint(4, vak->height() / 2));
      noteer(std::string(k == 0 ? " toolbar " : " statusbar ") + (vak->isChecked() ? "on" : "off"));
    } else if (k <= 3) {
      auto* box = static_cast<QComboBox*>(kind(k == 2 ? "uitlijning_toolbar" : "uitlijning_statusbar"));
      if (!box->isEnabled()) continue;
      const std::string tekst =
          een_van(r, std::vector<std::string>{"Align Top", "Align Bottom", "Align Top", "Align Bottom", "align top", ""});
      box->setEditText(QString::fromStdString(tekst));
      noteer(std::string(k == 2 ? " toolbar '" : " statusbar '") + tekst + "'");
    } else if (k == 4) {
      auto* knop = static_cast<QRadioButton*>(kind(een_van(r, std::vector<const char*>{"easy", "medium", "hard"})));
      knop->setChecked(true);
      noteer(" " + knop->objectName().toStdString());
    } else {
      auto* box = static_cast<QComboBox*>(
          kind(een_van(r, std::vector<const char*>{"baudrate", "poort", "databits", "stopbits", "echo", "flow"})));
      box->setCurrentIndex(tussen(r, -1, box->count() - 1));
    }
  }
  const int einde = tussen(r, 0, 5);
  noteer(einde < 3 ? " OK" : einde < 5 ? " Cancel" : " closed");
  if (einde < 3) QTest::mouseClick(static_cast<QAbstractButton*>(kind("ok")), Qt::LeftButton);
  else if (einde < 5) QTest::mouseClick(static_cast<QAbstractButton*>(kind("annuleren")), Qt::LeftButton);
  else d->close();
}

// Form4, "Demospeed": mostly OK with an interval of 1 to 5 ms.
inline void demosnelheid_beantwoorden(QWidget* d, Rng& r, const Noteer& noteer) {
  const int einde = tussen(r, 0, 9);
  if (einde < 7) {
    const int ms = tussen(r, 1, 5);
    d->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(ms);
    noteer(" speed " + std::to_string(ms) + " ms, OK");
    QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Command1_0")), Qt::LeftButton);
  } else if (einde < 9) {
    noteer(" speed Cancel");
    QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Command1_1")), Qt::LeftButton);
  } else {
    noteer(" speed closed");
    d->close();
  }
}

}  // namespace ruitbord::test::aap
