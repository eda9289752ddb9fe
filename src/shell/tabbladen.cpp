/*
 * A tab bar that gives every tab an equal share of a fixed width and paints the captions itself,
 * wrapped and centred, over the style's tab shape.
 */
#include "shell/tabbladen.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace ruitbord {

namespace {
constexpr int kMarge = 6;
}

Tabbladen::Tabbladen(int breedte, QWidget* parent) : QTabBar(parent), breedte_(breedte) {
  setUsesScrollButtons(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
}

QSize Tabbladen::tabSizeHint(int) const {
  const int n = std::max(1, count());
  // The height fits two caption lines plus margins, and max(1, count()) avoids a division by zero
  // while there is no tab. For example, 600 px over 4 tabs gives 150 px each.
  return {breedte_ / n, 2 * fontMetrics().lineSpacing() + 2 * kMarge};
}

void Tabbladen::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab optie;
    initStyleOption(&optie, i);
    const QString tekst = optie.text;
    // The caption is cleared so that the style draws only the tab shape and not a second,
    // unwrapped text.
    optie.text.clear();
    p.drawControl(QStyle::CE_TabBarTab, optie);
    p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(optie.rect.adjusted(kMarge, kMarge, -kMarge, -kMarge / 2),
               Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, tekst);
  }
}

}  // namespace ruitbord
