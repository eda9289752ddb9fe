#include "shell/helpviewer.h"

#include <QWidget>

namespace ruitbord {

HelpViewer::HelpViewer(QObject* parent) : QObject(parent) {}
HelpViewer::~HelpViewer() { quit(); }
void HelpViewer::contents() {}
void HelpViewer::search() {}
void HelpViewer::quit() {
  if (venster_) venster_->close();
}
QWidget* HelpViewer::venster() const { return venster_; }

}  // namespace ruitbord
