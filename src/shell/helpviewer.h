#pragma once
// The program's own help viewer for "Ruitbord '98 Help file": a contents
// page, topics and a search dialog. The pages are loaded on first use.
#include <QObject>
#include <QPointer>

class QWidget;

namespace ruitbord {

class HelpVenster;

class HelpViewer : public QObject {
  Q_OBJECT
 public:
  explicit HelpViewer(QObject* parent = nullptr);
  ~HelpViewer() override;
  void contents();  // "&Contents", toolbar "Help"
  void search();    // "Search on help for...": partial-key search, empty key
  void quit();      // closes the help file when the main window closes
  QWidget* venster() const;  // the viewer window, when open (for tests)

 private:
  QPointer<QWidget> venster_;
};

}  // namespace ruitbord
