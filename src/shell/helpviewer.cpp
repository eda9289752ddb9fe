/*
 * HelpViewer creates its viewer window and search dialog on first use. It registers the
 * compiled-in help resources before building either. The viewer's Search button and a keyword
 * picked in the dialog are both handled here.
 */
#include "shell/helpviewer.h"

#include <QWidget>

#include "shell/helpvenster.h"
#include "shell/helpzoeken.h"

// The help pages are compiled in; nothing of them is read before help is asked for.
static void help_bronnen() {
  // A function-local static is initialised once, so only the first call runs Q_INIT_RESOURCE.
  static const bool klaar = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)klaar;
}

namespace ruitbord {

HelpViewer::HelpViewer(QObject* parent) : QObject(parent) {}

HelpViewer::~HelpViewer() { quit(); }

HelpVenster& HelpViewer::maak_venster() {
  if (!venster_) {
    help_bronnen();
    venster_ = std::make_unique<HelpVenster>();
    connect(venster_.get(), &HelpVenster::zoeken_gevraagd, this, &HelpViewer::search);
  }
  return *venster_;
}

void HelpViewer::contents() { maak_venster().toon(QStringLiteral("contents.html")); }

void HelpViewer::search() {
  if (!zoeken_) {
    help_bronnen();
    zoeken_ = std::make_unique<HelpZoeken>(lees_index(QStringLiteral(":/help/index.txt")));
    connect(zoeken_.get(), &HelpZoeken::gekozen, this,
            [this](const QString& pagina) { maak_venster().toon(pagina); });
  }
  zoeken_->open_met(QString());
}

// Only closes the windows; they are destroyed with the HelpViewer.
void HelpViewer::quit() {
  if (zoeken_) zoeken_->close();
  if (venster_) venster_->close();
}

QWidget* HelpViewer::venster() const { return venster_.get(); }
QWidget* HelpViewer::zoekvenster() const { return zoeken_.get(); }

}  // namespace ruitbord
