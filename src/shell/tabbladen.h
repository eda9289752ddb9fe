#pragma once
// A tab bar whose tabs share its width equally, their captions wrapped onto
// a second line where they are too long, so that every tab stays in view.
#include <QTabBar>
#include <QTabWidget>

namespace ruitbord {

class Tabbladen : public QTabBar {
 public:
  // breedte: the width, in pixels, the tabs share.
  explicit Tabbladen(int breedte, QWidget* parent = nullptr);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  void paintEvent(QPaintEvent*) override;

 private:
  int breedte_;
};

// A tab widget with such a tab bar.
class Tabkaart : public QTabWidget {
 public:
  Tabkaart(int breedte, QWidget* parent = nullptr) : QTabWidget(parent) {
    setTabBar(new Tabbladen(breedte, this));
  }
};

}  // namespace ruitbord
