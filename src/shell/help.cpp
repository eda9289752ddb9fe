/*
 * Help makes its viewer window and search dialog only when first needed, and registers the
 * compiled-in help resources before building either. A keyword chosen in the search dialog, and
 * the viewer's Search button, both come back through this object.
 */
#include "shell/help.h"

#include <QWidget>

#include "shell/helpvenster.h"
#include "shell/helpzoeken.h"

// The help pages are compiled in; nothing of them is read before help is asked for.
static void help_bronnen() {
  // The static local's initialiser runs once per process, so later calls skip Q_INIT_RESOURCE.
  static const bool klaar = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)klaar;
}

namespace ruitbord {

Help::Help(QObject* parent) : QObject(parent) {}

Help::~Help() { quit(); }

HelpVenster& Help::maak_venster() {
  if (!venster_) {
    help_bronnen();
    venster_ = std::make_unique<HelpVenster>();
    connect(venster_.get(), &HelpVenster::zoeken_gevraagd, this, &Help::search);
  }
  return *venster_;
}

void Help::contents() { maak_venster().toon(QStringLiteral("contents.html")); }

void Help::search() {
  if (!zoeken_) {
    help_bronnen();
    zoeken_ = std::make_unique<HelpZoeken>(lees_index(QStringLiteral(":/help/index.txt")));
    connect(zoeken_.get(), &HelpZoeken::gekozen, this,
            [this](const QString& pagina) { maak_venster().toon(pagina); });
  }
  zoeken_->open_met(QString());
}

// The windows are closed, not destroyed; they stay owned here until Help itself is deleted.
void Help::quit() {
  if (zoeken_) zoeken_->close();
  if (venster_) venster_->close();
}

QWidget* Help::venster() const { return venster_.get(); }
QWidget* Help::zoekvenster() const { return zoeken_.get(); }

}  // namespace ruitbord
