#include "shell/statusbalk.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "shell/twips.h"

namespace ruitbord {

namespace {
QLabel* paneel(QStatusBar* balk, int nummer, int breedte, int rek) {
  auto* l = new QLabel(balk);
  l->setObjectName(QStringLiteral("Panel%1").arg(nummer));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setIndent(3);
  l->setTextFormat(Qt::PlainText);
  if (breedte > 0) {
    l->setFixedWidth(breedte);
  } else {
    // A long text such as the banner must not widen the window.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  balk->addPermanentWidget(l, rek);
  return l;
}
}  // namespace

StatusBalk::StatusBalk(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  setSizeGripEnabled(false);
  datum = paneel(this, 1, px(1500), 0);
  tijd = paneel(this, 2, px(1000), 0);
  berichtpaneel = paneel(this, 3, 0, 1);
  veldpaneel = paneel(this, 4, px(1000), 0);
  berichtpaneel->setAccessibleDescription(tr("Message panel"));
  veldpaneel->setAccessibleDescription(tr("Square panel"));

  klok();
  klok_ = new QTimer(this);
  klok_->setInterval(1000);
  connect(klok_, &QTimer::timeout, this, &StatusBalk::klok);
  klok_->start();
}

void StatusBalk::klok() {
  const QDateTime nu = QDateTime::currentDateTime();
  const QLocale locale;
  const QString d = locale.toString(nu.date(), QLocale::ShortFormat);
  const QString t = locale.toString(nu.time(), QLocale::ShortFormat);
  if (datum->text() != d) datum->setText(d);
  if (tijd->text() != t) tijd->setText(t);
}

// A screen reader reads the panels by their accessible names, which follow
// the text (without the banner's leading spaces); setting a new name tells
// the accessibility bridge that it changed.
void StatusBalk::bericht(const QString& tekst) { zet_tekst(berichtpaneel, tekst); }
void StatusBalk::veld(const QString& tekst) { zet_tekst(veldpaneel, tekst); }

void StatusBalk::zet_tekst(QLabel* paneel, const QString& tekst) {
  paneel->setText(tekst);
  const QString naam = tekst.trimmed();
  if (paneel->accessibleName() != naam) paneel->setAccessibleName(naam);
}
QString StatusBalk::bericht_tekst() const { return berichtpaneel->text(); }
QString StatusBalk::veld_tekst() const { return veldpaneel->text(); }

}  // namespace ruitbord
