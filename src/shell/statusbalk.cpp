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

void StatusBalk::bericht(const QString& tekst) { berichtpaneel->setText(tekst); }
void StatusBalk::veld(const QString& tekst) { veldpaneel->setText(tekst); }
QString StatusBalk::bericht_tekst() const { return berichtpaneel->text(); }
QString StatusBalk::veld_tekst() const { return veldpaneel->text(); }

}  // namespace ruitbord
