/*
 * Shows two clock panels, white first and black second, each with a colour name above a large
 * time. toon fills both from a Klokstand, or hides the widget when there is none; the widget also
 * starts hidden. The running side takes the selection colours, and a side at zero or less shows
 * its time in red.
 */
#include "shell/klokweergave.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "shell/teksten.h"

namespace ruitbord {

namespace {
// Any colour other than wit maps to 1.
int index_van(Kleur k) { return k == Kleur::wit ? 0 : 1; }
}  // namespace

QString kloktijd(std::int64_t ms) {
  // Zero or negative time shows as "0:00".
  if (ms <= 0) return QStringLiteral("0:00");
  // Under ten seconds the time includes tenths: 9870 ms gives "0:09.8".
  if (ms < 10'000) return QStringLiteral("0:%1.%2").arg(ms / 1000, 2, 10, QLatin1Char('0')).arg(ms / 100 % 10);
  const std::int64_t s = ms / 1000;
  // Otherwise the time is minutes and whole seconds, truncated: 125999 ms gives "2:05".
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

Klokweergave::Klokweergave(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("klokken"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(4);
  const char* namen[] = {"wit", "zwart"};
  for (Kleur k : {Kleur::wit, Kleur::zwart}) {
    const int i = index_van(k);
    vak_[i] = new QWidget;
    vak_[i]->setObjectName(QLatin1String(namen[i]));
    vak_[i]->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(vak_[i]);
    v->setContentsMargins(8, 2, 8, 2);
    v->setSpacing(0);
    naam_[i] = new QLabel(Teksten::kleur(k));
    naam_[i]->setAlignment(Qt::AlignCenter);
    tijd_[i] = new QLabel;
    tijd_[i]->setObjectName(QLatin1String(namen[i]) + QStringLiteral("_tijd"));
    tijd_[i]->setAlignment(Qt::AlignCenter);
    QFont groot = tijd_[i]->font();
    groot.setBold(true);
    groot.setPointSizeF(groot.pointSizeF() * 1.6);
    groot.setStyleHint(QFont::Monospace);
    tijd_[i]->setFont(groot);
    // Wide enough for "100:00", so that the clocks do not shift as they run.
    tijd_[i]->setMinimumWidth(QFontMetrics(groot).horizontalAdvance(QStringLiteral("000:00")));
    v->addWidget(naam_[i]);
    v->addWidget(tijd_[i]);
    l->addWidget(vak_[i]);
  }
  hide();
}

void Klokweergave::toon(std::optional<Klokstand> stand) {
  if (!stand) {
    hide();
    return;
  }
  toon_kant(Kleur::wit, stand->wit_ms, stand->loopt == Kleur::wit);
  toon_kant(Kleur::zwart, stand->zwart_ms, stand->loopt == Kleur::zwart);
  show();
}

void Klokweergave::toon_kant(Kleur kant, std::int64_t ms, bool loopt) {
  const int i = index_van(kant);
  tijd_[i]->setText(kloktijd(ms));
  // The running clock in the colours of a selection; the other plain.
  QPalette vak = palette();
  if (loopt) {
    vak.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    vak.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
  }
  vak_[i]->setPalette(vak);
  // A fallen flag: no time left, in red.
  QPalette tijd = vak;
  if (ms <= 0) tijd.setColor(QPalette::WindowText, QColor(0xcc, 0, 0));
  tijd_[i]->setPalette(tijd);
  naam_[i]->setPalette(vak);
}

}  // namespace ruitbord
