#include "shell/start.h"

#include <QApplication>
#include <QMainWindow>

namespace ruitbord {

int start(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("Ruitbord '98 - [Untitled]");
  w.show();
  return app.exec();
}

}  // namespace ruitbord
