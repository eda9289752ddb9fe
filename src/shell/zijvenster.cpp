/*
 * Sets up a fixed-size tool window and turns its first show, its activations and its closing into
 * the vinkje signal.
 */
#include "shell/zijvenster.h"

#include <QCloseEvent>

namespace ruitbord {

Zijvenster::Zijvenster(const QString& objectnaam, const QString& titel, QSize grootte,
                       QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(objectnaam);
  // Showing it leaves the keyboard with the board.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(titel);
  setFixedSize(grootte);
}

void Zijvenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only the first show sends vinkje(true) and then runs laden(); later shows send nothing from
  // here.
  if (!geladen_) {
    geladen_ = true;
    emit vinkje(true);
    laden();
  }
}

void Zijvenster::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Each activation sets the check again, so the menu entry stays checked while the window is in
  // use.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) emit vinkje(true);
}

// Closing only hides the window.
void Zijvenster::closeEvent(QCloseEvent* e) {
  emit vinkje(false);
  hide();
  // Ignoring the event keeps the widget and its contents alive; only the hide takes effect.
  e->ignore();
}

}  // namespace ruitbord
