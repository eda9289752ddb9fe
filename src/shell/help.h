#pragma once
// The program's own help viewer for "Ruitbord '98 Help file": a contents
// page, topics and a search dialog. The pages are loaded on first use.
//
// It lives in the program's process, so besides the quit request it closes
// with the program anyway.
#include <QObject>
#include <memory>

class QWidget;

namespace ruitbord {

class HelpVenster;
class HelpZoeken;

class Help : public QObject {
  Q_OBJECT
 public:
  explicit Help(QObject* parent = nullptr);
  ~Help() override;
  void contents();  // "&Contents", toolbar "Help"
  void search();    // "Search on help for...": partial-key search, empty key
  void quit();      // closes the help file when the main window closes
  QWidget* venster() const;      // the viewer window, once made (for tests)
  QWidget* zoekvenster() const;  // the search dialog, once made (for tests)

 private:
  HelpVenster& maak_venster();

  std::unique_ptr<HelpVenster> venster_;
  std::unique_ptr<HelpZoeken> zoeken_;
};

}  // namespace ruitbord
